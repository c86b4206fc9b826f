#include "cli/TurntableOptions.h"
#include "disc/design/DiscProblem.h"
#include "cli/OptionValues.h"
#include "disc/design/Turntable.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A plain decimal number ("30", "29.97", "-1.5"), or nothing.
std::optional<double> Decimal(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

void Add(SettingsOverrides& overrides, std::function<void(DiscSettings&)> apply)
{
    overrides.push_back(std::move(apply));
}

} // namespace

QString ReadTurntableSpeed(const QString& value, TurntableRequest& request, SettingsOverrides& overrides)
{
    const double rpm = value == u"33" || value == u"33.3" || value == u"33 1/3" ? Rpm33
                       : value == u"45"                                        ? Rpm45
                       : value == u"78"                                        ? Rpm78
                                                                               : 0;
    if (rpm == 0)
        return QStringLiteral("--turntable %1: give 33 (for 33 1/3), 45 or 78").arg(value);
    request.rpm = rpm;
    // First of all, so that --slits, --hole and the rest given with it win.
    overrides.insert(overrides.begin(), [rpm](DiscSettings& s) {
        s.turntable.onTurntable = true;
        s.noSlits = true;
        s.holeMm = SpindleHoleMm;
        s.turnsPerSecond = rpm / 60;
    });
    return QString();
}

QString ReadCameraFps(const QString& value, TurntableRequest& request, SettingsOverrides& overrides)
{
    const auto fps = Decimal(value);
    if (!fps || *fps < MinCameraFps || *fps > MaxCameraFps)
        return QStringLiteral("--fps %1: give frames (or flashes) a second from %2 to %3, such as 30")
            .arg(value).arg(MinCameraFps).arg(MaxCameraFps);
    request.fps = *fps;
    Add(overrides, [fps = *fps](DiscSettings& s) { s.turntable.cameraFps = fps; });
    return QString();
}

QString ReadShutter(const QString& value, SettingsOverrides& overrides)
{
    static const QRegularExpression fraction(QStringLiteral("^1/([0-9]+(\\.[0-9]*)?)$"));
    const QRegularExpressionMatch match = fraction.match(value);
    std::optional<double> seconds = match.hasMatch() ? std::optional(1 / match.captured(1).toDouble()) : Decimal(value);
    if (!seconds || !std::isfinite(*seconds) || *seconds < MinShutterSeconds || *seconds > MaxShutterSeconds)
        return QStringLiteral("--shutter %1: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500")
            .arg(value);
    Add(overrides, [seconds = *seconds](DiscSettings& s) { s.turntable.shutterSeconds = seconds; });
    return QString();
}

QString ReadRollingShutter(const QString& value, SettingsOverrides& overrides)
{
    const auto ms = Decimal(value);
    if (!ms || *ms < 0 || *ms > MaxRollingShutterMs)
        return QStringLiteral("--rolling-shutter %1: give the readout time in ms from 0 (a global shutter) to %2, "
                              "such as 20").arg(value).arg(MaxRollingShutterMs);
    Add(overrides, [ms = *ms](DiscSettings& s) { s.turntable.rollingShutterMs = ms; });
    return QString();
}

QString ReadStrobe(const QString& value, SettingsOverrides& overrides)
{
    if (value != u"50" && value != u"60")
        return QStringLiteral("--strobe %1: give the mains frequency, 50 or 60").arg(value);
    Add(overrides, [hz = value.toInt()](DiscSettings& s) { s.turntable.strobeMainsHz = hz; });
    return QString();
}

QString ReadSyncDuty(const QString& value, SettingsOverrides& overrides)
{
    const auto percent = Decimal(value);
    if (!percent || *percent < 0.1 || *percent > 99.9)
        return QStringLiteral("--sync-duty %1: give the mark's share of a picture's angle in %, from 0.1 to 99.9, "
                              "such as 10").arg(value);
    Add(overrides, [duty = *percent / 100](DiscSettings& s) { s.turntable.syncDuty = duty; });
    return QString();
}

QString ReadSyncPhase(const QString& value, SettingsOverrides& overrides)
{
    const auto percent = Decimal(value);
    if (!percent || *percent < 0 || *percent > 100)
        return QStringLiteral("--sync-phase %1: give where the mark starts, in % of a picture's angle past its "
                              "centre, from 0 to 100, such as 0").arg(value);
    Add(overrides, [phase = *percent / 100](DiscSettings& s) { s.turntable.syncPhase = phase; });
    return QString();
}

QString ReadRpmError(const QString& value, TurntableRequest& request)
{
    const auto percent = Decimal(value);
    if (!percent || *percent < -50 || *percent > 50)
        return QStringLiteral("--rpm-error %1: give how far the turntable runs fast (or slow, below 0) in %, "
                              "from -50 to 50, such as 0.5").arg(value);
    request.rpmErrorPercent = *percent;
    return QString();
}

QString ReadCamera(const QString& value, TurntableRequest& request)
{
    request.camera = value;
    return value.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)
        ? QString() : QStringLiteral("--camera %1: name a .gif file").arg(value);
}

QString ReadCameraSide(const QString& value, TurntableRequest& request)
{
    const auto side = WholeNumber(value, 16, 2000);
    request.cameraSide = side.value_or(600);
    return side ? QString() : WholeNumberError(QStringLiteral("--camera-size"), value, 16, 2000);
}

std::optional<double> DiameterInMm(const QString& value)
{
    if (const auto record = RecordDiameterMm(value))
        return record;
    return LengthInMm(value);
}

int TurntableFrames(const TurntableRequest& request, int framesGiven)
{
    if (request.rpm == 0 || framesGiven > 0)
        return framesGiven;
    return TurntableFrameCount(request.rpm, request.fps > 0 ? request.fps : TurntableSettings().cameraFps);
}

QString TurntableFramesProblem(const TurntableRequest& request, int framesGiven)
{
    if (request.rpm == 0 || framesGiven > 0)
        return QString();
    const double fps = request.fps > 0 ? request.fps : TurntableSettings().cameraFps;
    // The designer's words, with what to do about it here.
    const QString problem = TurntablePicturesProblem(request.rpm, fps);
    return problem.isEmpty() ? problem : problem.chopped(1) + QStringLiteral(": give a lower --fps or --frames N");
}
