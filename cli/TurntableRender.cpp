/*
 * Words what a record player disc will do when filmed, for the summary line, and makes the film
 * that --camera asks for. TurntableSummary joins the parts in a fixed order: speed and figure,
 * camera, strobe ring, sync ring, film length. Two speeds run through it: the nominal one the disc
 * is designed for, and the true one with --rpm-error added. TurntableOutputProblem and CameraClash
 * return a refusal or an empty string and write nothing themselves. CameraFilmBytes makes the film
 * from the same shot that the summary plans with, so the two agree.
 */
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

// `source` is marked with QT_TRANSLATE_NOOP("TurntableRender", ...) where it is written.
QString Translated(const char* source, int n = -1)
{
    // An `n` of -1 is Qt's value for a text without a count; texts with %n need the real number to
    // get their plural form.
    return QCoreApplication::translate("TurntableRender", source, nullptr, n);
}

// "the figure walks round with the spin once every 4.0 s": the sentence for the drift's way.
QString WalksRound(double drift, const QString& seconds)
{
    // A drift of 0 would be worded as "against the spin", so callers deal with a standing figure
    // before they come here.
    return (drift > 0 ? Translated(QT_TRANSLATE_NOOP("TurntableRender",
                                                     "the figure walks round with the spin once every %1 s"))
                      : Translated(QT_TRANSLATE_NOOP("TurntableRender",
                                                     "the figure walks round against the spin once every %1 s")))
        .arg(seconds);
}

} // namespace

QString CameraFigureText(const DiscSettings& s, int frames, double rpm)
{
    const double fps = s.turntable.cameraFps;
    const CameraTiming t = TimeCamera(rpm, fps, frames);
    // Tested before the drift, as a figure that does not animate should not be said to stand or
    // walk.
    if (t.picturesPerFrame == 0)
        return Translated(QT_TRANSLATE_NOOP(
            "TurntableRender", "the disc turns less than half a picture a frame: the figure does not animate"));
    // One picture a frame is the usual case and goes without mention; from 2 on, pictures are
    // skipped and the text says how many the figure moves on.
    const QString moving =
        t.picturesPerFrame > 1
            ? Translated(QT_TRANSLATE_N_NOOP("TurntableRender", "moving on %n picture(s) a frame"), t.picturesPerFrame)
            : QString();
    // Only an exact 0 counts as standing. However small, another drift gets the walking sentence
    // with its angle and time.
    if (t.driftDegrees == 0)
        return moving.isEmpty()
                   ? Translated(QT_TRANSLATE_NOOP("TurntableRender", "the figure animates in place"))
                   : Translated(QT_TRANSLATE_NOOP("TurntableRender", "the figure animates in place, %1")).arg(moving);
    // What the drift is, in brackets: its angle, the pictures passed, the count that would stand.
    QStringList said{
        Translated(QT_TRANSLATE_NOOP("TurntableRender", "%1 degrees a frame")).arg(Fixed(std::abs(t.driftDegrees), 2))};
    if (!moving.isEmpty())
        said << moving;
    // The count before rounding, 60 x fps / rpm: 30 fps at 45 rpm gives 40, which would stand, and
    // 25 fps gives 33.33, for which no whole count does.
    const double exact = ExactTurntableFrames(rpm, fps);
    // Compared with a small margin because 33 1/3 has no exact binary form, and a count that
    // should be 54 may come out a hair beside it.
    said << (std::abs(exact - std::round(exact)) < 1e-6
                 ? Translated(QT_TRANSLATE_NOOP("TurntableRender", "%1 pictures would stand in place"))
                       .arg(std::lround(exact))
                 : Translated(QT_TRANSLATE_NOOP("TurntableRender", "no whole count stands in place: 60 x %1 / %2 = %3"))
                       .arg(QString::number(fps, 'g', 4), RpmText(rpm), Fixed(exact, 2)));
    // Both texts go in with one arg() call, so a percent sign inside the first cannot be taken for
    // the second's place.
    return QStringLiteral("%1 (%2)").arg(WalksRound(t.driftDegrees, Fixed(t.secondsPerWalk, 1)),
                                         said.join(QStringLiteral("; ")));
}

namespace {

QString CameraText(const DiscDesign& design, double trueRpm)
{
    const TurntableSettings& t = design.settings.turntable;
    // Uses the true speed, so a disc that runs fast smears and leans more. A 300 mm disc at 33 1/3
    // rpm and 1/500 s moves its rim 942.5 x 0.556 x 0.002 = 1.0 mm during the exposure.
    const double turnsPerSecond = trueRpm / 60, radius = design.settings.diameterMm / 2;
    const double smearMm = 2 * std::numbers::pi * radius * turnsPerSecond * t.shutterSeconds;
    // The exposure is kept in seconds and shown as 1/T, so 0.002 is printed as 500. It must not be
    // 0 here.
    const QString shutter = QString::number(1 / t.shutterSeconds, 'g', 5), smear = Fixed(smearMm, 1);
    // Without a readout time the whole picture is taken at once, so there is no lean to tell of.
    if (t.rollingShutterMs <= 0)
        return Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the 1/%1 s shutter smears the rim %2 mm"))
            .arg(shutter, smear);
    // The angle the disc turns during the readout: at 33 1/3 rpm and 20 ms, 360 x 0.556 x 0.02 =
    // 4.0 degrees.
    return Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the 1/%1 s shutter smears the rim %2 mm, the %3 ms "
                                                           "readout leans the disc %4 degrees from top to bottom"))
        .arg(shutter, smear, QString::number(t.rollingShutterMs, 'g', 4),
             Fixed(360 * turnsPerSecond * t.rollingShutterMs / 1000, 1));
}

QString StrobeText(const DiscSettings& s, double rpm, double errorPercent)
{
    const int mains = s.turntable.strobeMainsHz;
    // The bars are printed for the nominal speed, while the drift below is taken at the true one.
    // Counting bars at the true speed would hide the very error the ring is there to show.
    const int bars = StrobeBarCount(rpm, mains);
    const double drift = StrobeDriftBarsPerSecond(bars, rpm * (1 + errorPercent / 100), mains);
    // Standing still, drifting with the spin or against it; at the true speed, or at one fast or slow.
    static const char* const atSpeed[] = {
        QT_TRANSLATE_NOOP("TurntableRender", "; the %1 Hz strobe ring has %2 bars and stands still"),
        QT_TRANSLATE_NOOP("TurntableRender",
                          "; the %1 Hz strobe ring has %2 bars and drifts with the spin one bar every %3 s"),
        QT_TRANSLATE_NOOP("TurntableRender",
                          "; the %1 Hz strobe ring has %2 bars and drifts against the spin one bar every %3 s")};
    static const char* const fast[] = {
        QT_TRANSLATE_NOOP("TurntableRender", "; the %1 Hz strobe ring has %2 bars and stands still at %3 % fast"),
        QT_TRANSLATE_NOOP(
            "TurntableRender",
            "; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts with the spin one bar every %4 s"),
        QT_TRANSLATE_NOOP("TurntableRender", "; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts against the "
                                             "spin one bar every %4 s")};
    static const char* const slow[] = {
        QT_TRANSLATE_NOOP("TurntableRender", "; the %1 Hz strobe ring has %2 bars and stands still at %3 % slow"),
        QT_TRANSLATE_NOOP(
            "TurntableRender",
            "; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts with the spin one bar every %4 s"),
        QT_TRANSLATE_NOOP("TurntableRender", "; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts against the "
                                             "spin one bar every %4 s")};
    // The three lists share one order, standing, with the spin, against it, so that a single index
    // picks from any of them. A sentence added to one needs its fellow in the others.
    const char* const* sentences = errorPercent == 0 ? atSpeed : errorPercent > 0 ? fast : slow;
    QString text = Translated(sentences[drift == 0  ? 0
                                        : drift > 0 ? 1
                                                    : 2])
                       .arg(QString::number(mains), QString::number(bars));
    // Must be filled before the seconds: in the fast and slow sentences %3 is the error and the
    // seconds are %4, while at true speed the seconds are %3. The error goes in without its sign,
    // as the words fast and slow carry it.
    if (errorPercent != 0)
        text = text.arg(QString::number(std::abs(errorPercent), 'g', 4));
    // The standing sentences have no place left for a time, and 1 / drift would divide by 0. A
    // drift of 0.25 bars a second is shown as one bar every 4.0 s.
    return drift == 0 ? text : text.arg(Fixed(1 / std::abs(drift), 1));
}

} // namespace

QString SlitsText(const DiscSettings& settings, int frames)
{
    const int slits = SlitCount(settings, frames);
    return slits == 0 ? Translated(QT_TRANSLATE_NOOP("TurntableRender", "no slits"))
                      : Translated(QT_TRANSLATE_N_NOOP("TurntableRender", "%n slit(s)"), slits);
}

QString TurntableSummary(const DiscOptions& o, const DiscDesign& design)
{
    const DiscSettings& s = design.settings;
    const TurntableRequest& r = o.turntable;
    // Nothing is added for a plain disc with slits: one that has no turntable, no camera film and
    // no rings at its rim.
    if (!s.turntable.onTurntable && !s.noSlits && r.camera.isEmpty() && !HasRimRings(s))
        return QString();
    // An error of 0.5 % turns 45 rpm into 45.225.
    const double rpm = TurntableRpm(s), trueRpm = rpm * (1 + r.rpmErrorPercent / 100);
    // On a disc of rings each ring's line says what its figure does.
    const QString fps = QString::number(s.turntable.cameraFps, 'g', 4);
    QString text =
        design.RingCount() == 1
            ? Translated(QT_TRANSLATE_NOOP("TurntableRender", "; at %1 rpm filmed at %2 fps %3"))
                  .arg(RpmText(rpm), fps, CameraFigureText(s, design.FrameCount(), rpm))
            : Translated(QT_TRANSLATE_NOOP("TurntableRender", "; at %1 rpm filmed at %2 fps")).arg(RpmText(rpm), fps);
    // Says again what the figure does, now at the true speed but with the same number of pictures,
    // as the print does not change with the turntable.
    if (r.rpmErrorPercent != 0 && design.RingCount() == 1) {
        const CameraTiming t = TimeCamera(trueRpm, s.turntable.cameraFps, design.FrameCount());
        text += t.driftDegrees == 0
                    ? Translated(QT_TRANSLATE_NOOP("TurntableRender", "; at %1 rpm the figure animates in place"))
                          .arg(RpmText(trueRpm))
                    : Translated(QT_TRANSLATE_NOOP("TurntableRender", "; at %1 rpm %2"))
                          .arg(RpmText(trueRpm), WalksRound(t.driftDegrees, Fixed(t.secondsPerWalk, 1)));
    }
    if (!r.camera.isEmpty() || s.turntable.onTurntable)
        text += CameraText(design, trueRpm);
    // Gets the nominal speed and the error apart, since the number of bars depends on the first
    // alone.
    if (s.turntable.strobeMainsHz != 0)
        text += StrobeText(s, rpm, r.rpmErrorPercent);
    if (s.turntable.syncRing)
        text += Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the sync ring has %1 marks of %2 % of a picture"))
                    .arg(QString::number(design.FrameCount()), QString::number(s.turntable.syncDuty * 100, 'g', 4));
    if (!r.camera.isEmpty()) {
        // Just a plan, worked out for its numbers; the film itself is made in CameraFilmBytes.
        const CameraGifPlan plan = PlanCameraGif(CameraShotFor(s, r.rpmErrorPercent));
        if (plan.step > 1)
            text += Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the camera film shows 1 in %1 frames"))
                        .arg(plan.step);
        // A film that loops needs no remark. One that stops early is told apart by whether a frame
        // is known at which the disc comes back: comesBackFrames is 0 when none was found within
        // MaxComeBackFrames.
        if (!plan.loops && plan.comesBackFrames > 0)
            text +=
                Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the camera film stops after %1 frames (%2 s): the "
                                                                "disc comes back to where it was after %3 frames, "
                                                                "%4 turns, %5 s"))
                    .arg(QString::number(plan.frames), Fixed(plan.seconds, 1), QString::number(plan.comesBackFrames),
                         QString::number(plan.comesBackTurns), Fixed(plan.comesBackSeconds, 1));
        else if (!plan.loops)
            text +=
                Translated(QT_TRANSLATE_NOOP("TurntableRender", "; the camera film stops after %1 frames (%2 s): the "
                                                                "disc does not come back to where it was within %3 "
                                                                "frames"))
                    .arg(QString::number(plan.frames), Fixed(plan.seconds, 1), QString::number(MaxComeBackFrames));
    }
    return text;
}

QString TurntableOutputProblem(const DiscOptions& o, const DiscDesign& design)
{
    // Asks for the slits really made for this number of pictures, so a turntable disc given
    // --slits can still be viewed.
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
    // canonicalFilePath() follows links but is empty for a file that does not exist, so each use
    // tests for that first. Otherwise two files not yet made would count as the same one.
    const auto existing = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    // The absolute paths catch two outputs that are still to be made, and the canonical ones catch
    // an existing file reached by another name. An output not asked for is empty and never
    // clashes.
    const auto same = [&](const QString& other) {
        return !other.isEmpty() && (QFileInfo(camera).absoluteFilePath() == QFileInfo(other).absoluteFilePath() ||
                                    (!existing(camera).isEmpty() && existing(camera) == existing(other)));
    };
    // `inputFiles` has to hold canonical paths, or an input reached through a link would be
    // missed.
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
    // Empty bytes mean that no film was asked for.
    if (o.turntable.camera.isEmpty())
        return QByteArray();
    return CameraGif(design, o.turntable.cameraSide, CameraShotFor(design.settings, o.turntable.rpmErrorPercent));
}
