/*
 * Works out how many pictures stand still before a camera filming a turning disc, and how far the
 * figure drifts with another count. Speeds arrive in turns a second and are handled as rpm. Both
 * rpm and frame rate are divided by, so they must be above 0.
 */
#include "disc/design/Turntable.h"

#include <algorithm>
#include <cmath>

std::optional<double> RecordDiameterMm(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"12in")
        return 302;
    if (n == u"10in")
        return 250;
    if (n == u"7in")
        return 175;
    return std::nullopt;
}

double TurntableRpm(const DiscSettings& settings)
{
    return settings.turnsPerSecond * 60;
}

QString RpmText(double rpm)
{
    if (std::abs(rpm - Rpm33) < 1e-6)
        return QStringLiteral("33 1/3");
    return QString::number(rpm, 'g', 4);
}

double ExactTurntableFrames(double rpm, double fps)
{
    return 60 * fps / rpm;
}

int TurntableFrameCount(double rpm, double fps)
{
    // The tolerance keeps an exact 54 from becoming 53.99999 and then 54 anyway,
    // and a x.5 from wobbling between its neighbours.
    const double exact = ExactTurntableFrames(rpm, fps);
    return int(std::clamp(std::floor(exact + 0.5 + 1e-9), double(MinDiscFrames), double(MaxDiscFrames)));
}

// At 33 1/3 rpm and 30 fps the disc turns 6.667 degrees a frame. With 54 pictures that is one
// sector, so no drift; with 50 (7.2 degrees each) the drift is -0.533 degrees and a walk takes
// 22.5 seconds.
CameraTiming TimeCamera(double rpm, double fps, int frames)
{
    CameraTiming timing;
    timing.degreesPerFrame = 360 * rpm / (60 * fps);
    const double sector = 360.0 / std::max(frames, 1);
    timing.picturesPerFrame = int(std::floor(timing.degreesPerFrame / sector + 0.5 + 1e-9));
    timing.driftDegrees = timing.degreesPerFrame - timing.picturesPerFrame * sector;
    if (std::abs(timing.driftDegrees) < 1e-9)
        timing.driftDegrees = 0;
    if (timing.driftDegrees != 0)
        timing.secondsPerWalk = 360 / std::abs(timing.driftDegrees) / fps;
    return timing;
}
