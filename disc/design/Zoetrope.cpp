/*
 * Works out the sizes of the strips printed for a zoetrope or praxinoscope, picks a frame count
 * when none is given, and says why settings cannot be made. ComputeZoetrope fills in the scaled
 * defaults without checking anything; ZoetropeProblem tests the basic ranges first, then calls it
 * and judges the sizes that come out. AutomaticZoetropeFrames uses both to weigh its candidates.
 * Callers should therefore ask ZoetropeProblem before relying on the strips of settings they did
 * not check. Nothing here keeps state.
 */
#include "disc/design/Zoetrope.h"
#include "disc/design/Angles.h"
#include "disc/design/DiscDesign.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Zero means "not given", and so does a negative here; ZoetropeProblem is what refuses negatives.
double Or(double given, double scaled)
{
    return given > 0 ? given : scaled;
}

} // namespace

// Never translated, because these words are written into files; ToyWord is the one to show to
// people.
QString ToyName(Toy toy)
{
    return toy == Toy::Zoetrope       ? QStringLiteral("zoetrope")
           : toy == Toy::Praxinoscope ? QStringLiteral("praxinoscope")
                                      : QStringLiteral("disc");
}

QString ToyWord(Toy toy)
{
    return toy == Toy::Zoetrope ? QCoreApplication::translate("Zoetrope", "zoetrope", "the toy, in a sentence")
           : toy == Toy::Praxinoscope
               ? QCoreApplication::translate("Zoetrope", "praxinoscope", "the toy, in a sentence")
               : QCoreApplication::translate("Zoetrope", "disc", "the toy, in a sentence");
}

// Only the ratio of the two lengths matters: an eye 100 mm from a 200 mm drum gives 300 / 400 =
// 0.75, and so does 50 mm from a 100 mm one. They must not both be 0.
double ApparentWidth(double eyeMm, double drumMm)
{
    return (eyeMm + drumMm) / (2 * eyeMm + drumMm);
}

// A 200 mm zoetrope with 15 frames and no other lengths given comes to 628.3 mm round, pictures
// 41.9 mm wide, a wall of 80 mm, slits of 32 x 3.33 mm and pictures 48 mm tall.
ZoetropeStrips ComputeZoetrope(const ZoetropeSettings& s, int frames)
{
    ZoetropeStrips z;
    const double diameter = s.drumDiameterMm;
    z.circumferenceMm = Pi * diameter;
    // A count of 0 is treated as 1 to avoid dividing by zero.
    z.frameWidthMm = z.circumferenceMm / std::max(frames, 1);
    // This branch returns early, so a praxinoscope keeps slit sizes of 0, no slit centres and an
    // apparent width of 1.
    if (s.toy == DrumToy::Praxinoscope) {
        // No slits: the pictures take the whole wall, and the mirrors are as tall.
        z.wallHeightMm = z.pictureHeightMm = Or(s.drumHeightMm, 0.25 * diameter);
        // The side of a regular polygon whose faces stand a quarter diameter from the axis: 12
        // frames in a 200 mm drum give 2 x 50 x tan(15°) = 26.8 mm. Below 3 sides there is no
        // prism, and at 2 the tangent would run off towards infinity.
        z.mirrorFaceMm = 2 * (diameter / 4) * std::tan(Pi / std::max(frames, 3));
        // Through its face the eye sees the picture's reflection, which stands
        // at the axis, larger by the reflection's distance over the face's.
        const double eye = EyeDistanceInDiameters * diameter;
        // Distances run from the eye: 100 + 100 mm to the reflection and 100 + 50 mm to the face
        // in a 200 mm drum, a ratio of 4/3. With 12 frames 26.8 x 4/3 = 35.7 mm of a 52.4 mm
        // picture shows, a share of 0.68. With 3 frames the mirror would show more than a
        // picture's width, hence the cap at 1.
        z.mirrorShareSeen = std::min(1.0, z.mirrorFaceMm * (eye + diameter / 2) / (eye + diameter / 4) / z.frameWidthMm);
        return z;
    }
    // The wall comes first because the slit's default is a share of the wall in force: a given
    // wall of 100 mm makes slits of 40 mm, whatever the diameter.
    z.wallHeightMm = Or(s.drumHeightMm, 0.4 * diameter);
    z.slitHeightMm = Or(s.slitHeightMm, 0.4 * z.wallHeightMm);
    // The clamp takes over below 150 mm across (2.5 mm) and above 300 mm (5 mm).
    z.slitWidthMm = Or(s.slitWidthMm, std::clamp(diameter / 60, 2.5, 5.0));
    // Can come out at 0 or less when the given slits are as tall as the wall; ZoetropeProblem
    // refuses that.
    z.pictureHeightMm = z.wallHeightMm - z.slitHeightMm;
    // Where the slits stand against the pictures does not matter while the
    // drum turns; half a picture in, none straddles the wall's glued seam.
    for (int k = 0; k < frames; ++k)
        z.slitCentresMm << (k + 0.5) * z.frameWidthMm;
    z.apparentWidth = ApparentWidth(EyeDistanceInDiameters * diameter, diameter);
    return z;
}

int AutomaticZoetropeFrames(const ZoetropeSettings& settings, int available)
{
    // Only the circumference is wanted, and it does not depend on the count, so 1 will do.
    const double circumference = ComputeZoetrope(settings, 1).circumferenceMm;
    // Rounded down so that pictures stay at least the minimum width: 628.3 / 40 = 15.7 gives 15 on
    // a 200 mm drum.
    const int fit = std::clamp(int(std::floor(circumference / MinZoetropeFrameWidthMm)), MinDiscFrames, MaxDiscFrames);
    if (available < 1)
        return fit;
    // The counts that keep the loop whole: its frames repeated, or every k-th of them when k divides the
    // count. The one whose pictures come nearest the width aimed at (by ratio) wins, if near enough.
    QList<int> whole;
    // The product is taken in 64 bits so that a very long animation cannot overflow before it is
    // compared.
    for (int repeats = 1; qint64(available) * repeats <= MaxDiscFrames; ++repeats)
        whole << available * repeats;
    // Counts above MaxDiscFrames can get in here; ZoetropeProblem drops them below.
    for (int step = 2; step <= available; ++step)
        if (available % step == 0)
            whole << available / step;
    int best = 0;
    double bestRatio = WholeLoopWidthRatio;
    for (int frames : whole) {
        // The logarithm makes too wide and too narrow count alike. For 5 frames on a 200 mm drum,
        // 10 pictures are 62.8 mm wide (1.57 times, too far), 15 are 41.9 mm (1.05) and 20 are
        // 31.4 mm (1.27), so 15 wins.
        const double ratio = std::abs(std::log(circumference / frames / MinZoetropeFrameWidthMm));
        // The small margin keeps rounding in the log and exp round trip from letting an equal
        // candidate replace the earlier one, so ties go to the first listed.
        if (ratio < std::log(bestRatio) - 1e-12 && ZoetropeProblem(settings, frames).isEmpty())
            best = frames, bestRatio = std::exp(ratio);
    }
    // No whole loop fits, as with 29 frames on a 200 mm drum: 21.7 mm each is 1.85 times too
    // narrow, so 15 are used. Never more than the animation has.
    return best > 0 ? best : std::min(fit, available);
}

double StripLengthMm(const ZoetropeStrips& z, int strip)
{
    // The strips do not hold the frame count, so it is recovered from the widths, rounded because
    // the quotient may be a hair off. 12 mirrors of 26.8 mm make a net of 321.5 mm, 331.5 with the
    // tab. A face width above 0 is what marks a praxinoscope.
    const double faces = z.mirrorFaceMm > 0 ? z.mirrorFaceMm * std::round(z.circumferenceMm / z.frameWidthMm) : 0;
    return (strip == 1 && faces > 0 ? faces : z.circumferenceMm) + GlueTabMm;
}

double StripHeightMm(const ZoetropeStrips& z, int strip)
{
    return strip == 0 ? z.pictureHeightMm : z.wallHeightMm;
}

QString ZoetropeProblem(const ZoetropeSettings& s, int frames)
{
    // Written as a negated "within" test so that a NaN diameter, which fails both comparisons, is
    // refused too.
    if (!(s.drumDiameterMm >= MinDrumDiameterMm && s.drumDiameterMm <= MaxDrumDiameterMm))
        return QCoreApplication::translate("Zoetrope", "A zoetrope's drum is %1 mm to %2 mm across.")
            .arg(MinDrumDiameterMm).arg(MaxDrumDiameterMm);
    if (frames < MinDiscFrames || frames > MaxDiscFrames)
        return QCoreApplication::translate("Zoetrope", "A zoetrope has %1 to %2 frames, not %3.")
            .arg(MinDiscFrames).arg(MaxDiscFrames).arg(frames);
    // 0 passes, as it asks for the scaled default. NaN is not below 0, so it needs the isfinite
    // tests.
    if (s.drumHeightMm < 0 || s.slitHeightMm < 0 || s.slitWidthMm < 0 || !std::isfinite(s.drumHeightMm) ||
        !std::isfinite(s.slitHeightMm) || !std::isfinite(s.slitWidthMm))
        return QCoreApplication::translate("Zoetrope", "A zoetrope's lengths are above 0 mm.");
    if (s.toy == DrumToy::Praxinoscope && frames < 3)
        return QCoreApplication::translate("Zoetrope", "A praxinoscope's mirrors make a prism: give 3 frames or more.");
    // From here on the checks judge the lengths in force, defaults included, so a given height can
    // clash with a scaled one.
    const ZoetropeStrips z = ComputeZoetrope(s, frames);
    if (z.wallHeightMm > 2 * s.drumDiameterMm)
        return QCoreApplication::translate("Zoetrope", "The drum's wall (%1 mm) is at most twice the drum's diameter.")
            .arg(z.wallHeightMm);
    if (s.toy == DrumToy::Praxinoscope && z.pictureHeightMm < 10)
        return QCoreApplication::translate("Zoetrope", "The drum's wall (%1 mm) is at least 10 mm tall.")
            .arg(z.pictureHeightMm);
    if (z.pictureHeightMm < 10)
        return QCoreApplication::translate("Zoetrope", "The slits (%1 mm) leave the pictures less than 10 mm of the "
                                                       "wall (%2 mm): give a taller drum or shorter slits.")
            .arg(z.slitHeightMm).arg(z.wallHeightMm);
    // The default 3.33 mm slit of a 200 mm drum needs pictures wider than 6.67 mm; exactly half is
    // already refused.
    if (s.toy == DrumToy::Zoetrope && z.slitWidthMm >= z.frameWidthMm / 2)
        return QCoreApplication::translate("Zoetrope", "Slits %1 mm wide take half of each picture's %2 mm: give fewer "
                                                       "frames or narrower slits.")
            .arg(z.slitWidthMm).arg(z.frameWidthMm, 0, 'f', 1);
    return QString();
}
