#include "cli/RenderOptions.h"
#include "platform/PdfCanvas.h"
#include "platform/SysUtils.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// Whole numbers only, in range; `what` names the argument in the message.
std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    int value = 0;
    if (!TryStrToInt(text, value) || text.startsWith(u'+') || value < low || value > high)
        return std::nullopt;
    return value;
}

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

// "200mm", "20cm", "8in", "7.5in" -> inches.
std::optional<double> LengthInInches(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(mm|cm|in)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    const double inches = unit == u"in" ? number : number / (unit == u"mm" ? 25.4 : 2.54);
    if (!(inches > 0))
        return std::nullopt;
    return inches;
}

struct Parser {
    const QStringList& Args;
    qsizetype At = 0;
    ParsedArguments Result;
    QString Size, Diameter, Format;

    // The value of `--name VALUE` or `--name=VALUE`; false with an error when missing.
    bool Value(const QString& arg, const QString& name, QString& value)
    {
        if (arg.startsWith(name + u'=')) {
            value = arg.mid(name.size() + 1);
            return true;
        }
        if (At + 1 >= Args.size()) {
            Result.Error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
        value = Args[++At];
        return true;
    }

    bool Is(const QString& arg, const char* name)
    {
        const QString n = QString::fromLatin1(name);
        return arg == n || arg.startsWith(n + u'=');
    }

    bool One(const QString& arg);
    bool Finish();
};

bool Parser::One(const QString& arg)
{
    RenderOptions& o = Result.Options;
    QString value;
    if (arg == u"--help" || arg == u"-h") {
        o.Help = true;
    } else if (arg == u"--version") {
        o.Version = true;
    } else if (Is(arg, "--frames")) {
        if (!Value(arg, QStringLiteral("--frames"), value))
            return false;
        const auto frames = WholeNumber(value, 1, MaxFrames);
        if (!frames) {
            Result.Error = QStringLiteral("--frames %1: give a whole number from 1 to %2").arg(value).arg(MaxFrames);
            return false;
        }
        o.Frames = *frames;
    } else if (Is(arg, "--size")) {
        return Value(arg, QStringLiteral("--size"), Size);
    } else if (Is(arg, "--diameter")) {
        return Value(arg, QStringLiteral("--diameter"), Diameter);
    } else if (Is(arg, "--dpi")) {
        if (!Value(arg, QStringLiteral("--dpi"), value))
            return false;
        const auto dpi = WholeNumber(value, 1, 10000);
        if (!dpi) {
            Result.Error = QStringLiteral("--dpi %1: give a whole number from 1 to 10000").arg(value);
            return false;
        }
        o.Dpi = *dpi;
    } else if (Is(arg, "--output") || arg == u"-o") {
        if (!Value(arg, arg == u"-o" ? QStringLiteral("-o") : QStringLiteral("--output"), o.Output))
            return false;
        if (o.Output.isEmpty()) {
            Result.Error = QStringLiteral("--output needs a file name");
            return false;
        }
    } else if (Is(arg, "--format")) {
        return Value(arg, QStringLiteral("--format"), Format);
    } else {
        Result.Error = QStringLiteral("unknown argument '%1' (see --help)").arg(arg);
        return false;
    }
    return true;
}

bool Parser::Finish()
{
    RenderOptions& o = Result.Options;
    if (!Size.isEmpty() && !Diameter.isEmpty()) {
        Result.Error = QStringLiteral("--size and --diameter do not go together: give one of them");
        return false;
    }
    if (!Size.isEmpty()) {
        const QStringList sides = Size.split(QRegularExpression(QStringLiteral("[x*]")));
        const auto w = sides.size() == 2 ? WholeNumber(sides[0], 1, MaxSide) : std::nullopt;
        const auto h = sides.size() == 2 ? WholeNumber(sides[1], 1, MaxSide) : std::nullopt;
        if (!w || !h) {
            Result.Error = QStringLiteral("--size %1: give WIDTHxHEIGHT in pixels, each from 1 to %2, such as 640x480")
                               .arg(Size).arg(MaxSide);
            return false;
        }
        o.Width = *w;
        o.Height = *h;
    }
    if (!Diameter.isEmpty()) {
        const auto inches = LengthInInches(Diameter);
        const double side = inches ? std::round(*inches * o.Dpi) : 0;
        if (!inches || side < 1 || side > MaxSide) {
            Result.Error = QStringLiteral("--diameter %1: give a length such as 200mm, 20cm or 8in, "
                                          "from 1 to %2 pixels at %3 dpi").arg(Diameter).arg(MaxSide).arg(o.Dpi);
            return false;
        }
        o.Width = o.Height = static_cast<int>(side);
    }
    const auto extensionFormat = [&]() -> std::optional<TemplateFormat> {
        return o.Output.contains(u'.') ? FormatNamed(o.Output.section(u'.', -1)) : std::nullopt;
    };
    if (!Format.isEmpty()) {
        const auto format = FormatNamed(Format);
        if (!format) {
            Result.Error = QStringLiteral("--format %1: give bmp, png, svg or pdf").arg(Format);
            return false;
        }
        o.Format = *format;
        // The window's file name, with the extension of the format asked for.
        if (o.Output.isEmpty())
            o.Output = QStringLiteral("Frame%1.%2").arg(o.Frames).arg(
                o.Format == TemplateFormat::Bmp ? QStringLiteral("BMP") : Format.toLower());
        const auto named = extensionFormat();
        if (named && *named != o.Format) {
            Result.Error = QStringLiteral("--output %1 names a .%2 file, but --format asks for %3")
                               .arg(o.Output, o.Output.section(u'.', -1), Format.toLower());
            return false;
        }
    } else if (o.Output == u"-") {
        o.Format = TemplateFormat::Bmp;
    } else {
        if (o.Output.isEmpty())
            o.Output = QStringLiteral("Frame%1.BMP").arg(o.Frames);
        const auto format = extensionFormat();
        if (!format) {
            Result.Error = QStringLiteral("--output %1: name a .bmp, .png, .svg or .pdf file, or give --format")
                               .arg(o.Output);
            return false;
        }
        o.Format = *format;
    }
    if (o.Format == TemplateFormat::Pdf) {
        const double pointsWide = o.Width * 72.0 / o.Dpi, pointsHigh = o.Height * 72.0 / o.Dpi;
        const auto fits = [](double side) { return side >= MinPdfPagePoints && side <= MaxPdfPagePoints; };
        if (!fits(pointsWide) || !fits(pointsHigh)) {
            Result.Error = QStringLiteral("%1 x %2 pixels at %3 dpi is a page of %4 x %5 pt: a PDF page "
                                          "is %6 to %7 pt (1/24 to 200 in) on each side")
                               .arg(o.Width).arg(o.Height).arg(o.Dpi)
                               .arg(QString::number(pointsWide, 'g', 6), QString::number(pointsHigh, 'g', 6))
                               .arg(MinPdfPagePoints).arg(MaxPdfPagePoints);
            return false;
        }
    }
    const bool raster = o.Format == TemplateFormat::Bmp || o.Format == TemplateFormat::Png;
    const long long pixels = static_cast<long long>(o.Width) * o.Height;
    if (raster && pixels > MaxRasterPixels) {
        Result.Error = QStringLiteral("%1 x %2 is %3 pixels: a raster image may have at most %4")
                           .arg(o.Width).arg(o.Height).arg(pixels).arg(MaxRasterPixels);
        return false;
    }
    return true;
}

} // namespace

ParsedArguments ParseRenderArguments(const QStringList& arguments)
{
    Parser parser{arguments, 0, {}, {}, {}, {}};
    for (; parser.At < arguments.size(); ++parser.At)
        if (!parser.One(arguments[parser.At]))
            return parser.Result;
    if (parser.Result.Options.Help || parser.Result.Options.Version)
        return parser.Result;
    parser.Finish();
    return parser.Result;
}
