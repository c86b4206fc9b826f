#pragma once
// How the view through the slits becomes a GIF that keeps true time. GIF
// delays are whole hundredths of a second and players show nothing shorter
// than 2 (they play 0 or 1 as 10), so above 50 glimpses a second the GIF shows
// every `step`-th glimpse, as a camera filming the disc would, with delays
// that add up to the true time.
//
// The view repeats after each turn (one glimpse per slit), so the loop closes
// seamlessly when its frames times `step` is a whole number of turns: the
// fewest frames for that are slits / gcd(slits, step), covering
// step / gcd(slits, step) turns (one turn whenever step divides the slits).
#include "disc/design/DiscDesign.h"

#include <QList>

struct ViewGifPlan {
    int step = 1;        // glimpses from one shown frame to the next
    int frames = 0;      // shown frames in one loop
    double seconds = 0;  // the loop's true time
    QList<int> delaysCs; // one per frame, each at least 2, adding up to the true time
};

ViewGifPlan PlanViewGif(int slits, double turnsPerSecond);
ViewGifPlan PlanViewGif(const DiscDesign& design);

// The GIF shows 1 in this many glimpses (1 up to 50 glimpses a second).
int ViewGifGlimpseStep(const DiscDesign& design);
