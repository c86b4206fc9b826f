/*
 * Adds the toy and its drum to a settings object and reads them back, with HasDrumJson deciding
 * whether anything is written at all. Reading is lenient about absence and strict about content: a
 * missing key keeps or restores a default, while a wrong type or an out-of-range length throws.
 * Zero stands for an automatic height or slit size in memory and null stands for it in the file.
 */
#include "disc/design/DrumJson.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <cmath>
#include <stdexcept>

namespace {

const QString ToyKey = QStringLiteral("toy");
const QString DrumKey = QStringLiteral("drum");

[[noreturn]] void BadDrumValue(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

// Only lengths above zero are written as numbers, so that reading the null back through DrumLength
// with a fallback of 0 gives automatic again.
QJsonValue AutomaticLength(double mm)
{
    return mm > 0 ? QJsonValue(mm) : QJsonValue(QJsonValue::Null);
}

// A length up to the largest drum; null or absent is `fallback`.
double DrumLength(const QJsonObject& json, const QString& key, double low, double fallback)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    const double mm = value.toDouble();
    if (!value.isDouble() || !std::isfinite(mm) || mm < low || mm > MaxDrumDiameterMm)
        BadDrumValue(QCoreApplication::translate("DrumJson", "\"%1\" must be a length from %2 to %3 mm.")
                         .arg(key).arg(low).arg(MaxDrumDiameterMm));
    return mm;
}

} // namespace

// A plain disc whose drum settings differ from the defaults counts too, so those settings survive
// saving and loading.
bool HasDrumJson(const DiscSettings& s)
{
    return s.toy != Toy::Disc || !(s.drum == ZoetropeSettings());
}

void InsertDrumJson(QJsonObject& json, const DiscSettings& s)
{
    if (!HasDrumJson(s))
        return;
    // A disc with a changed drum gets "drum" without "toy"; ReadDrumJson then leaves the toy as it
    // was.
    if (s.toy != Toy::Disc)
        json.insert(ToyKey, ToyName(s.toy));
    const ZoetropeSettings& d = s.drum;
    json.insert(DrumKey, QJsonObject{
                             {QStringLiteral("diameterMm"), d.drumDiameterMm},
                             {QStringLiteral("heightMm"), AutomaticLength(d.drumHeightMm)},
                             {QStringLiteral("slitHeightMm"), AutomaticLength(d.slitHeightMm)},
                             {QStringLiteral("slitWidthMm"), AutomaticLength(d.slitWidthMm)},
                             {QStringLiteral("widened"), d.widened},
                         });
}

// Works on the caller's settings in place: values are stored as they are read, so after a throw
// the earlier ones are already in `s`. SettingsFromJson passes a fresh object and drops it in that
// case.
void ReadDrumJson(const QJsonObject& json, DiscSettings& s)
{
    const QJsonValue toy = json.value(ToyKey);
    if (!toy.isUndefined()) {
        if (toy.toString() == ToyName(Toy::Zoetrope))
            s.toy = Toy::Zoetrope;
        else if (toy.toString() == ToyName(Toy::Praxinoscope))
            s.toy = Toy::Praxinoscope;
        else if (toy.toString() != ToyName(Toy::Disc))
            //: The design file's key, then its three values, kept in English.
            BadDrumValue(QCoreApplication::translate("DrumJson", "\"%1\" must be \"%2\", \"%3\" or \"%4\".")
                             .arg(ToyKey, ToyName(Toy::Disc), ToyName(Toy::Zoetrope), ToyName(Toy::Praxinoscope)));
    }
    const QJsonValue value = json.value(DrumKey);
    if (value.isUndefined())
        return;
    if (!value.isObject())
        BadDrumValue(QCoreApplication::translate("DrumJson", "\"%1\" must be an object.").arg(DrumKey));
    const QJsonObject d = value.toObject();
    const ZoetropeSettings defaults;
    ZoetropeSettings& out = s.drum;
    // The diameter has no automatic value: null or absent gives the default diameter. The three
    // lengths after it fall back to 0, automatic, and accept a written 0 as the same.
    out.drumDiameterMm = DrumLength(d, QStringLiteral("diameterMm"), MinDrumDiameterMm, defaults.drumDiameterMm);
    out.drumHeightMm = DrumLength(d, QStringLiteral("heightMm"), 0, 0);
    out.slitHeightMm = DrumLength(d, QStringLiteral("slitHeightMm"), 0, 0);
    out.slitWidthMm = DrumLength(d, QStringLiteral("slitWidthMm"), 0, 0);
    const QJsonValue widened = d.value(QStringLiteral("widened"));
    if (!widened.isUndefined() && !widened.isBool())
        //: "true" and "false" are the design file's own words, kept in English.
        BadDrumValue(
            QCoreApplication::translate("DrumJson", "\"%1\" must be true or false.").arg(QStringLiteral("widened")));
    // An absent "widened" turns it off, whatever `s` held before.
    out.widened = widened.toBool(false);
}
