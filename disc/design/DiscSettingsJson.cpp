/*
 * Turns the settings into one flat JSON object and rebuilds them from it, stopping with
 * std::invalid_argument at the first value that is missing, of the wrong type or out of range. The
 * two directions mirror each other: an automatic length or count, held as zero, goes out as null,
 * and null comes back as zero. The turntable's and the drum's keys share that object, and their
 * own functions add or read them last. Reading fills a local DiscSettings, so a throw never hands
 * the caller a half-read one.
 */
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/DrumJson.h"
#include "disc/design/TurntableJson.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <cmath>
#include <stdexcept>

namespace {

// Automatic lengths and counts are written as null.
QJsonValue Auto(double value)
{
    // Negative values and NaN fail the comparison too, so they also become null.
    return value > 0 ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

[[noreturn]] void Bad(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

// Null returns 0 before the range is looked at, so 0 can stand for automatic even where `low` is
// higher: for "slits" null gives 0, but a written 0 is refused.
double Number(const QJsonObject& json, const QString& key, double low, double high, bool nullable)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined())
        Bad(QCoreApplication::translate("DiscSettingsJson", "\"%1\" is missing.").arg(key));
    if (value.isNull() && nullable)
        return 0;
    if (!value.isDouble())
        Bad(QCoreApplication::translate("DiscSettingsJson", "\"%1\" must be a number.").arg(key));
    const double number = value.toDouble();
    // NaN compares false with both bounds and would pass them, hence the finite test first.
    if (!std::isfinite(number) || number < low || number > high)
        Bad(QCoreApplication::translate("DiscSettingsJson", "\"%1\" must be from %2 to %3, not %4.")
                .arg(key).arg(low).arg(high).arg(number));
    return number;
}

// An absent key is undefined, not a bool, so it is refused as well; optional flags must be looked
// up with contains() first.
bool Flag(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isBool())
        //: "true" and "false" are the design file's own words, kept in English.
        Bad(QCoreApplication::translate("DiscSettingsJson", "\"%1\" must be true or false.").arg(key));
    return value.toBool();
}

} // namespace

QJsonObject SettingsToJson(const DiscSettings& s)
{
    QJsonObject json{
        {QStringLiteral("diameterMm"), s.diameterMm},
        {QStringLiteral("slits"), s.slitCount > 0 ? QJsonValue(s.slitCount) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("slitWidthMm"), Auto(s.slitWidthMm)},
        {QStringLiteral("slitLengthMm"), Auto(s.slitLengthMm)},
        {QStringLiteral("holeMm"), s.holeMm},
        {QStringLiteral("mirror"), s.mirror},
        {QStringLiteral("frameNumbers"), s.frameNumbers},
        {QStringLiteral("guideWeb"), s.guideWeb},
        {QStringLiteral("turnsPerSecond"), s.turnsPerSecond},
    };
    // Optional keys, written only when on, so older files stay as they were.
    if (s.drawingGuides)
        json.insert(QStringLiteral("drawingGuides"), true);
    if (s.registrationMarks)
        json.insert(QStringLiteral("registrationMarks"), true);
    InsertTurntableJson(json, s);
    InsertDrumJson(json, s);
    return json;
}

DiscSettings SettingsFromJson(const QJsonObject& json)
{
    DiscSettings s;
    s.diameterMm = Number(json, QStringLiteral("diameterMm"), MinDiscDiameterMm, MaxDiscDiameterMm, false);
    const double slits = Number(json, QStringLiteral("slits"), 1, MaxDiscFrames, true);
    // 12.5 floors to 12 and is refused instead of being cut to 12 by the cast; the 0 of an
    // automatic count passes.
    if (slits != std::floor(slits))
        Bad(QCoreApplication::translate("DiscSettingsJson", "\"%1\" must be a whole number.")
            .arg(QStringLiteral("slits")));
    s.slitCount = int(slits);
    s.slitWidthMm = Number(json, QStringLiteral("slitWidthMm"), 0.01, MaxDiscDiameterMm, true);
    s.slitLengthMm = Number(json, QStringLiteral("slitLengthMm"), 0.01, MaxDiscDiameterMm, true);
    s.holeMm = Number(json, QStringLiteral("holeMm"), 0, MaxDiscDiameterMm, false);
    s.mirror = Flag(json, QStringLiteral("mirror"));
    s.frameNumbers = Flag(json, QStringLiteral("frameNumbers"));
    s.guideWeb = Flag(json, QStringLiteral("guideWeb"));
    s.turnsPerSecond = Number(json, QStringLiteral("turnsPerSecond"), MinTurnsPerSecond, MaxTurnsPerSecond, false);
    // Absent means off, but a key that is present must hold a real bool, so null throws.
    s.drawingGuides = json.contains(QStringLiteral("drawingGuides")) && Flag(json, QStringLiteral("drawingGuides"));
    s.registrationMarks = json.contains(QStringLiteral("registrationMarks")) && Flag(json, QStringLiteral("registrationMarks"));
    ReadTurntableJson(json, s);
    ReadDrumJson(json, s);
    return s;
}
