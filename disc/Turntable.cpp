/*
 * Links a turntable's speed to a camera's frame rate: how many pictures stand still on film, and
 * how fast another count drifts. The frame count and the timing both round to the nearest whole
 * picture with the same tolerance. Record names become diameters here too, and the settings check
 * reports the first problem it meets, relying on the rim ring functions for room and bar count.
 */
#include "disc/Turntable.h"
#include "disc/RimRings.h"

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
    // Four digits would print 33.33, so this speed is written as its fraction.
    if (std::abs(rpm - Rpm33) < 1e-6)
        return QStringLiteral("33 1/3");
    return QString::number(rpm, 'g', 4);
}

double ExactTurntableFrames(double rpm, double fps)
{
    // One picture for each frame filmed during a turn: 25 frames a second at 33 1/3 rpm make 45.
    return 60 * fps / rpm;
}

int TurntableFrameCount(double rpm, double fps)
{
    // The tolerance keeps an exact 54 from becoming 53.99999 and then 54 anyway,
    // and a x.5 from wobbling between its neighbours.
    const double exact = ExactTurntableFrames(rpm, fps);
    // The clamp hides a count no disc can hold; to detect one, look at the exact figure.
    return int(std::clamp(std::floor(exact + 0.5 + 1e-9), double(MinDiscFrames), double(MaxDiscFrames)));
}

CameraTiming TimeCamera(double rpm, double fps, int frames)
{
    CameraTiming timing;
    timing.degreesPerFrame = 360 * rpm / (60 * fps);
    const double sector = 360.0 / std::max(frames, 1);
    // At 33 1/3 rpm and 25 frames a second the disc turns 8 degrees a frame. With 44 pictures of
    // 8.18 degrees that is nearest to 1 picture, leaving a drift of -0.18 degrees and a walk of
    // 79.2 s.
    timing.picturesPerFrame = int(std::floor(timing.degreesPerFrame / sector + 0.5 + 1e-9));
    timing.driftDegrees = timing.degreesPerFrame - timing.picturesPerFrame * sector;
    // Rounding residue would otherwise pass for a very slow walk.
    if (std::abs(timing.driftDegrees) < 1e-9)
        timing.driftDegrees = 0;
    if (timing.driftDegrees != 0)
        timing.secondsPerWalk = 360 / std::abs(timing.driftDegrees) / fps;
    return timing;
}

QString TurntableProblem(const DiscSettings& s)
{
    const TurntableSettings& t = s.turntable;
    const auto outside = [](double value, double low, double high) {
        // NaN fails both comparisons, so it has to be caught by isfinite.
        return !std::isfinite(value) || value < low || value > high;
    };
    if (outside(t.cameraFps, MinCameraFps, MaxCameraFps))
        return QStringLiteral("The camera films %1 to %2 frames a second.").arg(MinCameraFps).arg(MaxCameraFps);
    if (outside(t.shutterSeconds, MinShutterSeconds, MaxShutterSeconds))
        return QStringLiteral("The shutter is open 1/%1 s to %2 s.").arg(1 / MinShutterSeconds).arg(MaxShutterSeconds);
    if (outside(t.rollingShutterMs, 0, MaxRollingShutterMs))
        return QStringLiteral("The rolling shutter reads out in 0 to %1 ms.").arg(MaxRollingShutterMs);
    if (t.strobeMainsHz != 0 && t.strobeMainsHz != 50 && t.strobeMainsHz != 60)
        return QStringLiteral("A strobe ring is for mains light of 50 or 60 Hz.");
    if (outside(t.syncDuty, 0.001, 0.999) || outside(t.syncPhase, 0, 1))
        return QStringLiteral("A sync mark takes 0.1 % to 99.9 % of a picture's angle, at a phase of 0 to 100 %.");
    if (HasRimRings(s) && !RimRingsLeaveRoom(s))
        return QStringLiteral("The rings at the rim leave no room for pictures on a %1 mm disc with a %2 mm hole.")
            .arg(s.diameterMm, 0, 'g', 6).arg(s.holeMm, 0, 'g', 4);
    if (t.strobeMainsHz != 0 && StrobeBarCount(TurntableRpm(s), t.strobeMainsHz) > MaxStrobeBars)
        return QStringLiteral("At %1 rpm a %2 Hz strobe ring would need more than %3 bars.")
            .arg(RpmText(TurntableRpm(s))).arg(t.strobeMainsHz).arg(MaxStrobeBars);
    return QString();
}
