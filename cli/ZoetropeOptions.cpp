#include "cli/ZoetropeOptions.h"
#include "cli/OptionValues.h"

namespace {

using ToyEntry = OptionEntry<ToyRequest>;

// A drum length in millimetres, above 0 and at most the largest drum.
ToyEntry DrumLength(const QString& name, const QString& help, double ZoetropeSettings::*length)
{
    return {name, {}, QStringLiteral("L"), help, [=](ToyRequest& r, const QString& value) {
                const auto mm = LengthInMm(value);
                if (!mm || *mm <= 0 || *mm > MaxDrumDiameterMm)
                    return QStringLiteral("%1 %2: give a length above 0 mm to %3 mm, such as 200mm or 8in")
                        .arg(name, value).arg(MaxDrumDiameterMm);
                r.zoetrope.*length = *mm;
                return QString();
            }};
}

} // namespace

const QList<OptionEntry<ToyRequest>>& ToyTable()
{
    static const QStringList toys = {QStringLiteral("disc"), QStringLiteral("zoetrope"),
                                     QStringLiteral("praxinoscope")};
    static const QList<ToyEntry> table = {
        {QStringLiteral("--toy"), {}, QStringLiteral("T"),
         QStringLiteral("disc (the default), zoetrope or praxinoscope: the pictures'\n"
                        "strip for a drum, and the drum's wall with its slits or\n"
                        "the mirrors' prism to fold (PDF or SVG)"),
         [](ToyRequest& r, const QString& v) {
             const auto index = ChoiceIndex(v, toys);
             r.toy = index == 1 ? Toy::Zoetrope : index == 2 ? Toy::Praxinoscope : Toy::Disc;
             r.zoetrope.toy = index == 2 ? DrumToy::Praxinoscope : DrumToy::Zoetrope;
             return index ? QString() : ChoiceError(QStringLiteral("--toy"), v, toys);
         }},
        DrumLength(QStringLiteral("--drum"), QStringLiteral("the zoetrope's drum, inside (default 200mm)"),
                   &ZoetropeSettings::drumDiameterMm),
        DrumLength(QStringLiteral("--drum-height"),
                   QStringLiteral("the drum's wall, base to top (default 40 % of the drum;\n"
                                  "a praxinoscope's 25 %)"),
                   &ZoetropeSettings::drumHeightMm),
        DrumLength(QStringLiteral("--slit-height"),
                   QStringLiteral("the slits, from the wall's top down (default 40 % of it)"),
                   &ZoetropeSettings::slitHeightMm),
        {QStringLiteral("--widen"), {}, {},
         QStringLiteral("pictures drawn wider, as much as the slits make them look\nnarrower"),
         [](ToyRequest& r, const QString&) { r.zoetrope.widened = true; return QString(); }},
    };
    return table;
}
