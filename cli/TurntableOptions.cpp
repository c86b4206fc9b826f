/*
 * Reads the record player options and works out how many pictures such a disc needs. Each table
 * row turns its text into a value and returns an empty string, or returns a one-line error. What
 * belongs to the design is queued in `overrides` as functions to run later on a DiscSettings; the
 * speed, the camera rate and the film's own options are kept in the TurntableRequest. Once the
 * options are read, TurntableFrames and TurntableFramesProblem work from that request, without
 * needing a design.
 */
#include "cli/TurntableOptions.h"
#include "cli/OptionValues.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace {

// Added at the end, so when the list is run from its start, the later of two values for one
// setting wins.
void Add(SettingsOverrides& overrides, std::function<void(DiscSettings&)> apply)
{
    overrides.push_back(std::move(apply));
}

QString ReadTurntableSpeed(const QString& value, TurntableRequest& request, SettingsOverrides& overrides)
{
    // The text must match exactly: "33", "33.3" and "33 1/3" all give the one speed Rpm33, while
    // "45.0" matches nothing and is refused through the 0.
    const double rpm = value == u"33" || value == u"33.3" || value == u"33 1/3" ? Rpm33
                       : value == u"45"                                        ? Rpm45
                       : value == u"78"                                        ? Rpm78
                                                                               : 0;
    if (rpm == 0)
        return QCoreApplication::translate(
            "TurntableOptions", "--turntable %1: give 33 (for 33 1/3), 45 or 78").arg(value);
    // Kept here as well because the queued functions cannot be asked for a value, and the frame
    // count needs the speed.
    request.rpm = rpm;
    // First of all, so that --slits, --hole and the rest given with it win.
    overrides.insert(overrides.begin(), [rpm](DiscSettings& s) {
        s.turntable.onTurntable = true;
        // A start value rather than a ban: a later override may give the disc slits again.
        s.noSlits = true;
        s.holeMm = SpindleHoleMm;
        // From turns a minute to turns a second: 45 rpm is 0.75.
        s.turnsPerSecond = rpm / 60;
    });
    return QString();
}

QString ReadCameraFps(const QString& value, TurntableRequest& request, SettingsOverrides& overrides)
{
    const auto fps = DecimalInRange(value, MinCameraFps, MaxCameraFps);
    if (!fps)
        return QCoreApplication::translate(
            "TurntableOptions", "--fps %1: give frames (or flashes) a second from %2 to %3, such as 30")
            .arg(value).arg(MinCameraFps).arg(MaxCameraFps);
    // Stored twice on purpose: the picture count is worked out from the request, and the camera's
    // timing reads the design's cameraFps. Changing one without the other would describe a disc
    // made for another rate.
    request.fps = *fps;
    Add(overrides, [fps = *fps](DiscSettings& s) { s.turntable.cameraFps = fps; });
    return QString();
}

QString ReadShutter(const QString& value, SettingsOverrides& overrides)
{
    // Takes "1/500" and "1/12.5" but no sign, space or bare "1/". Text of another form is read as
    // plain seconds.
    static const QRegularExpression fraction(QStringLiteral("^1/([0-9]+(\\.[0-9]*)?)$"));
    const QRegularExpressionMatch match = fraction.match(value);
    // The fraction's result has not been held to any range yet, unlike the plain number's, so the
    // test below must stay for both.
    const std::optional<double> seconds = match.hasMatch()
        ? std::optional(1 / match.captured(1).toDouble())
        : DecimalInRange(value, MinShutterSeconds, MaxShutterSeconds);
    // "1/500" gives 0.002 and passes. "1/0" gives infinity and "1/0.5" gives 2 seconds, and both
    // are refused here.
    if (!seconds || !std::isfinite(*seconds) || *seconds < MinShutterSeconds || *seconds > MaxShutterSeconds)
        return QCoreApplication::translate("TurntableOptions", "--shutter %1: give the exposure as 1/T or in seconds, "
                                                               "from 1/100000 to 1, such as 1/500")
            .arg(value);
    Add(overrides, [seconds = *seconds](DiscSettings& s) { s.turntable.shutterSeconds = seconds; });
    return QString();
}

// A percentage option that sets one turntable setting as a fraction.
QString ReadPercent(const QString& value, double low, double high, const QString& error,
                    SettingsOverrides& overrides, double TurntableSettings::*setting)
{
    // `error` arrives translated with its %1 still open, and the refused text is filled in here.
    const auto percent = DecimalInRange(value, low, high);
    if (!percent)
        return error.arg(value);
    // The percentage is stored as a fraction, 10 as 0.1. The pointer to a member says which
    // setting to change, so one reader serves both the duty and the phase.
    Add(overrides, [fraction = *percent / 100, setting](DiscSettings& s) { s.turntable.*setting = fraction; });
    return QString();
}

} // namespace

const QList<OptionEntry<TurntableArguments>>& TurntableTable()
{
    using A = TurntableArguments;
    // Built once and shared, so the rows hold nothing from a run: each function gets its arguments
    // by reference when called. QT_TRANSLATE_NOOP only marks the help text for translation and
    // leaves the English source in the row.
    static const QList<OptionEntry<A>> table = {
        {QStringLiteral("--turntable"), {}, QStringLiteral("RPM"),
         QT_TRANSLATE_NOOP("RenderHelp", "a record-player disc at 33 (33 1/3), 45 or 78 rpm: no slits\n"
                                         "(unless --slits), 60 x FPS / RPM pictures (unless --frames),\n"
                                         "a 7.24 mm spindle hole (unless --hole)"),
         [](A& a, const QString& v) { return ReadTurntableSpeed(v, a.request, a.overrides); }},
        {QStringLiteral("--fps"), {}, QStringLiteral("F"),
         QT_TRANSLATE_NOOP("RenderHelp", "camera frames (or strobe flashes) a second (default 30)"),
         [](A& a, const QString& v) { return ReadCameraFps(v, a.request, a.overrides); }},
        {QStringLiteral("--shutter"), {}, QStringLiteral("1/T"),
         QT_TRANSLATE_NOOP("RenderHelp", "the camera's exposure, 1/T or seconds (default 1/500)"),
         [](A& a, const QString& v) { return ReadShutter(v, a.overrides); }},
        {QStringLiteral("--rolling-shutter"), {}, QStringLiteral("MS"),
         QT_TRANSLATE_NOOP(
             "RenderHelp", "the sensor's readout time in ms (default 20, as phones;\n0: a global shutter)"),
         [](A& a, const QString& v) {
             // 0 is a real value here, a global shutter, so the test below asks whether there is a
             // value and not whether it is above 0.
             const auto ms = DecimalInRange(v, 0, MaxRollingShutterMs);
             if (!ms)
                 return QCoreApplication::translate(
                     "TurntableOptions", "--rolling-shutter %1: give the readout time in ms from 0 (a global shutter) "
                                         "to %2, such as 20").arg(v).arg(MaxRollingShutterMs);
             Add(a.overrides, [ms = *ms](DiscSettings& s) { s.turntable.rollingShutterMs = ms; });
             return QString();
         }},
        {QStringLiteral("--strobe"), {}, QStringLiteral("HZ"),
         QT_TRANSLATE_NOOP("RenderHelp", "a speed-check ring of bars at the rim that stands still\n"
                                         "under 50 or 60 Hz mains light at the disc's speed"),
         [](A& a, const QString& v) {
             // With just these two texts let through, toInt() below cannot fail.
             if (v != u"50" && v != u"60")
                 return QCoreApplication::translate(
                     "TurntableOptions", "--strobe %1: give the mains frequency, 50 or 60").arg(v);
             Add(a.overrides, [hz = v.toInt()](DiscSettings& s) { s.turntable.strobeMainsHz = hz; });
             return QString();
         }},
        {QStringLiteral("--sync-ring"), {}, {},
         QT_TRANSLATE_NOOP(
             "RenderHelp", "one mark per picture at the rim, for a photo sensor that\nfires a strobe light"),
         [](A& a, const QString&) {
             Add(a.overrides, [](DiscSettings& s) { s.turntable.syncRing = true; });
             return QString();
         }},
        {QStringLiteral("--sync-duty"), {}, QStringLiteral("PERCENT"),
         QT_TRANSLATE_NOOP("RenderHelp", "a sync mark's share of a picture's angle (default 10)"),
         [](A& a, const QString& v) {
             // The ends leave out 0 and 100 %, so a mark neither vanishes nor fills its picture's
             // whole angle and runs into the next.
             return ReadPercent(v, 0.1, 99.9,
                                QCoreApplication::translate(
                                    "TurntableOptions", "--sync-duty %1: give the mark's share of a picture's angle in %, "
                                                        "from 0.1 to 99.9, such as 10"),
                                a.overrides, &TurntableSettings::syncDuty);
         }},
        {QStringLiteral("--sync-phase"), {}, QStringLiteral("PERCENT"),
         QT_TRANSLATE_NOOP("RenderHelp", "where a sync mark starts, in % of a picture's angle\n"
                                         "counter-clockwise from the picture's centre (default 0)"),
         [](A& a, const QString& v) {
             // Unlike the duty, both ends are allowed: 0 starts the mark at the picture's centre,
             // and 100 one whole picture further on.
             return ReadPercent(v, 0, 100,
                                QCoreApplication::translate(
                                    "TurntableOptions", "--sync-phase %1: give where the mark starts, in % of a picture's "
                                                        "angle past its centre, from 0 to 100, such as 0"),
                                a.overrides, &TurntableSettings::syncPhase);
         }},
        {QStringLiteral("--rpm-error"), {}, QStringLiteral("PERCENT"),
         QT_TRANSLATE_NOOP("RenderHelp", "the turntable runs this much fast (below 0: slow), for\n"
                                         "trying: the camera film and the summary"),
         [](A& a, const QString& v) {
             // With these limits the true speed stays between half and one and a half times the
             // nominal one, so it can be neither 0 nor backwards.
             const auto percent = DecimalInRange(v, -50, 50);
             // Goes to the request and not to the design: the printed disc stays the same, and
             // just the film and the summary change. A refused value leaves 0 beside the error.
             a.request.rpmErrorPercent = percent.value_or(0);
             return percent ? QString()
                            : QCoreApplication::translate(
                                "TurntableOptions", "--rpm-error %1: give how far the turntable runs fast (or slow, below "
                                                    "0) in %, from -50 to 50, such as 0.5").arg(v);
         }},
        {QStringLiteral("--camera"), {}, QStringLiteral("FILE.gif"),
         QT_TRANSLATE_NOOP("RenderHelp", "also write what the camera films of the disc spinning,\n"
                                         "seen from above, in true time"),
         [](A& a, const QString& v) {
             // Stored even when the name is refused; the returned message, not an empty `camera`,
             // is what tells of the failure.
             a.request.camera = v;
             return v.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)
                 ? QString() : QCoreApplication::translate("TurntableOptions", "--camera %1: name a .gif file").arg(v);
         }},
        {QStringLiteral("--camera-size"), {}, QStringLiteral("PX"),
         QT_TRANSLATE_NOOP("RenderHelp", "the camera film's side in pixels (default 600)"),
         [](A& a, const QString& v) {
             const auto side = WholeNumber(v, 16, 2000);
             // 600 repeats the default in TurntableRequest, and the two should be changed
             // together.
             a.request.cameraSide = side.value_or(600);
             return side ? QString() : WholeNumberError(QStringLiteral("--camera-size"), v, 16, 2000);
         }},
    };
    return table;
}

std::optional<double> DiameterInMm(const QString& value)
{
    // Record names are tried before lengths because they differ: a 12in record is 302 mm, while
    // twelve inches by measure are 304.8 mm.
    if (const auto record = RecordDiameterMm(value))
        return record;
    return LengthInMm(value);
}

int TurntableFrames(const TurntableRequest& request, int framesGiven)
{
    // A count from --frames wins over the turntable's. Without a turntable the count goes back as
    // it came, so a 0 stays "not given" for the caller.
    if (request.rpm == 0 || framesGiven > 0)
        return framesGiven;
    // An fps of 0 stands for the design's default. At 30 fps, 45 rpm gives 60 x 30 / 45 = 40
    // pictures, and 78 rpm gives 23.08, so 23.
    return TurntableFrameCount(request.rpm, request.fps > 0 ? request.fps : TurntableSettings().cameraFps);
}

QString TurntableFramesProblem(const TurntableRequest& request, int framesGiven)
{
    // The same test as in TurntableFrames, so a problem is reported just when the count would come
    // from the speed.
    if (request.rpm == 0 || framesGiven > 0)
        return QString();
    const double fps = request.fps > 0 ? request.fps : TurntableSettings().cameraFps;
    // The designer's words, with what to do about it here.
    const QString problem = TurntablePicturesProblem(request.rpm, fps);
    if (problem.isEmpty())
        return problem;
    // The sentence goes on after a colon, so its full stop has to go first.
    const QString sentence = problem.endsWith(u'.') ? problem.chopped(1) : problem;
    return QCoreApplication::translate("TurntableOptions", "%1: give a lower --fps or --frames N").arg(sentence);
}
