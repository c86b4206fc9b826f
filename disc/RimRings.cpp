/*
 * Places, counts and paints two optional rings of bars near the rim, one for strobe light and one
 * for synchronising. Placement works inward from the rim, and the room check and the painter both
 * take its radii, so the rings checked are the rings drawn. The drift function tells how far a
 * given bar count misses standing still.
 */
#include "disc/RimRings.h"
#include "disc/Angles.h"
#include "disc/Turntable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor RingInk(0, 0, 0);

// The band between `ring`'s radii from angle `from` counter-clockwise by `span`
// (radians, counter-clockwise from the right as on the disc).
void AddBandSector(QPainterPath& path, const RimRing& ring, double from, double span)
{
    constexpr double Degrees = 180 / Pi;
    const QRectF outer(-ring.outer, -ring.outer, 2 * ring.outer, 2 * ring.outer);
    const QRectF inner(-ring.inner, -ring.inner, 2 * ring.inner, 2 * ring.inner);
    // Qt's arc angles map onto the canvas as the disc's do: a -> (cos a, -sin a).
    QPainterPath sector;
    sector.arcMoveTo(outer, from * Degrees);
    sector.arcTo(outer, from * Degrees, span * Degrees);
    // The inner arc runs backwards, so that the two joining lines become the sector's sides.
    sector.arcTo(inner, (from + span) * Degrees, -span * Degrees);
    sector.closeSubpath();
    path.addPath(sector);
}

} // namespace

bool HasRimRings(const DiscSettings& s)
{
    return s.turntable.strobeMainsHz != 0 || s.turntable.syncRing;
}

RimRings PlaceRimRings(const DiscSettings& s)
{
    RimRings rings;
    const double radius = s.diameterMm / 2, gap = BandGap(s.diameterMm);
    // On a 200 mm disc with default slits this is 100 - 25 - 3 = 72: the strobe ring takes 65 to
    // 72, and after a gap of 3 the sync ring takes 58 to 62.
    double edge = s.noSlits ? radius - s.diameterMm * 0.005 : radius - SlitLengthMm(s) - gap;
    if (s.turntable.strobeMainsHz != 0) {
        rings.strobe = RimRing{edge - std::max(3.0, s.diameterMm * 0.035), edge};
        edge = rings.strobe->inner - gap;
    }
    if (s.turntable.syncRing) {
        rings.sync = RimRing{edge - std::max(2.0, s.diameterMm * 0.02), edge};
        edge = rings.sync->inner;
    }
    // No gap is taken off here; those who use this radius subtract it themselves.
    rings.innerRadius = HasRimRings(s) ? edge : radius - SlitLengthMm(s);
    return rings;
}

bool RimRingsLeaveRoom(const DiscSettings& s)
{
    const double gap = BandGap(s.diameterMm);
    const double band = PlaceRimRings(s).innerRadius - gap - (s.holeMm / 2 + gap);
    return band >= s.diameterMm / 2 * 0.1;
}

int StrobeBarCount(double rpm, int mainsHz)
{
    // Mains light flickers twice a cycle: 50 Hz at 33 1/3 rpm gives 180 bars.
    const double exact = 120.0 * mainsHz / rpm;
    // The upper bound is one above the limit, so that too many bars can still be told from just
    // enough.
    return int(std::clamp(std::floor(exact + 0.5 + 1e-9), 1.0, double(MaxStrobeBars + 1)));
}

double StrobeDriftBarsPerSecond(int bars, double trueRpm, int mainsHz)
{
    const double flickers = 2.0 * mainsHz;
    const double barsPerFlicker = bars * trueRpm / 60 / flickers;
    // A whole number of bars per flicker looks still, so only the remainder shows: 133 bars at 45
    // rpm and 50 Hz pass 0.9975 a flicker and drift -0.25 bars a second.
    const double drift = (barsPerFlicker - std::round(barsPerFlicker)) * flickers;
    return std::abs(drift) < 1e-9 ? 0 : drift;
}

void PaintRimRings(DiscCanvas& canvas, const DiscDesign& design, const DiscGeometry& g)
{
    const DiscSettings& s = design.settings;
    const RimRings rings = PlaceRimRings(s);
    const double start = g.frameAngles.value(0, Pi / 2);
    if (rings.strobe) {
        const int bars = StrobeBarCount(TurntableRpm(s), s.turntable.strobeMainsHz);
        QPainterPath path;
        for (int b = 0; b < bars; ++b)
            AddBandSector(path, *rings.strobe, start + 2 * Pi * b / bars, Pi / bars);
        canvas.DrawPath(path, Stroke{Qt::transparent}, RingInk);
    }
    if (rings.sync) {
        QPainterPath path;
        for (int k = 0; k < design.FrameCount(); ++k)
            AddBandSector(path, *rings.sync, g.frameAngles[k] + s.turntable.syncPhase * g.sectorAngle,
                          s.turntable.syncDuty * g.sectorAngle);
        canvas.DrawPath(path, Stroke{Qt::transparent}, RingInk);
    }
}
