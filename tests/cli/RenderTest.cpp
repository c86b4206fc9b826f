// tessaline-render run as a process: every format read back, and its errors.
#include "drawing/Web.h"
#include "platform/RecordingCanvas.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/PdfCatalog.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"
#include "tests/ui/WindowFixture.h"

#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// The SVG's elements as the recording canvas would write its calls: lines run
// through pixel centres, half a unit from the pixel's corner.
std::vector<std::string> SvgLines(const QByteArray& svg, int* ellipses)
{
    // The lines stay in document order, since the caller compares them one by one with the
    // recorded calls.
    std::vector<std::string> lines;
    *ellipses = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // End tags, text and the like carry no shape, and counting end tags would count an element
        // twice.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"ellipse")
            ++*ellipses;
        // An x1 of 188.5 becomes 188 and prints without a decimal point, as the recorded integers
        // do. The pen and brush are fixed text, not read from the SVG; they are there so that the
        // strings can match the canvas's.
        if (xml.name() == u"line")
            lines.push_back(QStringLiteral("Line(%1,%2,%3,%4) pen=000000 brush=FFFFFF")
                                .arg(a.value("x1").toDouble() - 0.5).arg(a.value("y1").toDouble() - 0.5)
                                .arg(a.value("x2").toDouble() - 0.5).arg(a.value("y2").toDouble() - 0.5)
                                .toStdString());
    }
    // atEnd() is also true after a parse error, so without this check a damaged file would look
    // like one with fewer lines.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lines;
}

// Draws the same template on a canvas that notes its calls and keeps those that begin with
// "Line(", in the order they were drawn. This is the list SvgLines has to reproduce.
std::vector<std::string> RecordedLines(int w, int h, int frames)
{
    TRecordingCanvas canvas;
    DrawWebTemplate(canvas, w, h, frames);
    std::vector<std::string> lines;
    for (const std::string& call : canvas.Calls)
        if (call.rfind("Line(", 0) == 0)
            lines.push_back(call);
    return lines;
}

// A raster made by another program: pdftoppm for PDF, rsvg-convert for SVG.
QImage Rasterise(const QString& file, int dpi, QSize size)
{
    // Both tools leave their picture at the file's name plus .png: pdftoppm adds the suffix
    // itself, rsvg-convert is given the full name. The PDF is rendered by resolution alone, so the
    // picture's size tests the page's size; the SVG is told its size in pixels.
    QProcess process;
    const QString png = file + QStringLiteral(".png");
    if (file.endsWith(".pdf"))
        process.start("pdftoppm", {"-r", QString::number(dpi), "-png",
                                   "-singlefile", file, file});
    else
        process.start("rsvg-convert", {"-w", QString::number(size.width()), "-h",
                                       QString::number(size.height()), "-o", png, file});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// Splits the grey scale in the middle, so a smoothed edge pixel counts as drawn only when it is
// more black than white. The point must lie inside the image.
bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// How far (in pixels, at most `limit` + 1) the farthest dark pixel of `a` is
// from any dark pixel of `b`; and whether both have the same dark bounding box.
int FarthestDarkPixel(const QImage& a, const QImage& b, int limit)
{
    // Searches a growing square around each dark pixel of `a`, so a diagonal neighbour is at
    // distance 1. With a limit of 1 the result is 0 for a match in place, 1 for a neighbour and 2
    // for anything farther. It looks one way only: marks that only `b` has go unseen, and an `a`
    // without dark pixels gives 0.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Dark(a, x, y))
                continue;
            int found = limit + 1;
            for (int d = 0; d <= limit && found > limit; ++d)
                for (int v = y - d; v <= y + d; ++v)
                    for (int u = x - d; u <= x + d; ++u)
                        if (u >= 0 && v >= 0 && u < b.width() && v < b.height() && Dark(b, u, v))
                            found = std::min(found, d);
            worst = std::max(worst, found);
        }
    return worst;
}

// Grows a rectangle from nothing, one dark pixel at a time; an image without dark pixels gives a
// null rectangle.
QRect DarkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Joins the window under test with a temporary directory. The tests give the program relative file
// names and read the results back through dir, so both must mean the same place.
struct RenderCommand : Window {
    CurrentTempDir dir;
};

} // namespace

// Saves once through the window and once through the program, with the same count and size, and
// compares the files whole, headers included.
TEST_F(RenderCommand, BmpIsByteForByteTheWindowsSave)
{
    Type("17");
    form.RadioGroup1->SetItemIndex(1);
    form.Button2->Click();
    // Both saves use the name Frame17.BMP, so the window's file has to move away before the
    // program runs.
    QFile::rename(dir.File("Frame17.BMP"), dir.File("window.BMP"));
    const Outcome run = Render({"--frames", "17", "--size", "800*600"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    const QByteArray window = ReadAll(dir.File("window.BMP"));
    // Two empty results would compare as equal, so the window's file must first be shown to hold
    // something.
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(ReadAll(dir.File("Frame17.BMP")), window);
}

// The first run has no -o and leaves Frame36.BMP, the second writes web.png from the same options.
TEST_F(RenderCommand, PngHasTheSamePixelsAsTheBmp)
{
    ASSERT_EQ(Render({"--frames", "36", "--size", "383x304", "--dpi", "300"}).Status, 0);
    const Outcome run = Render({"--frames", "36", "--size", "383x304", "--dpi", "300", "-o", "web.png"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QImage png(dir.File("web.png"), "png");
    const QImage bmp(dir.File("Frame36.BMP"), "bmp");
    ASSERT_FALSE(png.isNull());
    // Both are brought to one pixel format first, so that the comparison is about colours and not
    // about how each file type stores them.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
    // 300 dpi is 300 / 0.0254 = 11811.02 dots a metre, kept as a whole number in both files.
    EXPECT_EQ(png.dotsPerMeterX(), 11811);
    EXPECT_EQ(bmp.dotsPerMeterX(), 11811);
}

// Compares the spokes as coordinates, not pixels, for odd and even sizes, wide and tall, so an
// error of half a pixel would show.
TEST_F(RenderCommand, SvgSpokesAreExactlyTheDrawingCalls)
{
    const struct {
        int w, h, frames;
    } cases[] = {{377, 303, 12}, {552, 479, 3}, {383, 304, 36}, {300, 500, 7}};
    for (const auto& c : cases) {
        const Outcome run = Render({"--frames", QString::number(c.frames), "--size",
                                QStringLiteral("%1x%2").arg(c.w).arg(c.h), "-o", "web.svg"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QByteArray svg = ReadAll(dir.File("web.svg"));
        int ellipses = 0;
        EXPECT_EQ(SvgLines(svg, &ellipses), RecordedLines(c.w, c.h, c.frames)) << c.w << "x" << c.h;
        // The number of rings does not depend on the size or on the number of spokes.
        EXPECT_EQ(ellipses, 8);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, c.w, c.h));
    }
    // Reads the file of the last case, 300x500, so the order of the cases matters: at 96 dpi that
    // is 300 / 96 = 3.125 in by 500 / 96 = 5.208333333 in.
    EXPECT_TRUE(ReadAll(dir.File("web.svg")).contains("width=\"3.125in\" height=\"5.208333333in\""));
}

// Renders the same web as BMP, PDF and SVG, has other programs turn the last two into pixels, and
// allows each dark pixel to be off by one at most.
TEST_F(RenderCommand, VectorOutputIsTheRasterDrawnWithVectors)
{
    const struct {
        QStringList size;
        int dpi;
    } cases[] = {{{"--diameter", "100mm"}, 300}, {{"--size", "383x304"}, 96}, {{"--size", "300x500"}, 72}};
    for (const auto& c : cases) {
        const QStringList common = c.size + QStringList{"--frames", "13", "--dpi", QString::number(c.dpi)};
        for (const char* name : {"web.bmp", "web.pdf", "web.svg"}) {
            const Outcome run = Render(common + QStringList{"-o", name});
            ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        }
        const QImage bmp = QImage(dir.File("web.bmp")).convertToFormat(QImage::Format_RGB32);
        const QRect bounds = DarkBounds(bmp);
        if (c.size[0] == "--diameter") {
            // 100 mm at 300 dpi is 100 / 25.4 * 300 = 1181.1 pixels, so the ring should touch the
            // edges of a 1181 pixel square.
            EXPECT_EQ(bounds, QRect(0, 0, 1181, 1181)) << "the outer ring spans 100 mm at 300 dpi";
        }
        for (const char* name : {"web.pdf", "web.svg"}) {
            const QImage vector = Rasterise(dir.File(name), c.dpi, bmp.size());
            const std::string what = common.join(' ').toStdString() + " " + name;
            // Stops here on a different size, since the comparisons below match pixels by their
            // coordinates.
            ASSERT_EQ(vector.size(), bmp.size()) << what;
            EXPECT_EQ(DarkBounds(vector), bounds) << what << ": nothing clipped, nothing shifted";
            // Both directions are needed: this one finds marks that only the vector file has, the
            // next finds marks it lost.
            EXPECT_LE(FarthestDarkPixel(vector, bmp, 1), 1) << what;
            EXPECT_LE(FarthestDarkPixel(bmp, vector, 1), 1) << what;
        }
    }
}

// Points are pixels / dpi * 72. The default 640x480 at 96 dpi gives 480 x 360, and 8 inches give
// 576.
TEST_F(RenderCommand, PdfIsOnePageOfThePhysicalSize)
{
    Outcome run = Render({"-o", "web.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("web.pdf"), "Pages"), "1");
    EXPECT_EQ(PdfInfo(dir.File("web.pdf"), "Page size"), "480 x 360 pts");
    run = Render({"--diameter", "8in", "--dpi", "300", "-o", "disc.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "576 x 576 pts");
    // Not rounded to whole points: 1,181 pixels at 300 dpi.
    run = Render({"--diameter", "100mm", "--dpi", "300", "-o", "disc.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // 1181 / 300 * 72 = 283.44. The page follows the whole pixels; 100 mm taken directly would be
    // 283.46.
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "283.44 x 283.44 pts");
}

// Print dialogs honour the file's wish over their default "fit to page".
TEST_F(RenderCommand, PdfAsksViewersToPrintItUnscaled)
{
    const Outcome run = Render({"--diameter", "100mm", "-o", "web.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(PdfCatalog(dir.File("web.pdf")).contains("/ViewerPreferences << /PrintScaling /None >>"))
        << PdfCatalog(dir.File("web.pdf")).toStdString();
    EXPECT_EQ(PdfComplaints(dir.File("web.pdf")), "");
}

// Covers a bad value, a size too large, options that exclude each other, an unknown format and an
// unknown option. 50000x50000 is 2,500,000,000 pixels, over the raster limit and also more than a
// signed 32-bit integer holds.
TEST_F(RenderCommand, BadArgumentsExitWithStatus2AndWriteNothing)
{
    for (const QStringList& args : {QStringList{"--frames", "0"}, QStringList{"--size", "50000x50000"},
                                    QStringList{"--size", "9x9", "--diameter", "1in"},
                                    QStringList{"--format", "gif"}, QStringList{"--bogus"}}) {
        const Outcome run = Render(args);
        EXPECT_EQ(run.Status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith("tessaline-render: ")) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count(u'\n'), 1) << "one line: " << run.Err.toStdString();
    }
    EXPECT_TRUE(dir.Entries().isEmpty());
}

// Status 1 is for a failed write, as against 2 for bad arguments. A directory stands where the
// default output file would go; then the output's parent directories do not exist.
TEST_F(RenderCommand, AFileThatCannotBeWrittenExitsWithStatus1)
{
    QDir().mkdir("Frame12.BMP");
    const Outcome run = Render({});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "tessaline-render: Cannot create file \"Frame12.BMP\". "
                       "A directory of that name is in the way.\n");
    const Outcome missing = Render({"-o", "no/such/dir/web.svg"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, "tessaline-render: Cannot create file \"no/such/dir/web.svg\". "
                           "No such file or directory.\n");
    // Only the directory made above remains, so neither failure left a partial file behind.
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"});
}

// Runs the process directly because Render decodes standard output as UTF-8, which would damage
// the bytes of a PNG.
TEST_F(RenderCommand, ADashWritesToStandardOutput)
{
    QProcess process;
    process.start(QStringLiteral(TESSALINE_RENDER), {"--size", "64x48", "-o", "-", "--format", "png"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    QImage png;
    EXPECT_TRUE(png.loadFromData(process.readAllStandardOutput(), "png"));
    EXPECT_EQ(png.size(), QSize(64, 48));
    // The dash must not become the name of a file.
    EXPECT_TRUE(dir.Entries().isEmpty());
}

// Both answers go to standard output with status 0 and write no file, although no other arguments
// are given.
TEST_F(RenderCommand, HelpAndVersion)
{
    const Outcome help = Render({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: tessaline-render")) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains("-o, --output FILE")) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains("-h, --help")) << help.Out.toStdString();
    const Outcome version = Render({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.startsWith("tessaline-render ")) << version.Out.toStdString();
    EXPECT_TRUE(dir.Entries().isEmpty());
}
