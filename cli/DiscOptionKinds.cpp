/*
 * Builds option entries whose handlers check the text of a value and then either store the result
 * in DiscArguments or return the refusal to show; an empty string means the value was taken. What
 * belongs to DiscSettings is not applied here but queued through Override, and GivenSettings runs
 * the queue later over the defaults or a design file's settings. Ranges, times and ring sizes go
 * straight into the options instead. Checks that need two options at once are left to
 * ParseDiscArguments, since options may come in any order.
 */
#include "cli/DiscOptionKinds.h"
#include "cli/OptionValues.h"
#include "cli/TurntableOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

// The queue keeps the order of the command line and GivenSettings runs it from the front, so when
// two options set the same field the later one wins.
void Override(DiscArguments& a, std::function<void(DiscSettings&)> apply)
{
    a.options.overrides.push_back(std::move(apply));
}

// The handler copies what it needs, because it runs long after this call has returned. The refusal
// reads examples[0] to examples[2], so the list must hold three.
DiscEntry LengthOption(const QString& name, const QString& help, double low, bool from, const QStringList& examples,
                      void (*apply)(DiscSettings&, double))
{
    return {name, {}, QStringLiteral("L"), help, [=](DiscArguments& a, const QString& value) {
                // Records go by their names too: 12in is 302 mm, as they are measured.
                const auto mm = name == u"--diameter" ? DiameterInMm(value) : LengthInMm(value);
                // An unreadable length is caught first, so *mm is read only when there is one.
                // With low at 0, --hole (from is true) takes 0mm while --slit-width (from is
                // false) refuses it; the upper limit itself is allowed for both.
                if (!mm || (from ? *mm < low : *mm <= low) || *mm > MaxDiscDiameterMm)
                    return (from ? QCoreApplication::translate(
                                       "DiscOptionKinds", "%1 %2: give a length from %3 mm to %4 mm, such as %5, %6 or %7")
                                 : QCoreApplication::translate(
                                       "DiscOptionKinds", "%1 %2: give a length above %3 mm to %4 mm, such as %5, %6 or %7"))
                        .arg(name, value, QString::number(low), QString::number(MaxDiscDiameterMm), examples[0],
                             examples[1], examples[2]);
                // The number is unwrapped and copied now, so the queued function depends on
                // neither the text nor this handler.
                Override(a, [apply, mm = *mm](DiscSettings& s) { apply(s, mm); });
                return QString();
            }};
}

// A flag can only queue its change; its value is ignored and there is nothing to refuse.
DiscEntry FlagOption(const QString& name, const QString& help, void (*apply)(DiscSettings&))
{
    return {name, {}, {}, help, [apply](DiscArguments& a, const QString&) {
                Override(a, apply);
                return QString();
            }};
}

QString ReadRange(DiscArguments& a, const QString& value)
{
    // Nine digits at most keep both numbers within an int: 999999999 is below 2147483647.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})-([0-9]{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    // Without a match both captures are empty and read as 0, which the test below refuses anyway.
    // "1-24" gives 1 and 24, "5-5" keeps a single frame, and "0-3" and "9-4" are refused. The
    // clip's real length is not known here.
    const int first = match.captured(1).toInt(), last = match.captured(2).toInt();
    if (!match.hasMatch() || first < 1 || last < first)
        return QCoreApplication::translate(
            "DiscOptionKinds", "--range %1: give the first and last frame to keep, counted from 1, such as 1-24")
            .arg(value);
    a.options.range = FrameRange{first, last};
    return QString();
}

namespace {

// "2.5" seconds, or "1:02.30" as minutes and seconds.
std::optional<double> ClockSeconds(const QString& text)
{
    // Minutes are optional, and the seconds may be "2", "2.", "2.5" or ".5". No sign is accepted,
    // so a time that was read is never negative.
    static const QRegularExpression pattern(QStringLiteral("^(?:([0-9]{1,4}):)?([0-9]{1,6}(?:\\.[0-9]{0,6})?|\\.[0-9]{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double seconds = match.captured(2).toDouble();
    // Seconds stop short of 60 only when minutes are given: "1:75" is refused, while "75" alone is
    // 75 seconds.
    if (match.capturedLength(1) > 0 && seconds >= 60)
        return std::nullopt;
    // "1:02.30" becomes 1 * 60 + 2.3 = 62.3; without minutes the empty capture counts as 0.
    return match.captured(1).toInt() * 60 + seconds;
}

} // namespace

// The member pointer says which end of the trim to fill, so --start and --end share one reader.
DiscEntry TrimOption(const QString& name, const QString& help, double TimeTrim::*field)
{
    return {name, {}, QStringLiteral("T"), help, [=](DiscArguments& a, const QString& value) {
                const auto seconds = ClockSeconds(value);
                if (!seconds)
                    return QCoreApplication::translate(
                        "DiscOptionKinds", "%1 %2: give a time in the video as seconds or minutes:seconds, such as "
                                           "2.5 or 1:02.30").arg(name, value);
                // Whether the end lies after the start is checked in CheckSource, once both may
                // have been read.
                a.options.trim.*field = *seconds;
                return QString();
            }};
}

namespace {

// A ring's place in millimetres: --radius or --picture-height.
DiscEntry RingLengthOption(const QString& name, const QString& help, double RingSize::*field)
{
    return {name, {}, QStringLiteral("L"), help, [=](DiscArguments& a, const QString& value) {
                const auto mm = LengthInMm(value);
                // Half the largest diameter is the largest radius, and no ring can reach further
                // from the centre or be taller than that.
                if (!mm || *mm <= 0 || *mm > MaxDiscDiameterMm / 2)
                    return QCoreApplication::translate(
                        "DiscOptionKinds", "%1 %2: give a length above 0 mm to %3 mm, such as 60mm or 6cm")
                        .arg(name, value).arg(MaxDiscDiameterMm / 2);
                a.options.ringSize.*field = *mm;
                return QString();
            }};
}

} // namespace

QList<DiscEntry> RingEntries()
{
    using A = DiscArguments;
    // The handler of --ring stores nothing: ParseDiscArguments has the arguments split into groups
    // before it parses them, and each group fills a DiscArguments of its own.
    return {
        {QStringLiteral("--ring"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "starts a ring of pictures, outermost first: its inputs\n"
                                         "and its own options follow it (--frames, --range, --start,\n"
                                         "--end, --loop, --crop, --as-given, --one-scale, --radius,\n"
                                         "--picture-height, --drift); the disc's options come first"),
         [](A&, const QString&) { return QString(); }},
        RingLengthOption(QStringLiteral("--radius"),
                         QT_TRANSLATE_NOOP(
                             "RenderHelp", "the ring's pictures reach out to L from the centre (default:\n"
                                           "just inside the slits, or the ring outside it)"),
                         &RingSize::outerRadiusMm),
        RingLengthOption(QStringLiteral("--picture-height"),
                         QT_TRANSLATE_NOOP("RenderHelp", "the ring's pictures are L tall (default: an even share of\n"
                                                         "the room left)"),
                         &RingSize::pictureHeightMm),
        {QStringLiteral("--drift"), {}, QStringLiteral("D"),
         QT_TRANSLATE_NOOP("RenderHelp", "D pictures more than stand in place (fewer below 0): the\n"
                                         "slit count, or on a turntable the rate's 60 x FPS / RPM;\n"
                                         "the figure walks on purpose"),
         [](A& a, const QString& v) {
             // A value that cannot be read leaves the field unset, which is what the next line
             // tests. ParseDiscArguments looks at the same field to see whether a drift was asked
             // for.
             a.options.drift = SignedPictures(v);
             return a.options.drift ? QString()
                                    : QCoreApplication::translate(
                                          "DiscOptionKinds", "--drift %1: give a whole number of pictures, such as 1 or -1")
                                          .arg(v);
         }},
    };
}

