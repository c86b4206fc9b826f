/*
 * Resolves the zeros in the settings into the counts and lengths in force, and words numbers and
 * ring motion for shown texts. PicturesPerSecond and SecondsPerWalk take their slits from
 * SlitCount, so without slits both give 0. Nothing here keeps state or checks ranges: DiscProblem
 * calls some of these functions while it is still judging the settings.
 */
#include "disc/design/DiscDesign.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

// A negative slitCount also falls back to `frames`, so DiscProblem has to test the field itself.
int SlitCount(const DiscSettings& settings, int frames)
{
    if (settings.noSlits)
        return 0;
    return settings.slitCount > 0 ? settings.slitCount : frames;
}

double SlitWidthMm(const DiscSettings& settings)
{
    if (settings.noSlits)
        return 0;
    return settings.slitWidthMm > 0 ? settings.slitWidthMm : settings.diameterMm * 0.015;
}

double SlitLengthMm(const DiscSettings& settings)
{
    if (settings.noSlits)
        return 0;
    return settings.slitLengthMm > 0 ? settings.slitLengthMm : settings.diameterMm * 0.125;
}

ZoetropeSettings DrumOf(const DiscSettings& settings)
{
    ZoetropeSettings drum = settings.drum;
    drum.toy = settings.toy == Toy::Praxinoscope ? DrumToy::Praxinoscope : DrumToy::Zoetrope;
    return drum;
}

// Below about 67 mm the floor of 1 mm takes over: a 20 mm disc would otherwise get 0.3 mm.
double BandGap(double diameterMm)
{
    return std::max(1.0, diameterMm * 0.015);
}

QString Counted(int count, const QString& singular, const QString& plural)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? singular : plural);
}

QString NumberText(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}

QString PlainNumber(double value, int significant)
{
    // Zero, infinity and NaN have no usable logarithm for the digit count below.
    if (!std::isfinite(value) || value == 0)
        return NumberText(value, 'g', 6);
    const int before = int(std::floor(std::log10(std::abs(value)))) + 1; // digits before the point
    QString text = NumberText(value, 'f', std::clamp(significant - before, 0, 12));
    const QString point = QLocale().decimalPoint();
    // Only decimals lose their zeros; without this test "100" would shrink to "1".
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

// The rounded text picks the singular: 1.0004 to 4 digits reads "1 turn a second".
QString TurnsASecond(double turns, int significant)
{
    const QString number = PlainNumber(turns, significant);
    // Not a count (1.5 turns): its one and its other numbers are two texts.
    return number == u"1" ? QCoreApplication::translate("DiscDesign", "1 turn a second")
                          : QCoreApplication::translate("DiscDesign", "%1 turns a second").arg(number);
}

double PicturesPerSecond(const DiscSettings& settings, int frames)
{
    return SlitCount(settings, frames) * settings.turnsPerSecond;
}

double SecondsPerWalk(const DiscSettings& settings, int frames)
{
    const int slits = SlitCount(settings, frames);
    if (slits == frames || slits == 0 || frames <= 0)
        return 0;
    // 12 frames behind 13 slits at 1.5 turns a second: 156 glimpses at 19.5 a second take 8 s.
    const double glimpses = double(frames) * slits / std::abs(frames - slits);
    return glimpses / PicturesPerSecond(settings, frames);
}

QString RingMotionText(int slits, int frames, double turnsPerSecond)
{
    if (slits <= 0 || frames <= 0)
        return QString();
    // Equal counts must leave here, as 1 / turns below would divide by zero.
    if (slits == frames)
        return QCoreApplication::translate("DiscDesign", "in place");
    const double turns = turnsPerSecond * std::abs(frames - slits) / frames;
    const QString text = slits > frames
                             ? QCoreApplication::translate("DiscDesign", "walks forward at %1 (once round in %2 s)")
                             : QCoreApplication::translate("DiscDesign", "walks back at %1 (once round in %2 s)");
    return text.arg(TurnsASecond(turns, 3)).arg(NumberText(1 / turns, 'f', 1));
}
