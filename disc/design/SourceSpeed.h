#pragma once
// The disc's speed against the animation's own: a GIF's or WebP's frame
// delays say how long its loop takes; the disc plays that loop in the time
// its pictures take to pass (through the slits, or before a turntable's camera).
#include "disc/design/DiscDesign.h"

// How many times the animation's own speed the disc plays it at: the
// animation's frames (after any range) take `seconds`, and `keptFrames` of them
// (the sequence the disc chooses from) are shown on `frames` pictures. 0 when
// there is no timing or the disc shows no animation.
double SpeedAgainstSource(const DiscSettings& settings, int frames, int keptFrames, double seconds);

// The turns a second at which a disc with slits plays the animation at its
// own speed; 0 when it cannot be told (no timing, or no slits).
double SourceTurnsPerSecond(const DiscSettings& settings, int frames, int keptFrames, double seconds);
