#include "cli/DiscOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

const QStringList ValueOptions = {"--frames", "--range", "--slits", "--slit-width", "--slit-length", "--hole",
                                  "--diameter", "--paper", "--dpi", "--rps", "--view", "--output",
                                  "-o", "--format", "--size"};

std::optional<DiscFormat> DiscFormatNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"pdf")
        return DiscFormat::Pdf;
    if (n == u"svg")
        return DiscFormat::Svg;
    if (n == u"png")
        return DiscFormat::Png;
    if (n == u"tessaline")
        return DiscFormat::Design;
    return std::nullopt;
}

std::optional<int> Whole(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || text.startsWith(u'+') || value < low || value > high)
        return std::nullopt;
    return value;
}

// Named after the input: "ball.gif" gives "ball.pdf", the folder "frames/"
// (or ".", or "frames/.") gives "frames.pdf", in the working folder.
QString DefaultOutputName(const QString& input)
{
    const QFileInfo info(input);
    const QString base = info.isDir() ? QFileInfo(QDir::cleanPath(info.absoluteFilePath())).fileName()
                                      : info.completeBaseName();
    return (base.isEmpty() ? QStringLiteral("disc") : base) + QStringLiteral(".pdf");
}

struct DiscParser {
    const QStringList& args;
    ParsedDiscArguments result;
    QString format;

    bool Fail(const QString& error)
    {
        result.error = error;
        return false;
    }

    // A length option in millimetres from `low` to `high`; `from` says whether
    // `low` itself is allowed. `examples` are valid values.
    bool Length(const QString& name, const QString& value, double low, bool from, double high,
                const QString& examples, std::function<void(DiscSettings&, double)> apply)
    {
        const auto mm = LengthInMm(value);
        if (!mm || (from ? *mm < low : *mm <= low) || *mm > high)
            return Fail(QStringLiteral("%1 %2: give a length %3 %4 mm to %5 mm, such as %6")
                            .arg(name, value, from ? QStringLiteral("from") : QStringLiteral("above"))
                            .arg(low).arg(high).arg(examples));
        result.options.overrides.push_back([apply, mm = *mm](DiscSettings& s) { apply(s, mm); });
        return true;
    }

    bool Option(const QString& name, const QString& value);
    bool Parse();
};

bool DiscParser::Option(const QString& name, const QString& value)
{
    DiscOptions& o = result.options;
    if (name == u"--size")
        return Fail(QStringLiteral("--size is for the template; give a disc's size with --diameter, such as "
                                   "--diameter 180mm"));
    if (name == u"--frames" || name == u"--slits") {
        const auto n = Whole(value, 1, MaxDiscFrames);
        if (!n)
            return Fail(QStringLiteral("%1 %2: give a whole number from 1 to %3").arg(name, value).arg(MaxDiscFrames));
        if (name == u"--frames")
            o.frames = *n;
        else
            o.overrides.push_back([n = *n](DiscSettings& s) { s.slitCount = n; });
        return true;
    }
    if (name == u"--range") {
        static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,9})-([0-9]{1,9})$"));
        const QRegularExpressionMatch match = pattern.match(value);
        const int first = match.captured(1).toInt(), last = match.captured(2).toInt();
        if (!match.hasMatch() || first < 1 || last < first)
            return Fail(QStringLiteral("--range %1: give the first and last frame to keep, counted from 1, "
                                       "such as 1-24").arg(value));
        o.range = FrameRange{first, last};
        return true;
    }
    if (name == u"--diameter")
        return Length(name, value, MinDiscDiameterMm, true, MaxDiscDiameterMm, QStringLiteral("180mm, 18cm or 7in"),
                      [](DiscSettings& s, double mm) { s.diameterMm = mm; });
    if (name == u"--slit-width")
        return Length(name, value, 0, false, MaxDiscDiameterMm, QStringLiteral("3mm, 0.3cm or 0.1in"),
                      [](DiscSettings& s, double mm) { s.slitWidthMm = mm; });
    if (name == u"--slit-length")
        return Length(name, value, 0, false, MaxDiscDiameterMm, QStringLiteral("25mm, 2.5cm or 1in"),
                      [](DiscSettings& s, double mm) { s.slitLengthMm = mm; });
    if (name == u"--hole")
        return Length(name, value, 0, true, MaxDiscDiameterMm, QStringLiteral("7mm, 0.7cm or 0.25in"),
                      [](DiscSettings& s, double mm) { s.holeMm = mm; });
    if (name == u"--rps") {
        bool ok = false;
        const double rps = value.toDouble(&ok);
        if (!ok || !std::isfinite(rps) || rps <= 0 || rps > MaxTurnsPerSecond)
            return Fail(QStringLiteral("--rps %1: give turns per second above 0 and at most %2, such as 1.5")
                            .arg(value).arg(MaxTurnsPerSecond));
        o.overrides.push_back([rps](DiscSettings& s) { s.turnsPerSecond = rps; });
        return true;
    }
    if (name == u"--paper") {
        const QString p = value.toLower();
        if (p == u"a4")
            o.paper = Paper::A4;
        else if (p == u"letter")
            o.paper = Paper::Letter;
        else if (p == u"a3")
            o.paper = Paper::A3;
        else
            return Fail(QStringLiteral("--paper %1: give a4, letter or a3").arg(value));
        return true;
    }
    if (name == u"--dpi") {
        const auto dpi = Whole(value, 1, 10000);
        if (!dpi)
            return Fail(QStringLiteral("--dpi %1: give a whole number from 1 to 10000").arg(value));
        o.dpi = *dpi;
        return true;
    }
    if (name == u"--view") {
        if (!value.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
            return Fail(QStringLiteral("--view %1: name a .gif file").arg(value));
        o.view = value;
        return true;
    }
    if (name == u"--output" || name == u"-o") {
        if (value.isEmpty())
            return Fail(QStringLiteral("--output needs a file name"));
        o.output = value;
        return true;
    }
    format = value; // --format
    return true;
}

bool DiscParser::Parse()
{
    DiscOptions& o = result.options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString arg = args[i];
        const QString name = arg.section(u'=', 0, 0);
        if (arg == u"--mirror")
            o.overrides.push_back([](DiscSettings& s) { s.mirror = true; });
        else if (arg == u"--numbers")
            o.overrides.push_back([](DiscSettings& s) { s.frameNumbers = true; });
        else if (arg == u"--guide")
            o.overrides.push_back([](DiscSettings& s) { s.guideWeb = true; });
        else if (ValueOptions.contains(name) && (arg == name || name != u"-o")) {
            QString value;
            if (arg.contains(u'=') && name != u"-o")
                value = arg.section(u'=', 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return Fail(QStringLiteral("%1 needs a value").arg(name));
            if (!Option(name, value))
                return false;
        } else if (arg.startsWith(u'-') && arg != u"-")
            return Fail(QStringLiteral("unknown argument '%1' (see --help)").arg(arg));
        else
            o.inputs << arg;
    }
    if (o.output.isEmpty())
        o.output = DefaultOutputName(o.inputs[0]);
    const QString extension = o.output.contains(u'.') ? o.output.section(u'.', -1) : QString();
    const auto named = DiscFormatNamed(extension);
    if (!format.isEmpty()) {
        const auto asked = DiscFormatNamed(format);
        if (!asked)
            return Fail(QStringLiteral("--format %1: give pdf, svg, png or tessaline for a disc").arg(format));
        if (named && *named != *asked)
            return Fail(QStringLiteral("--output %1 names a .%2 file, but --format asks for %3")
                            .arg(o.output, extension, format.toLower()));
        o.format = *asked;
    } else if (named) {
        o.format = *named;
    } else {
        return Fail(QStringLiteral("--output %1: name a .pdf, .svg, .png or .tessaline file, or give --format")
                        .arg(o.output));
    }
    return true;
}

} // namespace

std::optional<double> LengthInMm(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(mm|cm|in)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    return unit == u"in" ? number * 25.4 : unit == u"cm" ? number * 10 : number;
}

ParsedDiscArguments ParseDiscArguments(const QStringList& arguments)
{
    ParsedDiscArguments parsed;
    // Inputs are the arguments that are neither options nor their values.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (ValueOptions.contains(arg))
            ++i;
        else if (!arg.startsWith(u'-') && !arg.isEmpty())
            parsed.isDisc = true;
    }
    if (!parsed.isDisc || arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")) ||
        arguments.contains(QStringLiteral("--version")))
        return {};
    DiscParser parser{arguments, parsed, {}};
    parser.Parse();
    return parser.result;
}
