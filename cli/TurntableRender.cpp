#include "cli/TurntableRender.h"
#include "disc/design/RimGeometry.h"
#include "disc/design/Turntable.h"
#include "disc/output/CameraFilm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <numbers>

namespace {

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString WithOrAgainst(double drift)
{
    return drift > 0 ? QStringLiteral("with the spin") : QStringLiteral("against the spin");
}

// "; at 33 1/3 rpm filmed at 30 fps ": what the camera's words start from.
QString FilmedText(const DiscSettings& s, double rpm)
{
    return QStringLiteral("; at %1 rpm filmed at %2 fps ").arg(RpmText(rpm)).arg(s.turntable.cameraFps, 0, 'g', 4);
}

} // namespace

QString CameraFigureText(const DiscSettings& s, int frames, double rpm)
{
    const double fps = s.turntable.cameraFps;
    const CameraTiming t = TimeCamera(rpm, fps, frames);
    if (t.picturesPerFrame == 0)
        return QStringLiteral("the disc turns less than half a picture a frame: the figure does not animate");
    QString text;
    if (t.driftDegrees == 0)
        text += QStringLiteral("the figure animates in place");
    else
        text += QStringLiteral("the figure walks round %1 once every %2 s (%3 degrees a frame")
                    .arg(WithOrAgainst(t.driftDegrees), Fixed(t.secondsPerWalk, 1),
                         Fixed(std::abs(t.driftDegrees), 2));
    if (t.picturesPerFrame > 1)
        text += QStringLiteral("%1 moving on %2 pictures a frame")
                    .arg(t.driftDegrees == 0 ? QStringLiteral(",") : QStringLiteral(";")).arg(t.picturesPerFrame);
    if (t.driftDegrees != 0) {
        const double exact = ExactTurntableFrames(rpm, fps);
        text += std::abs(exact - std::round(exact)) < 1e-6
            ? QStringLiteral("; %1 pictures would stand in place)").arg(std::lround(exact))
            : QStringLiteral("; no whole count stands in place: 60 x %1 / %2 = %3)")
                  .arg(fps, 0, 'g', 4).arg(RpmText(rpm)).arg(exact, 0, 'f', 2);
    }
    return text;
}

namespace {

QString CameraText(const DiscDesign& design, double trueRpm)
{
    const TurntableSettings& t = design.settings.turntable;
    const double turnsPerSecond = trueRpm / 60, radius = design.settings.diameterMm / 2;
    const double smearMm = 2 * std::numbers::pi * radius * turnsPerSecond * t.shutterSeconds;
    QString text = QStringLiteral("; the 1/%1 s shutter smears the rim %2 mm")
                       .arg(1 / t.shutterSeconds, 0, 'g', 5).arg(Fixed(smearMm, 1));
    if (t.rollingShutterMs > 0)
        text += QStringLiteral(", the %1 ms readout leans the disc %2 degrees from top to bottom")
                    .arg(t.rollingShutterMs, 0, 'g', 4).arg(Fixed(360 * turnsPerSecond * t.rollingShutterMs / 1000, 1));
    return text;
}

QString StrobeText(const DiscSettings& s, double rpm, double errorPercent)
{
    const int mains = s.turntable.strobeMainsHz;
    const int bars = StrobeBarCount(rpm, mains);
    const double drift = StrobeDriftBarsPerSecond(bars, rpm * (1 + errorPercent / 100), mains);
    QString text = QStringLiteral("; the %1 Hz strobe ring has %2 bars").arg(mains).arg(bars);
    const QString when = errorPercent == 0 ? QString()
                                           : QStringLiteral(" at %1 % %2").arg(std::abs(errorPercent), 0, 'g', 4)
                                                 .arg(errorPercent > 0 ? QStringLiteral("fast") : QStringLiteral("slow"));
    if (drift == 0)
        return text + QStringLiteral(" and stands still") + when;
    return text + QStringLiteral(" and%1 drifts %2 one bar every %3 s")
                      .arg(when, WithOrAgainst(drift), Fixed(1 / std::abs(drift), 1));
}

} // namespace

QString SlitsText(const DiscSettings& settings, int frames)
{
    const int slits = SlitCount(settings, frames);
    return slits == 0 ? QStringLiteral("no slits") : Counted(slits, QStringLiteral("slit"), QStringLiteral("slits"));
}

QString TurntableSummary(const DiscOptions& o, const DiscDesign& design)
{
    const DiscSettings& s = design.settings;
    const TurntableRequest& r = o.turntable;
    if (!s.turntable.onTurntable && !s.noSlits && r.camera.isEmpty() && !HasRimRings(s))
        return QString();
    const double rpm = TurntableRpm(s), trueRpm = rpm * (1 + r.rpmErrorPercent / 100);
    // On a disc of rings each ring's line says what its figure does.
    QString text = FilmedText(s, rpm);
    if (design.RingCount() == 1)
        text += CameraFigureText(s, design.FrameCount(), rpm);
    else
        text.chop(1);
    if (r.rpmErrorPercent != 0 && design.RingCount() == 1) {
        const CameraTiming t = TimeCamera(trueRpm, s.turntable.cameraFps, design.FrameCount());
        text += QStringLiteral("; at %1 %2 the figure ").arg(RpmText(trueRpm), QStringLiteral("rpm"));
        text += t.driftDegrees == 0 ? QStringLiteral("animates in place")
                                    : QStringLiteral("walks round %1 once every %2 s")
                                          .arg(WithOrAgainst(t.driftDegrees), Fixed(t.secondsPerWalk, 1));
    }
    if (!r.camera.isEmpty() || s.turntable.onTurntable)
        text += CameraText(design, trueRpm);
    if (s.turntable.strobeMainsHz != 0)
        text += StrobeText(s, rpm, r.rpmErrorPercent);
    if (s.turntable.syncRing)
        text += QStringLiteral("; the sync ring has %1 marks of %2 % of a picture")
                    .arg(design.FrameCount()).arg(s.turntable.syncDuty * 100, 0, 'g', 4);
    if (!r.camera.isEmpty()) {
        const CameraGifPlan plan = PlanCameraGif(CameraShotFor(s, r.rpmErrorPercent));
        if (plan.step > 1)
            text += QStringLiteral("; the camera film shows 1 in %1 frames").arg(plan.step);
        if (!plan.loops && plan.comesBackFrames > 0)
            text += QStringLiteral("; the camera film stops after %1 frames (%2 s): the disc comes back to where it "
                                   "was after %3 frames, %4 turns, %5 s")
                        .arg(plan.frames).arg(Fixed(plan.seconds, 1)).arg(plan.comesBackFrames)
                        .arg(plan.comesBackTurns).arg(Fixed(plan.comesBackSeconds, 1));
        else if (!plan.loops)
            text += QStringLiteral("; the camera film stops after %1 frames (%2 s): the disc does not come back to "
                                   "where it was within %3 frames").arg(plan.frames).arg(Fixed(plan.seconds, 1))
                        .arg(MaxComeBackFrames);
    }
    return text;
}

QString TurntableOutputProblem(const DiscOptions& o, const DiscDesign& design)
{
    if (!o.view.isEmpty() && SlitCount(design.settings, design.FrameCount()) == 0)
        return QCoreApplication::translate("TurntableRender", "--view %1: this disc has no slits to look through; film "
                                                              "it with --camera instead, or give --slits")
            .arg(o.view);
    return QString();
}

QString CameraClash(const DiscOptions& o, const QStringList& inputFiles)
{
    const QString camera = o.turntable.camera;
    if (camera.isEmpty())
        return QString();
    const auto existing = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    const auto same = [&](const QString& other) {
        return !other.isEmpty() && (QFileInfo(camera).absoluteFilePath() == QFileInfo(other).absoluteFilePath() ||
                                    (!existing(camera).isEmpty() && existing(camera) == existing(other)));
    };
    if (!existing(camera).isEmpty() && inputFiles.contains(existing(camera)))
        return QCoreApplication::translate("TurntableRender",
                                           "%1: the camera film would overwrite an input; give --camera another name")
            .arg(camera);
    if (same(o.output) || same(o.view))
        return QCoreApplication::translate("TurntableRender", "%1: the camera film must be a file of its own")
            .arg(camera);
    return QString();
}

QByteArray CameraFilmBytes(const DiscOptions& o, const DiscDesign& design)
{
    if (o.turntable.camera.isEmpty())
        return QByteArray();
    return CameraGif(design, o.turntable.cameraSide, CameraShotFor(design.settings, o.turntable.rpmErrorPercent));
}
