#include "disc/design/SourceSpeed.h"
#include "disc/design/Turntable.h"

namespace {

// Pictures the figure moves on in a second: through the slits, or as the
// turntable's camera films it.
double PicturesMovedPerSecond(const DiscSettings& settings, int frames)
{
    if (SlitCount(settings, frames) > 0)
        return PicturesPerSecond(settings, frames);
    const double fps = settings.turntable.cameraFps;
    return TimeCamera(TurntableRpm(settings), fps, frames).picturesPerFrame * fps;
}

} // namespace

double SpeedAgainstSource(const DiscSettings& settings, int frames, int keptFrames, double seconds)
{
    if (seconds <= 0 || frames <= 0 || keptFrames <= 0)
        return 0;
    // More pictures than kept frames: the loop goes round that many times a disc.
    const int rounds = frames > keptFrames ? frames / keptFrames : 1;
    return rounds * PicturesMovedPerSecond(settings, frames) * seconds / frames;
}

double SourceTurnsPerSecond(const DiscSettings& settings, int frames, int keptFrames, double seconds)
{
    if (SlitCount(settings, frames) == 0)
        return 0;
    const double speed = SpeedAgainstSource(settings, frames, keptFrames, seconds);
    return speed > 0 ? settings.turnsPerSecond / speed : 0;
}
