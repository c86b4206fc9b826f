#pragma once
// Where the rings printed at the rim of a turntable disc (or just inside its
// slits) lie: a speed-check strobe ring, whose bars stand still under mains
// light when the disc turns at its speed, and a sync ring of one mark per
// picture for a photo sensor that fires a strobe light. The design's rules
// need their places as much as the painter does.
//
// Mains light flickers at twice the mains frequency. The bars stand still
// when the disc turns a whole number of bar periods per flicker; with one:
// bars = 120 x mains Hz / rpm (180 at 33 1/3 rpm under 50 Hz, 216 under 60 Hz).
#include "disc/design/DiscDesign.h"

#include <optional>

constexpr int MaxStrobeBars = 1000;

struct RimRing {
    double inner = 0, outer = 0; // radii, mm
};

struct RimRings {
    std::optional<RimRing> strobe; // outermost
    std::optional<RimRing> sync;
    double innerRadius = 0;        // inside every ring (the slits' inner end when there are none)
};

bool HasRimRings(const DiscSettings& settings);
RimRings PlaceRimRings(const DiscSettings& settings);
// Whether the pictures keep a band of at least a tenth of the radius.
bool RimRingsLeaveRoom(const DiscSettings& settings);

// The nearest whole count of bars (at least 1), and how fast they drift at
// `trueRpm` under that light: bar periods a second, above 0 with the spin.
int StrobeBarCount(double rpm, int mainsHz);
double StrobeDriftBarsPerSecond(int bars, double trueRpm, int mainsHz);
