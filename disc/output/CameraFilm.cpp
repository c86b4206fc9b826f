/*
 * Turns a simulated camera shot into a GIF by first planning, then rendering. The plan chooses
 * which camera frames are shown, searches for the first one where disc and light are both back in
 * phase, and derives length and delays from it. Rendering follows that same plan.
 */
#include "disc/output/CameraFilm.h"
#include "disc/output/GifWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Tight enough that a rate with no small whole ratio is not taken for one
// within MaxComeBackFrames, loose enough for the rounding of 100 / 3 rpm.
bool Whole(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

} // namespace

CameraGifPlan PlanCameraGif(const CameraShot& shot)
{
    CameraGifPlan plan;
    const double frameCs = 100 / shot.fps;
    // At 60 fps a frame lasts 1.67 cs, so a shortest delay of 2 cs gives 1.2, rounded up to 2. The
    // 1e-9 stops rounding error just above a whole ratio from adding a step.
    plan.step = std::max(1, int(std::ceil(ShortestDelayCs / frameCs - 1e-9)));
    const double shownSeconds = plan.step / shot.fps;
    const double turnsPerShown = shownSeconds * shot.trueTurnsPerSecond;
    const int limit = MaxComeBackFrames / plan.step;
    for (int n = 1; n <= limit; ++n) {
        const bool discBack = Whole(n * turnsPerShown);
        // Light on the mains peaks twice a cycle, hence the 2; 0 Hz puts no condition on the loop.
        const bool lightBack = shot.mainsHz == 0 || Whole(n * shownSeconds * 2 * shot.mainsHz);
        if (discBack && lightBack) {
            plan.comesBackFrames = n * plan.step;
            plan.comesBackTurns = int(std::lround(n * turnsPerShown));
            plan.comesBackSeconds = n * shownSeconds;
            plan.loops = n <= MaxCameraGifFrames;
            break;
        }
    }
    plan.frames = plan.loops ? plan.comesBackFrames / plan.step : MaxCameraGifFrames;
    plan.seconds = plan.frames * shownSeconds;
    plan.delaysCs = GifDelays(plan.frames, shownSeconds);
    return plan;
}

QByteArray CameraGif(const DiscDesign& design, int side, const CameraShot& shot)
{
    const CameraGifPlan plan = PlanCameraGif(shot);
    const CameraSimulation camera(design, side, shot);
    return EncodeGif(plan.frames, QSize(side, side), [&](int f) { return camera.Frame(f * plan.step); },
                     plan.delaysCs);
}
