/*
 * Reads the template's command line in two stages and gives back options ready to draw, or an
 * error in one line. ParseOptions first runs each argument through the table, which checks simple
 * values at once and keeps the size, diameter and format as text. Parser::Finish then works those
 * out together, since they depend on the resolution, the frame count, the output name and each
 * other. The same table supplies the help text and the list of names.
 */
#include "cli/RenderOptions.h"
#include "cli/OptionTable.h"
#include "cli/OptionValues.h"
#include "platform/PdfCanvas.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// Reads both --format values and file extensions, case aside, so "PNG" and "disc.Png" mean the
// same format.
std::optional<TemplateFormat> FormatNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"bmp")
        return TemplateFormat::Bmp;
    if (n == u"png")
        return TemplateFormat::Png;
    if (n == u"svg")
        return TemplateFormat::Svg;
    if (n == u"pdf")
        return TemplateFormat::Pdf;
    return std::nullopt;
}

// What the command line said, before the sizes are worked out from it.
struct TemplateArguments {
    // Values that stand on their own go straight into `options`. The texts below wait until the
    // whole line is read, because --dpi may come after the --diameter it scales.
    RenderOptions options;
    QString size, diameter, format;
};

// Built once, at the first call, and shared by parsing, help and the list of names. The entries'
// order is the order --help prints them in.
const QList<OptionEntry<TemplateArguments>>& TemplateTable()
{
    using A = TemplateArguments;
    // The help text below spells out 360, so changing MaxFrames stops the build here until the
    // text is changed too.
    static_assert(MaxFrames == 360, "--frames' help names the largest count");
    static const QList<OptionEntry<A>> table = {
        {QStringLiteral("--frames"), {}, QStringLiteral("N"),
         QT_TRANSLATE_NOOP("RenderHelp", "frame count, 1 to 360 (default 12)"),
         [](A& a, const QString& v) {
             const auto frames = WholeNumber(v, 1, MaxFrames);
             // A refused count is stored as 0, but the error returned with it ends the parsing, so
             // a 0 only leaves here beside an error.
             a.options.Frames = frames.value_or(0);
             return frames ? QString() : WholeNumberError(QStringLiteral("--frames"), v, 1, MaxFrames);
         }},
        {QStringLiteral("--size"), {}, QStringLiteral("WxH"),
         QT_TRANSLATE_NOOP("RenderHelp", "surface in pixels, such as 640x480 or 640*480 (default 640x480)"),
         [](A& a, const QString& v) { a.size = v; return QString(); }},
        {QStringLiteral("--diameter"), {}, QStringLiteral("LENGTH"),
         QT_TRANSLATE_NOOP("RenderHelp", "a square surface whose outer ring is LENGTH across,\n"
                                         "such as 200mm, 20cm, 8in or .5in, at the given --dpi"),
         [](A& a, const QString& v) { a.diameter = v; return QString(); }},
        {QStringLiteral("--dpi"), {}, QStringLiteral("D"),
         QT_TRANSLATE_NOOP("RenderHelp", "dots per inch for BMP and PNG headers and the physical\n"
                                         "size of SVG and PDF output (default 96)"),
         [](A& a, const QString& v) {
             // The lower bound of 1 also protects Finish, which divides by the resolution to get a
             // PDF's page size.
             const auto dpi = WholeNumber(v, 1, 10000);
             a.options.Dpi = dpi.value_or(96);
             return dpi ? QString() : WholeNumberError(QStringLiteral("--dpi"), v, 1, 10000);
         }},
        {QStringLiteral("--output"), QStringLiteral("-o"), QStringLiteral("FILE"),
         QT_TRANSLATE_NOOP("RenderHelp", "file to write (default Frame<N>.BMP in this directory,\n"
                                         "or Frame<N>.png, .svg, .pdf with --format); - writes to\n"
                                         "standard output (in BMP unless --format says otherwise)"),
         [](A& a, const QString& v) {
             // An empty name is refused here because Finish takes an empty Output to mean that
             // none was given, and fills in the default.
             a.options.Output = v;
             return v.isEmpty() ? QCoreApplication::translate("RenderOptions", "--output needs a file name")
                                : QString();
         }},
        {QStringLiteral("--format"), {}, QStringLiteral("F"),
         QT_TRANSLATE_NOOP("RenderHelp", "bmp, png, svg or pdf (default: from FILE's extension)"),
         [](A& a, const QString& v) { a.format = v; return QString(); }},
        {QStringLiteral("--help"), QStringLiteral("-h"), {}, QT_TRANSLATE_NOOP("RenderHelp", "this text"),
         [](A& a, const QString&) { a.options.Help = true; return QString(); }},
        {QStringLiteral("--version"), {}, {}, QT_TRANSLATE_NOOP("RenderHelp", "the program's version"),
         [](A& a, const QString&) { a.options.Version = true; return QString(); }},
    };
    return table;
}

// "200mm", "20cm", "8in", "7.5in" -> inches; the template's lengths need a unit.
std::optional<double> LengthInInches(const QString& text)
{
    // "0mm" is a well-formed length to LengthInMm, so zero is refused here. "200mm" gives 7.874
    // inches.
    const auto mm = LengthInMm(text, true);
    if (!mm || !(*mm > 0))
        return std::nullopt;
    return *mm / 25.4;
}

// The second stage. Result.Options must already hold the frames, resolution and output name from
// the first stage before Finish is called.
struct Parser {
    ParsedArguments Result;
    QString Size, Diameter, Format;
    bool Finish();
};

// Works out the size, then the format and file name, then the limits that need both. False means
// Result.Error is set; the options may be partly changed by then and are not to be used.
bool Parser::Finish()
{
    RenderOptions& o = Result.Options;
    if (!Size.isEmpty() && !Diameter.isEmpty()) {
        Result.Error = QCoreApplication::translate(
            "RenderOptions", "--size and --diameter do not go together: give one of them");
        return false;
    }
    if (!Size.isEmpty()) {
        // Exactly two sides are wanted: "640" splits into one piece and "1x2x3" into three, and
        // both are refused. So is "640X480", as a capital X is no separator.
        const QStringList sides = Size.split(QRegularExpression(QStringLiteral("[x*]")));
        const auto w = sides.size() == 2 ? WholeNumber(sides[0], 1, MaxSide) : std::nullopt;
        const auto h = sides.size() == 2 ? WholeNumber(sides[1], 1, MaxSide) : std::nullopt;
        if (!w || !h) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "--size %1: give WIDTHxHEIGHT in pixels, each from 1 to %2, such as 640x480")
                               .arg(Size).arg(MaxSide);
            return false;
        }
        o.Width = *w;
        o.Height = *h;
    }
    if (!Diameter.isEmpty()) {
        const auto inches = LengthInInches(Diameter);
        // 200mm at 96 dpi is 7.874 * 96 = 755.9, so 756 pixels. The side stays a double until its
        // range is checked, since a huge length would not fit an int; .1mm at 96 dpi rounds to 0
        // and is refused.
        const double side = inches ? std::round(*inches * o.Dpi) : 0;
        if (!inches || side < 1 || side > MaxSide) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "--diameter %1: give a length such as 200mm, 20cm or 8in, "
                                 "from 1 to %2 pixels at %3 dpi").arg(Diameter).arg(MaxSide).arg(o.Dpi);
            return false;
        }
        o.Width = o.Height = static_cast<int>(side);
    }
    // Reads Output as it stands when called, so a default name must be filled in first. Only the
    // last piece counts: "disc.v2.png" is a PNG. Without the test for a dot, a file named just
    // "png" would seem to have that extension.
    const auto extensionFormat = [&]() -> std::optional<TemplateFormat> {
        return o.Output.contains(u'.') ? FormatNamed(o.Output.section(u'.', -1)) : std::nullopt;
    };
    if (!Format.isEmpty()) {
        const auto format = FormatNamed(Format);
        if (!format) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "--format %1: give bmp, png, svg or pdf").arg(Format);
            return false;
        }
        o.Format = *format;
        // The window's file name, with the extension of the format asked for.
        if (o.Output.isEmpty())
            o.Output = QStringLiteral("Frame%1.%2").arg(o.Frames).arg(
                o.Format == TemplateFormat::Bmp ? QStringLiteral("BMP") : Format.toLower());
        // Only a known extension of another format is a clash: "disc.png" with --format svg is
        // refused, while "disc.out", "disc" and "-" are accepted.
        const auto named = extensionFormat();
        if (named && *named != o.Format) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "--output %1 names a .%2 file, but --format asks for %3")
                               .arg(o.Output, o.Output.section(u'.', -1), Format.toLower());
            return false;
        }
    } else if (o.Output == u"-") {
        // Standard output has no extension to go by.
        o.Format = TemplateFormat::Bmp;
    } else {
        // The default name goes through the same extension test as a given one: "Frame12.BMP"
        // leads to BMP.
        if (o.Output.isEmpty())
            o.Output = QStringLiteral("Frame%1.BMP").arg(o.Frames);
        const auto format = extensionFormat();
        if (!format) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "--output %1: name a .bmp, .png, .svg or .pdf file, or give --format")
                               .arg(o.Output);
            return false;
        }
        o.Format = *format;
    }
    if (o.Format == TemplateFormat::Pdf) {
        // A point is 1/72 inch, so 640 x 480 pixels at 96 dpi make a page of 480 x 360 pt. At 1
        // dpi the same width would be 46080 pt, or 640 inches, and is refused.
        const double pointsWide = o.Width * 72.0 / o.Dpi, pointsHigh = o.Height * 72.0 / o.Dpi;
        const auto fits = [](double side) { return side >= MinPdfPagePoints && side <= MaxPdfPagePoints; };
        if (!fits(pointsWide) || !fits(pointsHigh)) {
            Result.Error = QCoreApplication::translate(
                "RenderOptions", "%1 x %2 pixels at %3 dpi is a page of %4 x %5 pt: a PDF page "
                                 "is %6 to %7 pt (1/24 to 200 in) on each side")
                               .arg(o.Width).arg(o.Height).arg(o.Dpi)
                               .arg(QString::number(pointsWide, 'g', 6), QString::number(pointsHigh, 'g', 6))
                               .arg(MinPdfPagePoints).arg(MaxPdfPagePoints);
            return false;
        }
    }
    const bool raster = o.Format == TemplateFormat::Bmp || o.Format == TemplateFormat::Png;
    // Widened before multiplying: two sides of MaxSide make 10,000,000,000 pixels, more than an
    // int holds. The limit itself is allowed, so 20000 x 12500 passes; SVG and PDF are not held to
    // it.
    const long long pixels = static_cast<long long>(o.Width) * o.Height;
    if (raster && pixels > MaxRasterPixels) {
        Result.Error = QCoreApplication::translate(
            "RenderOptions", "%1 x %2 is %3 pixels: a raster image may have at most %4")
                           .arg(o.Width).arg(o.Height).arg(pixels).arg(MaxRasterPixels);
        return false;
    }
    return true;
}

} // namespace

ParsedArguments ParseRenderArguments(const QStringList& arguments)
{
    TemplateArguments read;
    Parser parser;
    // No list for positional arguments is passed, so a stray word is an error and not an input.
    parser.Result.Error = ParseOptions(arguments, TemplateTable(), read);
    parser.Result.Options = read.options;
    // Help and version return before Finish, so "--help --size 5" still shows the help. Output may
    // then be empty and the sizes unchecked. An error from the first stage still stands, even
    // beside --help.
    if (!parser.Result.Error.isEmpty() || read.options.Help || read.options.Version)
        return parser.Result;
    parser.Size = read.size, parser.Diameter = read.diameter, parser.Format = read.format;
    // The result need not be looked at, as a failure has already put its reason in Result.Error.
    parser.Finish();
    return parser.Result;
}

QString TemplateOptionsHelp()
{
    return OptionsHelp(TemplateTable());
}

QStringList TemplateOptionNames()
{
    // Long names only, flags included; "-o" and "-h" are not in the list.
    QStringList names;
    for (const auto& entry : TemplateTable())
        names << entry.name;
    return names;
}
