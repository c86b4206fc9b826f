/*
 * Lets the command line choose a drum toy and set its sizes. Each entry's reader checks its value
 * at once and returns an error text, or queues a setter in the overrides and returns an empty one.
 * No settings change until those setters are run on a DiscSettings, so the same options can be
 * laid over the defaults or over a design file's settings.
 */
#include "cli/ZoetropeOptions.h"
#include "cli/OptionValues.h"

#include <QCoreApplication>

namespace {

using ToyEntry = OptionEntry<SettingsOverrides>;

// A drum length in millimetres, above 0 and at most the largest drum.
ToyEntry DrumLength(const QString& name, const QString& help, double ZoetropeSettings::*length)
{
    // Captures by copy, because the reader lives on in the table after this call's parameters are
    // gone.
    return {name, {}, QStringLiteral("L"), help, [=](SettingsOverrides& overrides, const QString& value) {
                const auto mm = LengthInMm(value);
                // The empty result is tested before it is dereferenced. 0mm is refused and exactly
                // MaxDrumDiameterMm is accepted. Each length is judged alone, so a slit taller
                // than its wall passes here.
                if (!mm || *mm <= 0 || *mm > MaxDrumDiameterMm)
                    return QCoreApplication::translate(
                        "ZoetropeOptions", "%1 %2: give a length above 0 mm to %3 mm, such as 200mm or 8in")
                        .arg(name, value).arg(MaxDrumDiameterMm);
                overrides.push_back([length, mm = *mm](DiscSettings& s) { s.drum.*length = mm; });
                return QString();
            }};
}

} // namespace

const QList<OptionEntry<SettingsOverrides>>& ToyTable()
{
    // The order matters: the reader below takes 1 for zoetrope and 2 for praxinoscope. The list is
    // static so that a reader without captures can use it.
    static const QStringList toys = {QStringLiteral("disc"), QStringLiteral("zoetrope"),
                                     QStringLiteral("praxinoscope")};
    static const QList<ToyEntry> table = {
        {QStringLiteral("--toy"), {}, QStringLiteral("T"),
         QT_TRANSLATE_NOOP("RenderHelp", "disc (the default), zoetrope or praxinoscope: the pictures'\n"
                                         "strip for a drum, and the drum's wall with its slits or\n"
                                         "the mirrors' prism to fold (PDF or SVG)"),
         [](SettingsOverrides& overrides, const QString& v) {
             const auto index = ChoiceIndex(v, toys);
             if (!index)
                 return ChoiceError(QStringLiteral("--toy"), v, toys);
             const Toy toy = *index == 1 ? Toy::Zoetrope : *index == 2 ? Toy::Praxinoscope : Toy::Disc;
             // The disc is queued too, so "--toy disc" replaces the toy of the settings it is laid
             // over.
             overrides.push_back([toy](DiscSettings& s) { s.toy = toy; });
             return QString();
         }},
        DrumLength(QStringLiteral("--drum"), QT_TRANSLATE_NOOP("RenderHelp", "the zoetrope's drum, inside (default 200mm)"),
                   &ZoetropeSettings::drumDiameterMm),
        DrumLength(QStringLiteral("--drum-height"),
                   QT_TRANSLATE_NOOP("RenderHelp", "the drum's wall, base to top (default 40 % of the drum;\n"
                                                   "a praxinoscope's 25 %)"),
                   &ZoetropeSettings::drumHeightMm),
        DrumLength(QStringLiteral("--slit-height"),
                   QT_TRANSLATE_NOOP("RenderHelp", "the slits, from the wall's top down (default 40 % of it)"),
                   &ZoetropeSettings::slitHeightMm),
        {QStringLiteral("--widen"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "pictures drawn wider, as much as the slits make them look\nnarrower"),
         [](SettingsOverrides& overrides, const QString&) {
             // This only switches widening on; without the option, a design file's own choice
             // stands.
             overrides.push_back([](DiscSettings& s) { s.drum.widened = true; });
             return QString();
         }},
    };
    return table;
}
