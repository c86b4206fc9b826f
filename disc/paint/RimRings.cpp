#include "disc/paint/RimRings.h"
#include "disc/design/Angles.h"
#include "disc/design/Turntable.h"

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
    sector.arcTo(inner, (from + span) * Degrees, -span * Degrees);
    sector.closeSubpath();
    path.addPath(sector);
}

} // namespace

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
