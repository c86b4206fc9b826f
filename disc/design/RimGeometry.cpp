/*
 * Lays out the rim rings from the outside in, and works out how many strobe bars to print and how
 * fast they seem to drift. One running edge passes from ring to ring, so the strobe must be placed
 * before the sync ring.
 */
#include "disc/design/RimGeometry.h"

#include <algorithm>
#include <cmath>

bool HasRimRings(const DiscSettings& s)
{
    return s.turntable.strobeMainsHz != 0 || s.turntable.syncRing;
}

RimRings PlaceRimRings(const DiscSettings& s)
{
    RimRings rings;
    const double radius = s.diameterMm / 2, gap = BandGap(s.diameterMm);
    // Without slits the rings start half a percent of the diameter inside the rim: at 148.5 mm on
    // a 300 mm disc. The strobe below is then 10.5 mm wide and reaches in to 138 mm.
    double edge = s.noSlits ? radius - s.diameterMm * 0.005 : radius - SlitLengthMm(s) - gap;
    if (s.turntable.strobeMainsHz != 0) {
        rings.strobe = RimRing{edge - std::max(3.0, s.diameterMm * 0.035), edge};
        edge = rings.strobe->inner - gap;
    }
    if (s.turntable.syncRing) {
        rings.sync = RimRing{edge - std::max(2.0, s.diameterMm * 0.02), edge};
        edge = rings.sync->inner;
    }
    rings.innerRadius = HasRimRings(s) ? edge : radius - SlitLengthMm(s);
    return rings;
}

bool RimRingsLeaveRoom(const DiscSettings& s)
{
    const double gap = BandGap(s.diameterMm);
    // One gap is kept inside the rings and one around the hole; a 300 mm disc needs 15 mm between
    // them.
    const double band = PlaceRimRings(s).innerRadius - gap - (s.holeMm / 2 + gap);
    return band >= s.diameterMm / 2 * 0.1;
}

int StrobeBarCount(double rpm, int mainsHz)
{
    const double exact = 120.0 * mainsHz / rpm;
    // Halves round up, and the 1e-9 lets a half that came out a hair low do so too. A count over
    // the limit comes back as MaxStrobeBars + 1, so it still shows as too many and cannot overflow
    // the int.
    return int(std::clamp(std::floor(exact + 0.5 + 1e-9), 1.0, double(MaxStrobeBars + 1)));
}

double StrobeDriftBarsPerSecond(int bars, double trueRpm, int mainsHz)
{
    const double flickers = 2.0 * mainsHz;
    const double barsPerFlicker = bars * trueRpm / 60 / flickers;
    // What is left after whole bar periods is the movement seen. 133 bars at 45 rpm under 50 Hz
    // pass 0.9975 periods per flicker, 0.0025 short of one; at 100 flickers a second they drift by
    // -0.25 bars a second, against the spin.
    const double drift = (barsPerFlicker - std::round(barsPerFlicker)) * flickers;
    return std::abs(drift) < 1e-9 ? 0 : drift;
}
