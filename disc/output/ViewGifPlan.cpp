#include "disc/output/ViewGifPlan.h"
#include "disc/output/GifWriter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

ViewGifPlan PlanViewGif(int slits, double turnsPerSecond)
{
    const double glimpseCs = 100 / (slits * turnsPerSecond);
    ViewGifPlan plan;
    // The smallest whole step that shows a frame no sooner than players can;
    // the tolerance keeps an exact 2 from rounding up to the next step.
    plan.step = std::max(1, int(std::ceil(ShortestDelayCs / glimpseCs - 1e-9)));
    plan.frames = slits / std::gcd(slits, plan.step);
    plan.seconds = plan.frames * plan.step * glimpseCs / 100;
    plan.delaysCs = GifDelays(plan.frames, plan.step * glimpseCs / 100);
    return plan;
}

ViewGifPlan PlanViewGif(const DiscDesign& design)
{
    return PlanViewGif(SlitCount(design.settings, design.FrameCount()), design.settings.turnsPerSecond);
}

int ViewGifGlimpseStep(const DiscDesign& design)
{
    return PlanViewGif(design).step;
}
