#pragma once
// The phenakistiscope web template: a white ground, eight nested rings around
// the centre of the surface and `frames` spokes, one sector per animation frame.
#include "platform/Graphics.h"

struct TPoint {
    int X;
    int Y;
    bool operator==(const TPoint&) const = default;
};

// Draws the template on `canvas`, a surface of width `w` and height `h` in its
// device units. No spokes are drawn for frames < 1. Leaves the pen black and
// the brush white.
void DrawWebTemplate(TCanvas& canvas, int w, int h, int frames);

// Where spoke `k` of `frames` ends for centre (cx, cy) and radius r. Spoke 0
// points left and the following ones turn toward the bottom of the surface.
TPoint SpokeEnd(int cx, int cy, int r, int k, int frames);
