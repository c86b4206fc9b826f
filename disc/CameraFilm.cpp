/*
 * Plans how many camera frames a GIF needs and which of them to show, then renders and encodes
 * them. CameraGif takes its frame count, step and delays from PlanCameraGif, so picture and timing
 * agree.
 */
#include "disc/CameraFilm.h"
#include "disc/GifWriter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ShortestDelayCs = 2;

bool Whole(double value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

} // namespace

CameraGifPlan PlanCameraGif(const CameraShot& shot)
{
    CameraGifPlan plan;
    const double frameCs = 100 / shot.fps;
    // At 60 frames a second a frame lasts 1.67 hundredths, so the step is 2.
    plan.step = std::max(1, int(std::ceil(ShortestDelayCs / frameCs - 1e-9)));
    const double shownSeconds = plan.step / shot.fps;
    plan.frames = MaxCameraGifFrames;
    for (int n = 1; n <= MaxCameraGifFrames; ++n) {
        const bool discBack = Whole(n * shownSeconds * shot.trueTurnsPerSecond);
        // Light flickers twice per mains cycle. At 30 fps and 1.5 turns a second the disc is back
        // after 20 frames, but under 50 Hz light both are back only after 60: 3 turns, 200
        // flickers.
        const bool lightBack = shot.mainsHz == 0 || Whole(n * shownSeconds * 2 * shot.mainsHz);
        if (discBack && lightBack) {
            plan.frames = n;
            plan.loops = true;
            break;
        }
    }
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
