/*
 * Tests disc settings rule by rule and returns the first broken rule as a sentence, or an empty
 * string. Plain ranges come first, because the geometry after them builds on those values. The
 * overlap test and the count of slits that fit share one spacing formula, and the automatic frame
 * count comes from asking the same check about smaller and smaller counts.
 */
#include "disc/DiscProblem.h"
#include "disc/Turntable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Mm(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" mm");
}

bool Finite(double value)
{
    return std::isfinite(value);
}

// Slits are closest where they end inside the disc.
double SlitSpacing(const DiscSettings& s, int slits)
{
    // The circle through the inner slit ends, shared among the slits: a 200 mm disc with 25 mm
    // slits has 2 pi x 75 = 471 mm there, so 12 slits lie 39 mm apart.
    return 2 * std::numbers::pi * (s.diameterMm / 2 - SlitLengthMm(s)) / std::max(slits, 1);
}

} // namespace

QString DiscProblem(const DiscSettings& s, int frames)
{
    if (frames < MinDiscFrames || frames > MaxDiscFrames)
        return QStringLiteral("A disc has %1 to %2 frames, not %3.").arg(MinDiscFrames).arg(MaxDiscFrames).arg(frames);
    // NaN compares false with both limits, so it takes the finiteness test to refuse it.
    if (!Finite(s.diameterMm) || s.diameterMm < MinDiscDiameterMm || s.diameterMm > MaxDiscDiameterMm)
        return QStringLiteral("The diameter must be %1 to %2 mm.").arg(MinDiscDiameterMm).arg(MaxDiscDiameterMm);
    const int slits = SlitCount(s, frames);
    if (s.slitCount < 0 || slits > MaxDiscFrames)
        return QStringLiteral("A disc has 1 to %1 slits.").arg(MaxDiscFrames);
    if (!Finite(s.slitWidthMm) || !Finite(s.slitLengthMm) || !Finite(s.holeMm) || s.slitWidthMm < 0 ||
        s.slitLengthMm < 0 || s.holeMm < 0)
        return QStringLiteral("Slit width, slit length and hole must be positive lengths in millimetres.");
    if (!Finite(s.turnsPerSecond) || s.turnsPerSecond < MinTurnsPerSecond || s.turnsPerSecond > MaxTurnsPerSecond)
        return QStringLiteral("The disc turns %1 to %2 times a second.").arg(MinTurnsPerSecond).arg(MaxTurnsPerSecond);
    if (const QString problem = TurntableProblem(s); !problem.isEmpty())
        return problem;

    const double radius = s.diameterMm / 2, width = SlitWidthMm(s), length = SlitLengthMm(s);
    const double gap = BandGap(s.diameterMm), minBand = radius * 0.1;
    if (width >= radius)
        return QStringLiteral("Slits of %1 are wider than the disc allows.").arg(Mm(width));
    const double maxLength = radius - gap - s.holeMm / 2 - gap - minBand;
    // Slits up to an eighth of the diameter are not blamed here. The hole test below is the same
    // inequality rearranged, so it reports the hole instead.
    if (length > maxLength && length > s.diameterMm * 0.125)
        return QStringLiteral("Slits of %1 are longer than the picture band allows: at most %2 on a %3 disc "
                              "with a %4 hole.").arg(Mm(length), Mm(std::max(0.0, maxLength)), Mm(s.diameterMm),
                                                    Mm(s.holeMm));
    const double maxHole = 2 * (radius - length - gap - gap - minBand);
    if (s.holeMm > maxHole)
        return QStringLiteral("A hole of %1 is bigger than the picture band allows: at most %2 with slits of %3.")
            .arg(Mm(s.holeMm), Mm(std::max(0.0, maxHole)), Mm(length));
    if (SlitsOverlap(s, frames))
        return QStringLiteral("%1 slits of %2 overlap: their inner ends are only %3 apart; at most %4 fit.")
            .arg(slits).arg(Mm(width), Mm(SlitSpacing(s, slits))).arg(MostSlitsThatFit(s));
    return QString();
}

bool SlitsOverlap(const DiscSettings& s, int frames)
{
    // Half a slit's width must remain between neighbours: 3 mm slits need a spacing of 4.5 mm.
    return !s.noSlits && SlitSpacing(s, SlitCount(s, frames)) < SlitWidthMm(s) * 1.5;
}

int MostSlitsThatFit(const DiscSettings& s)
{
    // The spacing of a single slit is the whole inner circle, so 471 mm / 4.5 mm gives 104.
    // Clamping before the cast turns a negative result into 0.
    const double most = std::floor(SlitSpacing(s, 1) / (SlitWidthMm(s) * 1.5));
    return int(std::clamp(most, 0.0, double(MaxDiscFrames)));
}

int AutomaticFrameCount(const DiscSettings& s, int available)
{
    if (available <= MaxDiscFrames && DiscProblem(s, available).isEmpty())
        return available;
    // Counting down makes the first accepted count the largest one.
    for (int frames = std::min(available, MaxAutomaticFrames); frames >= MinDiscFrames; --frames)
        if (DiscProblem(s, frames).isEmpty())
            return frames;
    // Nothing was accepted: the count is only brought into range, and DiscProblem may still refuse
    // it.
    return std::clamp(available, MinDiscFrames, MaxAutomaticFrames);
}
