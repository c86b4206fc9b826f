/*
 * Turns the command line into DiscOptions, with one table behind parsing, --help and the list of
 * names, so a new entry reaches all three. ParseDiscArguments first decides whether a disc is
 * asked for at all, then splits the arguments into rings and parses every group with that table.
 * Handlers judge one value at a time; checks that compare options follow once all are read, and
 * the first error stops the rest. Settings of the design are only queued as overrides, to be
 * applied later over the defaults or a design file's own.
 */
#include "cli/DiscOptions.h"
#include "cli/DiscOptionKinds.h"
#include "cli/DiscOutputName.h"
#include "cli/RingChecks.h"
#include "cli/OptionTable.h"
#include "cli/OptionValues.h"
#include "cli/ScanOptions.h"
#include "cli/TurntableOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <sys/stat.h>

namespace {


// Something to write into rather than a file to replace: /dev/stdout, /dev/full, a pipe.
bool IsDeviceOrPipe(const QString& path)
{
    // stat follows links, so /dev/stdout is judged by where it leads: a terminal or a pipe counts,
    // a redirection to an ordinary file does not. A path that does not exist fails the first test,
    // and info is then not looked at.
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
}

// The table is built at the first call and kept until the program ends, so the reference stays
// valid. The order of the entries is their order in --help.
const QList<DiscEntry>& DiscTable()
{
    using A = DiscArguments;
    // Static, so that the --paper handler can use it without a capture. The handler turns
    // positions into papers, so a change of order here needs the same change there.
    static const QStringList papers = {QStringLiteral("a4"), QStringLiteral("letter"), QStringLiteral("a3")};
    // The disc's own options, with the scan's and the turntable's tables in their places in --help.
    static const QList<DiscEntry> table = [] {
    QList<DiscEntry> t = {
        {QStringLiteral("--frames"), {}, QStringLiteral("N"),
         QT_TRANSLATE_NOOP("RenderHelp", "resample the animation to N pictures (1 to 360; default:\n"
                                         "all that fit, or an evenly spaced 36 or fewer)"),
         [](A& a, const QString& v) {
             // A refused count leaves 0, which ProblemBeforeDecoding also reads as no count given;
             // the refusal itself is what stops the run.
             const auto n = WholeNumber(v, MinDiscFrames, MaxDiscFrames);
             a.options.frames = n.value_or(0);
             return n ? QString() : WholeNumberError(QStringLiteral("--frames"), v, MinDiscFrames, MaxDiscFrames);
         }},
        {QStringLiteral("--range"), {}, QStringLiteral("FIRST-LAST"),
         QT_TRANSLATE_NOOP("RenderHelp", "keep frames FIRST to LAST (counted from 1) before any\nresampling"),
         ReadRange},
        TrimOption(QStringLiteral("--start"),
                   QT_TRANSLATE_NOOP("RenderHelp", "a video's frames from time T on (seconds, or m:ss.ff)"),
                   &TimeTrim::start),
        TrimOption(QStringLiteral("--end"),
                   QT_TRANSLATE_NOOP("RenderHelp", "a video's frames up to time T (seconds, or m:ss.ff)"),
                   &TimeTrim::end),
        {QStringLiteral("--loop"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "keep a video's smoothest loop: within the trim, the cycle\n"
                                         "of 0.5 s or more whose motion carries on over its join most\n"
                                         "smoothly (the summary says where and how well)"),
         [](A& a, const QString&) { a.options.loop = true; return QString(); }},
        {QStringLiteral("--crop"), {}, QStringLiteral("C"),
         QT_TRANSLATE_NOOP("RenderHelp", "keep part of a video's picture, cut before it is scaled:\n"
                                         "auto (a square round what moves), center (the largest\n"
                                         "centred square) or WxH+X+Y in the upright clip's pixels"),
         [](A& a, const QString& v) {
             // Text that is no crop leaves an empty request behind and is refused in the same
             // step.
             const auto crop = ParseCrop(v);
             a.options.crop = crop.value_or(CropRequest{});
             return crop ? QString()
                         : QCoreApplication::translate(
                             "DiscOptions", "--crop %1: give auto, center, or a rectangle WIDTHxHEIGHT+X+Y of at least "
                                            "one pixel, such as 720x720+280+0").arg(v);
         }},
        {QStringLiteral("--slits"), {}, QStringLiteral("S"),
         QT_TRANSLATE_NOOP("RenderHelp", "slit count (default: as many as frames; one more walks\n"
                                         "the figure forward, one fewer backward)"),
         [](A& a, const QString& v) {
             const auto n = WholeNumber(v, 1, MaxDiscFrames);
             if (!n)
                 return WholeNumberError(QStringLiteral("--slits"), v, 1, MaxDiscFrames);
             // Asking for a slit count also clears noSlits, so a --slits given after an option
             // that turned the slits off brings them back. Overrides run in the order given, so an
             // option after it can still turn them off again.
             Override(a, [n = *n](DiscSettings& s) { s.slitCount = n, s.noSlits = false; });
             return QString();
         }},
        LengthOption(QStringLiteral("--diameter"),
                     QT_TRANSLATE_NOOP("RenderHelp", "the disc's diameter (default 180mm); records by name:\n"
                                                     "12in, 10in or 7in (302, 250 or 175 mm)"),
                     MinDiscDiameterMm, true, QStringList{"180mm", "18cm", "7in"},
                     [](DiscSettings& s, double mm) { s.diameterMm = mm; }),
        LengthOption(QStringLiteral("--slit-width"),
                     QT_TRANSLATE_NOOP("RenderHelp", "slit width (default 1.5 % of the diameter)"), 0, false,
                     QStringList{"3mm", "0.3cm", "0.1in"}, [](DiscSettings& s, double mm) { s.slitWidthMm = mm; }),
        LengthOption(QStringLiteral("--slit-length"),
                     QT_TRANSLATE_NOOP("RenderHelp", "slit length from the rim (default 12.5 % of the diameter)"), 0,
                     false,
                     QStringList{"25mm", "2.5cm", "1in"}, [](DiscSettings& s, double mm) { s.slitLengthMm = mm; }),
        LengthOption(QStringLiteral("--hole"), QT_TRANSLATE_NOOP("RenderHelp", "centre hole (default 7mm, a pencil)"), 0,
                     true,
                     QStringList{"7mm", "0.7cm", "0.25in"}, [](DiscSettings& s, double mm) { s.holeMm = mm; }),
        FlagOption(QStringLiteral("--mirror"), QT_TRANSLATE_NOOP("RenderHelp", "flip every picture left to right"),
                   [](DiscSettings& s) { s.mirror = true; }),
        FlagOption(QStringLiteral("--numbers"), QT_TRANSLATE_NOOP("RenderHelp", "frame numbers under the pictures"),
                   [](DiscSettings& s) { s.frameNumbers = true; }),
        FlagOption(QStringLiteral("--guide"), QT_TRANSLATE_NOOP("RenderHelp", "the template's web under the pictures"),
                   [](DiscSettings& s) { s.guideWeb = true; }),
        {QStringLiteral("--as-given"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "pictures go round in the order they are named, not in\n"
                                         "natural order (frame2 before frame10); a folder's stay natural"),
         [](A& a, const QString&) { a.options.asGiven = true; return QString(); }},
        {QStringLiteral("--one-scale"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "several animations at one scale (by default each fills its\npictures)"),
         [](A& a, const QString&) { a.options.oneScale = true; return QString(); }},
    };
    // The ring options come right after --one-scale, before the options that concern the disc as a
    // whole.
    t += RingEntries();
    t += QList<DiscEntry>{
        {QStringLiteral("--blank"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "a blank disc to draw on (no inputs; --frames N, default 12):\n"
                                         "a box per sector in non-photo blue, with the marks"),
         [](A& a, const QString&) { a.options.source = DiscSource::Blank; return QString(); }},
        FlagOption(QStringLiteral("--marks"),
                   QT_TRANSLATE_NOOP("RenderHelp", "registration marks and the settings code round the disc,\n"
                                                   "so that a scan of the printed page comes back (--scan)"),
                   [](DiscSettings& s) { s.registrationMarks = true; }),
    };
    // The scan's handlers work on a DiscOptions, and Within reaches it inside DiscArguments. The
    // lambda must name its reference return type: without it the handlers would fill a copy and
    // the values would be lost.
    t += Within<A>(ScanTable(), [](A& a) -> DiscOptions& { return a.options; });
    t += QList<DiscEntry>{
        {QStringLiteral("--paper"), {}, QStringLiteral("P"),
         QT_TRANSLATE_NOOP("RenderHelp", "a4, letter or a3 for PDF (default a4); larger discs are\n"
                                         "tiled over several pages with overlap and marks"),
         [](A& a, const QString& v) {
             // Positions follow `papers`: 0 is A4, 1 Letter and 2 A3. An unknown name has no
             // position, equals neither 1 nor 2 and so falls to A4, together with the refusal.
             const auto index = ChoiceIndex(v, papers);
             a.options.paper = index == 1 ? Paper::Letter : index == 2 ? Paper::A3 : Paper::A4;
             return index ? QString() : ChoiceError(QStringLiteral("--paper"), v, papers);
         }},
        {QStringLiteral("--dpi"), {}, QStringLiteral("D"), QT_TRANSLATE_NOOP("RenderHelp", "PNG resolution (default 300)"),
         [](A& a, const QString& v) {
             // The range is about the number alone. Whether the disc at this resolution has too
             // many pixels depends on its diameter too, and DiscProblemWithAdvice checks that for
             // PNG.
             const auto dpi = WholeNumber(v, 1, 10000);
             a.options.dpi = dpi.value_or(300);
             return dpi ? QString() : WholeNumberError(QStringLiteral("--dpi"), v, 1, 10000);
         }},
        {QStringLiteral("--rps"), {}, QStringLiteral("X"),
         QT_TRANSLATE_NOOP("RenderHelp", "turns per second for the summary and the view (default 1.5);\n"
                                         "source: the turns that play a GIF, WebP or video at its own speed"),
         [](A& a, const QString& v) {
             // The word is matched exactly, in lower case. It sets only a flag, since the speed
             // has to come from the source and is not known while options are read.
             if (v == u"source") {
                 a.options.rpsFromSource = true;
                 return QString();
             }
             // A number given after "source" takes its place: --rps source --rps 2 ends with the
             // flag off and 2 queued.
             a.options.rpsFromSource = false;
             const auto rps = DecimalInRange(v, MinTurnsPerSecond, MaxTurnsPerSecond);
             if (!rps)
                 return QCoreApplication::translate(
                     "DiscOptions", "--rps %1: give turns per second from %2 to %3, such as 1.5")
                     .arg(v).arg(MinTurnsPerSecond).arg(MaxTurnsPerSecond);
             Override(a, [rps = *rps](DiscSettings& s) { s.turnsPerSecond = rps; });
             return QString();
         }},
    };
    // The turntable's options write both to their own part of the options and to the queue of
    // overrides, so the lambda hands them the two together.
    t += Within<A>(TurntableTable(), [](A& a) { return TurntableArguments{a.options.turntable, a.options.overrides}; });
    // These handlers see only the queue of overrides, so all they can do to the options is change
    // settings of the design. The reference return matters here as it does for the scan's table.
    t += Within<A>(ToyTable(), [](A& a) -> SettingsOverrides& { return a.options.overrides; });
    t += QList<DiscEntry>{
        {QStringLiteral("--view"), {}, QStringLiteral("FILE.gif"),
         QT_TRANSLATE_NOOP("RenderHelp", "also write the simulated view through the slits"),
         [](A& a, const QString& v) {
             a.options.view = v;
             // A device or a pipe (/dev/stdout, /dev/full) takes the GIF whatever its name, as -o does.
             return v.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) || IsDeviceOrPipe(v)
                 ? QString() : QCoreApplication::translate("DiscOptions", "--view %1: name a .gif file").arg(v);
         }},
        {QStringLiteral("--output"), QStringLiteral("-o"), QStringLiteral("FILE"),
         QT_TRANSLATE_NOOP("RenderHelp", "the disc (default: the first input's name, as .pdf)"),
         [](A& a, const QString& v) {
             a.options.output = v;
             return v.isEmpty() ? QCoreApplication::translate("DiscOptions", "--output needs a file name")
                                : QString();
         }},
        {QStringLiteral("--format"), {}, QStringLiteral("F"),
         QT_TRANSLATE_NOOP("RenderHelp", "pdf, svg, png or tessaline (default: from FILE)"),
         [](A& a, const QString& v) { a.format = v; return QString(); }},
        {QStringLiteral("--size"), {}, QStringLiteral("WxH"), {},
         [](A&, const QString&) {
             // Every use is refused. Having an entry means that --size is recognised with its
             // value, and the answer can point to --diameter.
             return QCoreApplication::translate(
                 "DiscOptions", "--size is for the template; give a disc's size with --diameter, such as "
                                "--diameter 180mm");
         }},
    };
    return t;
    }();
    return table;
}

// What the inputs must be for a blank disc or for scans.
QString CheckSource(const DiscArguments& a, const QStringList& arguments)
{
    // The tests run from the source itself to the options that do not go with it, and the first
    // that fails gives the message.
    const DiscOptions& o = a.options;
    // The raw arguments are searched because the source is a single field: once parsed, it can
    // hold only one of the two choices and the clash would no longer show.
    if (arguments.contains(QStringLiteral("--blank")) && arguments.contains(QStringLiteral("--scan")))
        return QCoreApplication::translate(
            "DiscOptions", "--blank makes a disc to print and --scan reads one back: give one of them");
    if (o.source == DiscSource::Blank && !o.inputs.isEmpty())
        return QCoreApplication::translate("DiscOptions", "--blank takes no inputs, but %1 was given").arg(o.inputs[0]);
    // --marks with no inputs gets this far because ParseDiscArguments counts it as asking for a
    // disc, hence the wording.
    if (o.source == DiscSource::Pictures && o.inputs.isEmpty())
        return QCoreApplication::translate(
            "DiscOptions", "--marks goes on a disc: give its animation or pictures, or --blank for a disc "
                           "to draw on");
    // Only --blank is refused with --range here; the tests on --start, --end, --loop and --crop
    // below cover scans as well.
    if (o.source == DiscSource::Blank && !o.range.IsAll())
        return QCoreApplication::translate("DiscOptions", "--range is for animations, not for --blank");
    // A source that is neither Pictures nor Blank is named as --scan in the message, here and in
    // the next two tests. A further kind of source would need its own name in all three.
    if (o.source != DiscSource::Pictures && !o.trim.IsAll())
        return QCoreApplication::translate("DiscOptions", "--start and --end are for videos, not for %1")
            .arg(o.source == DiscSource::Blank ? QStringLiteral("--blank") : QStringLiteral("--scan"));
    if (o.source != DiscSource::Pictures && o.loop)
        return QCoreApplication::translate("DiscOptions", "--loop is for videos, not for %1")
            .arg(o.source == DiscSource::Blank ? QStringLiteral("--blank") : QStringLiteral("--scan"));
    if (o.source != DiscSource::Pictures && !o.crop.IsNone())
        return QCoreApplication::translate("DiscOptions", "--crop is for videos, not for %1")
            .arg(o.source == DiscSource::Blank ? QStringLiteral("--blank") : QStringLiteral("--scan"));
    if (!o.range.IsAll() && !o.trim.IsAll())
        return QCoreApplication::translate(
            "DiscOptions", "--range counts frames and --start and --end count seconds: give one or the other");
    // A negative end means that none was given, as ClockSeconds reads no negative times. Equal
    // times are refused too: --start 5 --end 5 would keep nothing.
    if (o.trim.end >= 0 && o.trim.end <= o.trim.start)
        return QCoreApplication::translate("DiscOptions", "--end must come after --start");
    return ScanSourceProblem(o);
}


// The options among `arguments` by their long names, their values skipped.
QStringList NamedOptions(const QStringList& arguments, const QStringList& valueOptions)
{
    QStringList named;
    // Everything after "--" is an input, even if it looks like an option, so the search stops
    // there.
    for (qsizetype i = 0; i < arguments.size() && arguments[i] != u"--"; ++i) {
        // "--frames=12" is cut to "--frames", and -o is recorded under its long name, so callers
        // need to look for one spelling only.
        const QString name = arguments[i] == u"-o" ? QStringLiteral("--output") : arguments[i].section(u'=', 0, 0);
        if (!name.startsWith(QStringLiteral("--")))
            continue;
        named << name;
        // The whole argument is looked up, not the shortened name. "--frames" is found, and the
        // value after it is skipped; "--frames=12" is not found, as it carries its value already
        // and the next argument must still be looked at.
        if (valueOptions.contains(arguments[i]))
            ++i;
    }
    return named;
}

} // namespace



// The options come back even when there is an error, filled only as far as reading got, so a
// caller has to look at `error` before using them. A line that asks for no disc, or for help or
// the version, gives an empty result.
ParsedDiscArguments ParseDiscArguments(const QStringList& arguments)
{
    ParsedDiscArguments parsed;
    // Inputs are the arguments that are neither options nor their values.
    const QStringList valueOptions = NamesTakingValues(DiscTable());
    // This pass only settles whether a disc is wanted; nothing is read or refused until that is
    // known.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == u"--") {
            // "--" by itself names no input, so it asks for a disc only when something follows it.
            parsed.isDisc = parsed.isDisc || i + 1 < arguments.size();
            break;
        }
        if (arg == u"--blank" || arg == u"--scan" || arg == u"--marks")
            parsed.isDisc = true; // with no inputs, or none yet: the disc's checks say what is missing
        // The value is stepped over so that it is not taken for an input: in "--paper a4" the a4
        // is no file. A lone "-" does not count as an input either.
        if (valueOptions.contains(arg))
            ++i;
        else if (!arg.startsWith(u'-') && !arg.isEmpty())
            parsed.isDisc = true;
    }
    // Help and version come before any disc: even with inputs on the line, no option is read and
    // no mistake in one is reported.
    if (!parsed.isDisc || arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")) ||
        arguments.contains(QStringLiteral("--version")))
        return {};
    DiscArguments read;
    // Splitting comes before parsing, so that each ring's options can be read apart from the
    // others'. DiscOptionNames gives long names only, so the short -o is added by hand.
    const RingGroups groups = SplitRingGroups(arguments, valueOptions, DiscOptionNames() << QStringLiteral("-o"));
    parsed.error = groups.error;
    if (parsed.error.isEmpty())
        parsed.error = ParseOptions(groups.first, DiscTable(), read, &read.options.inputs);
    // The count and the names are recorded before RingsRequestProblem runs, as it sees nothing but
    // these options.
    read.options.ringGroups = groups.count;
    // The names come from the first group only, the one that holds the disc's own options.
    read.options.named = NamedOptions(groups.first, valueOptions);
    for (const QStringList& group : groups.inner) {
        if (!parsed.error.isEmpty())
            break;
        // A fresh DiscArguments for each group keeps one ring's --frames or --crop from carrying
        // over to the next. Only what FirstRing takes from it is kept; the rest of what the group
        // set is dropped with it.
        DiscArguments ring;
        parsed.error = ParseOptions(group, DiscTable(), ring, &ring.options.inputs);
        read.options.innerRings << ring.options.FirstRing();
    }
    // From here on each check runs only while there is no error, so the first problem found is the
    // one reported, and later steps can rely on earlier ones having passed.
    if (parsed.error.isEmpty())
        parsed.error = RingsRequestProblem(read.options);
    // Only the part before "--" is passed on, so a file named --scan after it is not taken for the
    // option. Without a "--" indexOf gives -1, and mid(0, -1) returns the whole list.
    if (parsed.error.isEmpty())
        parsed.error = CheckSource(read, arguments.mid(0, arguments.indexOf(QStringLiteral("--"))));
    // The format waits until now because --format and --output may come in either order, and
    // without --format it depends on the file name.
    if (parsed.error.isEmpty())
        parsed.error = SettleFormat(read.options, read.format);
    // With --drift the figure is meant to walk, so the number of pictures is not held to the
    // turntable's own count here. At 10 pictures a second and 30 turns a minute that count is 60 x
    // 10 / 30 = 20.
    if (parsed.error.isEmpty() && !read.options.drift)
        parsed.error = TurntableFramesProblem(read.options.turntable, read.options.frames);
    // The rings' counts are settled last, on options that have passed every check above.
    if (parsed.error.isEmpty())
        parsed.error = SettleRingCounts(read.options);
    parsed.options = read.options;
    return parsed;
}

QString DiscOptionsHelp()
{
    return OptionsHelp(DiscTable());
}

// Long names only, in the order of the table. ParseDiscArguments adds -o itself where it needs the
// short spelling as well.
QStringList DiscOptionNames()
{
    QStringList names;
    for (const auto& entry : DiscTable())
        names << entry.name;
    return names;
}
