/*
 * Judges settings in a fixed order and returns the first failure as a sentence, or nothing when
 * the disc can be made. Plain ranges come first, since the arithmetic after them needs finite
 * lengths; then the turntable; then either the drum or the disc's slits, hole and picture band
 * weighed against each other. AutomaticFrameCount runs the same checks on candidate counts and
 * adds the sizes a maker can cut and see. DesignProblem calls the two-argument DiscProblem, so
 * that one must not call the gate in return.
 */
#include "disc/design/DiscProblem.h"
#include "disc/design/DesignGate.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/RimGeometry.h"
#include "disc/design/Turntable.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

QString Mm(double value)
{
    return NumberText(value, 'f', 1) + QStringLiteral(" mm");
}

bool Finite(double value)
{
    return std::isfinite(value);
}

// Slits are closest where they end inside the disc.
double SlitSpacing(const DiscSettings& s, int slits)
{
    // The circle through the slits' inner ends, shared out: with default slits on a 180 mm disc
    // its radius is 67.5 mm, so 12 slits stand 35.3 mm apart. Passing 1 gives the whole
    // circumference, which MostSlitsThatFit relies on.
    return 2 * std::numbers::pi * (s.diameterMm / 2 - SlitLengthMm(s)) / std::max(slits, 1);
}

// The camera's settings, the rings and the speed: empty when they can be
// made, else one sentence for the user.
QString TurntableProblem(const DiscSettings& s)
{
    const TurntableSettings& t = s.turntable;
    // NaN compares false with both limits and would pass as in range without the isfinite test.
    const auto outside = [](double value, double low, double high) {
        return !std::isfinite(value) || value < low || value > high;
    };
    if (outside(t.cameraFps, MinCameraFps, MaxCameraFps))
        return QCoreApplication::translate("DiscProblem", "The camera films %1 to %2 frames a second.")
            .arg(MinCameraFps).arg(MaxCameraFps);
    if (outside(t.shutterSeconds, MinShutterSeconds, MaxShutterSeconds))
        return QCoreApplication::translate("DiscProblem", "The shutter is open 1/%1 s to %2 s.")
            .arg(1 / MinShutterSeconds).arg(MaxShutterSeconds);
    if (outside(t.rollingShutterMs, 0, MaxRollingShutterMs))
        return QCoreApplication::translate("DiscProblem", "The rolling shutter reads out in 0 to %1 ms.")
            .arg(MaxRollingShutterMs);
    if (t.strobeMainsHz != 0 && t.strobeMainsHz != 50 && t.strobeMainsHz != 60)
        return QCoreApplication::translate("DiscProblem", "A strobe ring is for mains light of 50 or 60 Hz.");
    if (outside(t.syncDuty, 0.001, 0.999) || outside(t.syncPhase, 0, 1))
        return QCoreApplication::translate("DiscProblem", "A sync mark takes 0.1 % to 99.9 % of a picture's angle, at "
                                                          "a phase of 0 to 100 %.");
    if (HasRimRings(s) && !RimRingsLeaveRoom(s))
        return QCoreApplication::translate("DiscProblem", "The rings at the rim leave no room for pictures on a %1 mm "
                                                          "disc with a %2 mm hole.")
            .arg(NumberText(s.diameterMm, 'g', 6), NumberText(s.holeMm, 'g', 4));
    // Depends on the speed as well as the mains frequency, so a frequency accepted above can still
    // fail here.
    if (t.strobeMainsHz != 0 && StrobeBarCount(TurntableRpm(s), t.strobeMainsHz) > MaxStrobeBars)
        return QCoreApplication::translate("DiscProblem", "At %1 rpm a %2 Hz strobe ring would need more than %3 bars.")
            .arg(RpmText(TurntableRpm(s))).arg(t.strobeMainsHz).arg(MaxStrobeBars);
    return QString();
}

} // namespace

QString DiscProblem(const DiscSettings& s, int frames)
{
    if (frames < MinDiscFrames || frames > MaxDiscFrames)
        return QCoreApplication::translate("DiscProblem", "A disc has %1 to %2 frames, not %3.")
            .arg(MinDiscFrames).arg(MaxDiscFrames).arg(frames);
    if (!Finite(s.diameterMm) || s.diameterMm < MinDiscDiameterMm || s.diameterMm > MaxDiscDiameterMm)
        return QCoreApplication::translate("DiscProblem", "The diameter must be %1 to %2 mm.")
            .arg(MinDiscDiameterMm).arg(MaxDiscDiameterMm);
    const int slits = SlitCount(s, frames);
    // SlitCount reads a negative count as "as many as frames", so the sign is tested on the
    // setting and the upper limit on the count in force.
    if (s.slitCount < 0 || slits > MaxDiscFrames)
        return QCoreApplication::translate("DiscProblem", "A disc has 1 to %1 slits.").arg(MaxDiscFrames);
    if (!Finite(s.slitWidthMm) || !Finite(s.slitLengthMm) || !Finite(s.holeMm) || s.slitWidthMm < 0 ||
        s.slitLengthMm < 0 || s.holeMm < 0)
        return QCoreApplication::translate("DiscProblem", "Slit width, slit length and hole must be positive lengths "
                                                          "in millimetres.");
    if (!Finite(s.turnsPerSecond) || s.turnsPerSecond < MinTurnsPerSecond || s.turnsPerSecond > MaxTurnsPerSecond)
        return QCoreApplication::translate("DiscProblem", "The disc turns %1 to %2 times a second.")
            .arg(NumberText(MinTurnsPerSecond, 'g', 6), NumberText(MaxTurnsPerSecond, 'g', 6));
    // Runs ahead of the branch for drums, so a zoetrope with turntable settings out of range is
    // refused too.
    if (const QString problem = TurntableProblem(s); !problem.isEmpty())
        return problem;
    // A drum's strips have no disc to lay out: only the drum is checked.
    if (s.toy != Toy::Disc)
        return ZoetropeProblem(DrumOf(s), frames);

    const double radius = s.diameterMm / 2, width = SlitWidthMm(s), length = SlitLengthMm(s);
    // The pictures must keep a band at least a tenth of the radius deep: 9 mm on a 180 mm disc.
    const double gap = BandGap(s.diameterMm), minBand = radius * 0.1;
    if (width >= radius)
        return QCoreApplication::translate("DiscProblem", "Slits of %1 are wider than the disc allows.").arg(Mm(width));
    const double maxLength = radius - gap - s.holeMm / 2 - gap - minBand;
    // Both this test and the next measure the same room. Slits no longer than the default 12.5 %
    // are not blamed for a lack of it; the hole is. On a 180 mm disc with default slits and a 120
    // mm hole, maxLength is 15.6 mm, yet the 22.5 mm slits pass here and the hole is reported as
    // over 106.2 mm.
    if (length > maxLength && length > s.diameterMm * 0.125)
        return QCoreApplication::translate("DiscProblem", "Slits of %1 are longer than the picture band allows: at "
                                                          "most %2 on a %3 disc with a %4 hole.")
            .arg(Mm(length), Mm(std::max(0.0, maxLength)), Mm(s.diameterMm), Mm(s.holeMm));
    const double maxHole = 2 * (radius - length - gap - gap - minBand);
    if (s.holeMm > maxHole)
        return QCoreApplication::translate("DiscProblem", "A hole of %1 is bigger than the picture band allows: at "
                                                          "most %2 with slits of %3.")
            .arg(Mm(s.holeMm), Mm(std::max(0.0, maxHole)), Mm(length));
    if (SlitsOverlap(s, frames))
        return QCoreApplication::translate("DiscProblem", "%n slit(s) of %1 overlap: their inner ends are only %2 "
                                                          "apart; at most %3 fit.", nullptr, slits)
            .arg(Mm(width), Mm(SlitSpacing(s, slits))).arg(MostSlitsThatFit(s));
    return QString();
}

QString DiscProblem(const DiscSettings& settings, int frames, double pictureAspect)
{
    // The disc becomes a design of one ring, so the gate checks the pictures' aspect before it
    // comes back to the check above.
    return DesignProblem(settings, {RingShape{frames, pictureAspect, {}}});
}

QString TurntablePicturesProblem(double rpm, double fps)
{
    const double exact = ExactTurntableFrames(rpm, fps);
    // The finite test must come first, as lround has no defined result for infinity or NaN.
    // Rounding decides at the limit: 360.4 pictures pass, 360.5 do not.
    if (!Finite(exact) || std::lround(exact) <= MaxDiscFrames)
        return QString();
    return QCoreApplication::translate("DiscProblem", "A camera at %1 frames a second needs %2 pictures at %3 rpm, and "
                                                      "a disc takes at most %4.")
        .arg(fps).arg(std::lround(exact)).arg(RpmText(rpm)).arg(MaxDiscFrames);
}

bool SlitsOverlap(const DiscSettings& s, int frames)
{
    // Slits count as overlapping before they touch: the card between them must be at least half a
    // slit wide. Slits of 2.7 mm need a spacing of 4.05 mm.
    return !s.noSlits && SlitSpacing(s, SlitCount(s, frames)) < SlitWidthMm(s) * 1.5;
}

int MostSlitsThatFit(const DiscSettings& s)
{
    // Uses the same factor of 1.5 as SlitsOverlap, and the two must change together. A 180 mm disc
    // with default slits gives 424.1 / 4.05, so 104 fit. Without slits the width is 0 and the
    // quotient infinite, which the clamp turns into MaxDiscFrames before the cast to int.
    const double most = std::floor(SlitSpacing(s, 1) / (SlitWidthMm(s) * 1.5));
    return int(std::clamp(most, 0.0, double(MaxDiscFrames)));
}

double CardBetweenSlitsMm(const DiscSettings& s, int frames)
{
    // Infinity passes any minimum, so a caller that needs a disc without problems must ask
    // DiscProblem itself, as CuttableAndVisible does.
    if (s.noSlits || !DiscProblem(s, frames).isEmpty())
        return std::numeric_limits<double>::infinity();
    return SlitSpacing(s, SlitCount(s, frames)) - SlitWidthMm(s);
}

double PictureAcrossMm(const DiscSettings& s, int frames)
{
    return ComputeGeometry(s, frames).PlaceFor(1).size.width();
}

bool CuttableAndVisible(const DiscSettings& s, int frames)
{
    // The order matters: PictureAcrossMm lays out the disc and may only be reached once
    // DiscProblem has found nothing.
    return DiscProblem(s, frames).isEmpty() && CardBetweenSlitsMm(s, frames) >= MinCardBetweenSlitsMm &&
           PictureAcrossMm(s, frames) >= MinPictureAcrossMm;
}

int AutomaticFrameCount(const DiscSettings& s, int available)
{
    if (s.toy != Toy::Disc)
        return AutomaticZoetropeFrames(DrumOf(s), available);
    // The full count is tried first and may exceed MaxAutomaticFrames: 48 frames stay 48 if they
    // pass, and otherwise the search starts at 36.
    if (available <= MaxDiscFrames && CuttableAndVisible(s, available))
        return available;
    // Pictures and card only shrink as the count grows: the first count that keeps them is the largest.
    for (int frames = std::min(available, MaxAutomaticFrames); frames >= MinDiscFrames; --frames)
        if (CuttableAndVisible(s, frames))
            return frames;
    constexpr int ClassicFrames = 12;
    // Gives up the minimum sizes but still demands a disc without problems.
    for (int frames = std::min(available, ClassicFrames); frames >= MinDiscFrames; --frames)
        if (DiscProblem(s, frames).isEmpty())
            return frames;
    // No count tried was accepted, or `available` was below 1. The result is merely brought into 1
    // to 36, and DiscProblem still has to judge it.
    return std::clamp(available, MinDiscFrames, MaxAutomaticFrames);
}
