// tessaline-render run as a process: every format read back, and its errors.
#include "drawing/Web.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"
#include "tests/ui/WindowFixture.h"

#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

struct Outcome {
    int Status = -1;
    QString Out, Err;
};

Outcome Render(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TESSALINE_RENDER), arguments);
    process.waitForFinished(120000);
    Outcome run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The SVG's elements as the recording canvas would write its calls.
std::vector<std::string> SvgLines(const QByteArray& svg, int* ellipses)
{
    std::vector<std::string> lines;
    *ellipses = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"ellipse")
            ++*ellipses;
        if (xml.name() == u"line")
            lines.push_back(QStringLiteral("Line(%1,%2,%3,%4) pen=000000 brush=FFFFFF")
                                .arg(a.value("x1"), a.value("y1"), a.value("x2"), a.value("y2"))
                                .toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return lines;
}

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

struct RenderCommand : Window {
    CurrentTempDir dir;
};

} // namespace

TEST_F(RenderCommand, BmpIsByteForByteTheWindowsSave)
{
    Type("17");
    form.RadioGroup1->SetItemIndex(1);
    form.Button2->Click();
    QFile::rename(dir.File("Frame17.BMP"), dir.File("window.BMP"));
    const Outcome run = Render({"--frames", "17", "--size", "800*600"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    const QByteArray window = ReadAll(dir.File("window.BMP"));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(ReadAll(dir.File("Frame17.BMP")), window);
}

TEST_F(RenderCommand, PngHasTheSamePixelsAsTheBmp)
{
    ASSERT_EQ(Render({"--frames", "36", "--size", "383x304", "--dpi", "300"}).Status, 0);
    const Outcome run = Render({"--frames", "36", "--size", "383x304", "--dpi", "300", "-o", "web.png"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QImage png(dir.File("web.png"), "png");
    const QImage bmp(dir.File("Frame36.BMP"), "bmp");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(png.dotsPerMeterX(), 11811);
    EXPECT_EQ(bmp.dotsPerMeterX(), 11811);
}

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
        EXPECT_EQ(ellipses, 8);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, c.w, c.h));
    }
    EXPECT_TRUE(ReadAll(dir.File("web.svg")).contains("width=\"3.125in\" height=\"5.208333333in\""));
}

TEST_F(RenderCommand, PdfIsOnePageOfThePhysicalSize)
{
    Outcome run = Render({"-o", "web.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("web.pdf"), "Pages"), "1");
    EXPECT_EQ(PdfInfo(dir.File("web.pdf"), "Page size"), "480 x 360 pts");
    run = Render({"--diameter", "8in", "--dpi", "300", "-o", "disc.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "576 x 576 pts");
}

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
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"});
}

TEST_F(RenderCommand, HelpAndVersion)
{
    const Outcome help = Render({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: tessaline-render")) << help.Out.toStdString();
    const Outcome version = Render({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.startsWith("tessaline-render ")) << version.Out.toStdString();
    EXPECT_TRUE(dir.Entries().isEmpty());
}
