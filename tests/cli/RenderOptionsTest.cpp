// Reading tessaline-render's command line.
#include "cli/RenderOptions.h"

#include <gtest/gtest.h>

namespace {

// Lets the tables below hold plain string literals. The order is kept and an empty literal stays
// an empty argument, which the case of --output with an empty name depends on.
QStringList Args(std::initializer_list<const char*> args)
{
    QStringList list;
    for (const char* a : args)
        list << QString::fromUtf8(a);
    return list;
}

} // namespace

// With no arguments the output name is built from the default count, 12, which gives Frame12.BMP;
// the format is BMP without being asked for.
TEST(RenderOptions, DefaultsAreTheWindowsSave)
{
    const ParsedArguments parsed = ParseRenderArguments({});
    ASSERT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Options.Frames, 12);
    EXPECT_EQ(parsed.Options.Width, 640);
    EXPECT_EQ(parsed.Options.Height, 480);
    EXPECT_EQ(parsed.Options.Dpi, 96);
    EXPECT_EQ(parsed.Options.Output, "Frame12.BMP");
    EXPECT_EQ(parsed.Options.Format, TemplateFormat::Bmp);
}

TEST(RenderOptions, GoodArguments)
{
    // Lengths become pixels as inches times dpi: 200mm at 300 dpi is 200 / 25.4 * 300 = 2362.2, so
    // 2362. One case gives --diameter before --dpi and still expects 2362, so the conversion has
    // to wait until the whole line is read; at the default 96 dpi it would be 756. Units and
    // format names are taken in either case. The format follows the last suffix of the output name
    // unless --format gives it, and a dash alone means BMP. An SVG may be 100000 pixels square
    // because the pixel limit is for raster images.
    const struct {
        std::initializer_list<const char*> args;
        int frames, width, height, dpi;
        // Compared exactly, capitals included: a default name ends in .BMP for a bitmap but in
        // .svg for an SVG.
        const char* output;
        TemplateFormat format;
    } cases[] = {
        {{"--frames", "36"}, 36, 640, 480, 96, "Frame36.BMP", TemplateFormat::Bmp},
        {{"--frames=1", "--size", "1600*1200"}, 1, 1600, 1200, 96, "Frame1.BMP", TemplateFormat::Bmp},
        {{"--size=383x304", "-o", "web.PNG"}, 12, 383, 304, 96, "web.PNG", TemplateFormat::Png},
        {{"--output", "disc.svg", "--frames", "360"}, 360, 640, 480, 96, "disc.svg", TemplateFormat::Svg},
        {{"--output", "disc", "--format", "PDF"}, 12, 640, 480, 96, "disc", TemplateFormat::Pdf},
        {{"--output", "disc.tar.svg", "--format", "svg"}, 12, 640, 480, 96, "disc.tar.svg", TemplateFormat::Svg},
        {{"-o", "-"}, 12, 640, 480, 96, "-", TemplateFormat::Bmp},
        {{"-o", "-", "--format", "pdf"}, 12, 640, 480, 96, "-", TemplateFormat::Pdf},
        {{"--diameter", "200MM", "--dpi", "300"}, 12, 2362, 2362, 300, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--diameter", ".5in", "--dpi", "300"}, 12, 150, 150, 300, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--diameter", "2.In", "--dpi", "100"}, 12, 200, 200, 100, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--size", "5x5", "--dpi", "120", "-o", "tiny.pdf"}, 12, 5, 5, 120, "tiny.pdf", TemplateFormat::Pdf},
        {{"--format", "SVG", "--frames", "9"}, 9, 640, 480, 96, "Frame9.svg", TemplateFormat::Svg},
        {{"--format", "bmp"}, 12, 640, 480, 96, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--diameter", "200mm", "--dpi", "300"}, 12, 2362, 2362, 300, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--diameter=20cm", "--dpi=300"}, 12, 2362, 2362, 300, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--dpi", "100", "--diameter", "8in"}, 12, 800, 800, 100, "Frame12.BMP", TemplateFormat::Bmp},
        {{"--size", "100000x100000", "-o", "big.svg"}, 12, 100000, 100000, 96, "big.svg", TemplateFormat::Svg},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseRenderArguments(Args(c.args));
        const std::string where = Args(c.args).join(' ').toStdString();
        // An ASSERT, because the options are worth comparing only when parsing succeeded; it ends
        // the whole test, so later cases do not run after a failure here.
        ASSERT_EQ(parsed.Error, "") << where;
        EXPECT_EQ(parsed.Options.Frames, c.frames) << where;
        EXPECT_EQ(parsed.Options.Width, c.width) << where;
        EXPECT_EQ(parsed.Options.Height, c.height) << where;
        EXPECT_EQ(parsed.Options.Dpi, c.dpi) << where;
        EXPECT_EQ(parsed.Options.Output, c.output) << where;
        EXPECT_EQ(parsed.Options.Format, c.format) << where;
    }
}

// A refused value is quoted back as it was typed, together with the range or form that would be
// accepted, so a change to a limit has to be made in these texts too.
TEST(RenderOptions, BadArgumentsAreNamedWithWhatIsAllowed)
{
    // Some limits need more than one option. 20000x20000 passes the limit on each side but makes
    // 400,000,000 pixels, over the 250,000,000 a raster may have. A PDF page is measured in
    // points, pixels / dpi * 72: 5 pixels at 10000 dpi are 0.036 pt, below the 3 pt minimum, and
    // 100000 pixels at 1 dpi are 7,200,000 pt, above the 14400 pt maximum.
    const struct {
        std::initializer_list<const char*> args;
        const char* error;
    } cases[] = {
        {{"--colour", "red"}, "unknown argument '--colour' (see --help)"},
        {{"--frames", "0"}, "--frames 0: give a whole number from 1 to 360"},
        {{"--frames", "361"}, "--frames 361: give a whole number from 1 to 360"},
        {{"--frames", "twelve"}, "--frames twelve: give a whole number from 1 to 360"},
        {{"--frames", "+5"}, "--frames +5: give a whole number from 1 to 360"},
        {{"--frames"}, "--frames needs a value"},
        {{"--size", "640"}, "--size 640: give WIDTHxHEIGHT in pixels, each from 1 to 100000, such as 640x480"},
        {{"--size", "0x480"}, "--size 0x480: give WIDTHxHEIGHT in pixels, each from 1 to 100000, such as 640x480"},
        {{"--size", "640x480x2"}, "--size 640x480x2: give WIDTHxHEIGHT in pixels, each from 1 to 100000, such as 640x480"},
        {{"--size", "20000x20000"}, "20000 x 20000 is 400000000 pixels: a raster image may have at most 250000000"},
        {{"--size", "640x480", "--diameter", "8in"}, "--size and --diameter do not go together: give one of them"},
        {{"--diameter", "8"}, "--diameter 8: give a length such as 200mm, 20cm or 8in, from 1 to 100000 pixels at 96 dpi"},
        {{"--diameter", "-8in"}, "--diameter -8in: give a length such as 200mm, 20cm or 8in, from 1 to 100000 pixels at 96 dpi"},
        {{"--dpi", "0"}, "--dpi 0: give a whole number from 1 to 10000"},
        {{"--format", "jpg"}, "--format jpg: give bmp, png, svg or pdf"},
        {{"--output", "disc.jpg"}, "--output disc.jpg: name a .bmp, .png, .svg or .pdf file, or give --format"},
        {{"--output", ""}, "--output needs a file name"},
        {{"--output", "disc.png", "--format", "bmp"}, "--output disc.png names a .png file, but --format asks for bmp"},
        {{"--diameter", "."}, "--diameter .: give a length such as 200mm, 20cm or 8in, from 1 to 100000 pixels at 96 dpi"},
        {{"--size", "5x5", "--dpi", "10000", "-o", "a.pdf"},
         "5 x 5 pixels at 10000 dpi is a page of 0.036 x 0.036 pt: a PDF page is 3 to 14400 pt (1/24 to 200 in) on each side"},
        {{"--size", "100000x100000", "--dpi", "1", "-o", "a.pdf"},
         "100000 x 100000 pixels at 1 dpi is a page of 7.2e+06 x 7.2e+06 pt: a PDF page is 3 to 14400 pt (1/24 to 200 in) on each side"},
    };
    // The whole message is compared, not just its beginning, and a failing case does not stop the
    // ones after it.
    for (const auto& c : cases)
        EXPECT_EQ(ParseRenderArguments(Args(c.args)).Error, c.error) << Args(c.args).join(' ').toStdString();
}
