// tessaline-render making a disc of several rings (--ring): each ring's count
// and place read back from the SVG and from the PNG's pixels against the
// summary's lines, a turntable disc's rings following the rate or drifting,
// the rings kept in a design file, a blank of rings drawn on and scanned
// back ring by ring, and bad groups as one line with status 2.
#include "disc/output/DiscFile.h"
#include "disc/paint/BlankDisc.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/SyntheticScan.h"
#include "tests/support/Animations.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/SvgPictures.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QProcess>
#include <sys/resource.h>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// One solid colour a ring, so that a ring's pictures are told apart by pixels.
const QList<QColor> RingColours{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 160, 0)};

// Gives each test a directory with four animations: ring1.gif to ring3.gif, 12 frames each in one
// of the colours above, and ball.gif with 24 frames. The test of bad groups counts these four
// files, so adding one here changes its number.
struct RingCommand : testing::Test {
    CurrentTempDir dir;
    void SetUp() override
    {
        for (int ring = 0; ring < RingColours.size(); ++ring) {
            QList<QImage> frames;
            for (int k = 0; k < 12; ++k) {
                QImage frame(24, 32, QImage::Format_RGB32);
                // Each frame a shade apart, so that no frame repeats the one before it.
                frame.fill(RingColours[ring].lighter(100 + k % 2));
                frames << frame;
            }
            WriteGif(dir.File(QStringLiteral("ring%1.gif").arg(ring + 1)), frames);
        }
        WriteGif(dir.File("ball.gif"), BouncingBall(24, QSize(24, 32)));
    }
};

// A ring's line in the summary: "  ring 2: 9 pictures, 26.6 mm to 44.4 mm from the centre; ...".
struct RingLine {
    // The distances are in millimetres from the disc's centre and, as printed, have one decimal.
    int count = 0;
    double inner = 0, outer = 0;
};

// Returns one entry for each matching line, in printed order, so index 0 is ring 1 as long as none
// is missed. A line whose wording no longer fits is left out silently; callers check the list's
// size before using it.
QList<RingLine> SummaryRingLines(const QString& summary)
{
    // The part before the comma skips notes such as "(9 kept of 12)". The ring's number is a
    // single digit, so rings from 10 on would not be read.
    static const QRegularExpression line(QStringLiteral("\n  ring [0-9]: ([0-9]+) pictures?[^,]*, ([0-9.]+) mm to "
                                                        "([0-9.]+) mm from the centre"));
    QList<RingLine> lines;
    for (auto it = line.globalMatch(summary); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        lines << RingLine{m.captured(1).toInt(), m.captured(2).toDouble(), m.captured(3).toDouble()};
    }
    return lines;
}

// Adds up the differences of the three channels. A limit of 60 takes in small changes of shade,
// while the ring colours lie far apart: red and blue differ by 510, red and green by 415.
bool CloseColour(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

// Angles run anticlockwise from the right, so the sine is subtracted: rows count downwards. The
// centre comes from the width alone, which needs a square image, and the radius has to stay within
// it.
QColor PixelAtPolar(const QImage& png, double radiusMm, double angle, double pxPerMm)
{
    const double c = png.width() / 2.0;
    return png.pixelColor(int(c + radiusMm * pxPerMm * std::cos(angle)), int(c - radiusMm * pxPerMm * std::sin(angle)));
}

// How many separate runs of `colour` the circle of `radiusMm` crosses.
int RunsOnCircle(const QImage& png, double radiusMm, QColor colour, double pxPerMm)
{
    // Samples every 0.1 degree and counts each change from another colour to this one. A gap
    // between pictures narrower than a step could be missed, and a circle wholly in the colour has
    // no such change and gives 0.
    constexpr int Steps = 3600;
    int runs = 0;
    // Starts from the last sample of the circle, so that a picture lying across angle 0 is not
    // counted twice or missed.
    bool was = CloseColour(PixelAtPolar(png, radiusMm, 2 * std::numbers::pi * (Steps - 1) / Steps, pxPerMm), colour);
    for (int i = 0; i < Steps; ++i) {
        const bool is = CloseColour(PixelAtPolar(png, radiusMm, 2 * std::numbers::pi * i / Steps, pxPerMm), colour);
        runs += is && !was;
        was = is;
    }
    return runs;
}

// The nearest radius at which `colour` starts, straight up from the centre (the first picture's middle).
double InnerEdgeUp(const QImage& png, QColor colour, double pxPerMm)
{
    // Steps outwards by 0.05 mm, finer than a pixel at 100 dpi (0.254 mm), and returns -1 when the
    // colour is not met before the edge.
    for (double r = 0; r < png.width() / 2.0 / pxPerMm; r += 0.05)
        if (CloseColour(PixelAtPolar(png, r, std::numbers::pi / 2, pxPerMm), colour))
            return r;
    return -1;
}

} // namespace

// Options after a --ring belong to that ring, so 9 and 44 are ring 2's. Ring 1 has 12 pictures and
// thereby sets 12 slits: 12 * 1.5 turns a second are 18 glimpses. Ring 2 has 9, so it gains 12 - 9
// = 3 pictures a turn, or 4.5 a second; over 9 pictures that is 0.5 turns a second, once round in
// 2 seconds.
TEST_F(RingCommand, EachRingLiesWhereTheSummarySaysWithItsCount)
{
    const QStringList rings{"--ring", "ring1.gif", "--ring", "ring2.gif", "--frames", "9", "--radius", "44",
                            "--ring", "ring3.gif", "--frames", "6"};
    Outcome run = Render(rings + QStringList{"-o", "rings.svg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("rings.svg: 3 rings, 12 slits, 180 mm; 18 glimpses a second at 1.5 turns a second\n"
                                   "  ring 1: 12 pictures, ")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("mm from the centre; in place\n  ring 2: 9 pictures (9 kept of 12), ")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("walks forward at 0.5 turns a second (once round in 2.0 s), 3 pictures a turn\n"
                                 "  ring 3: 6 pictures (6 kept of 12), ")) << run.Out.toStdString();
    const QList<RingLine> lines = SummaryRingLines(run.Out);
    // The size must hold before the lines are indexed here and in the loops below.
    ASSERT_EQ(lines.size(), 3) << run.Out.toStdString();
    EXPECT_NEAR(lines[1].outer, 44, 0.05) << "--radius is where the pictures' outer corners reach";

    const QList<QList<SvgPicture>> svgRings = RingsOf(PicturesOf(ReadAll(dir.File("rings.svg"))));
    ASSERT_EQ(svgRings.size(), 3);
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(svgRings[ring].size(), lines[ring].count) << "ring " << ring + 1;
        // The summary rounds to 0.1 mm and so may be off by 0.05; the tolerance of 0.06 covers
        // that and little more.
        EXPECT_NEAR(svgRings[ring][0].bottom, lines[ring].inner, 0.06) << "ring " << ring + 1;
        EXPECT_NEAR(svgRings[ring][0].outerEdge, lines[ring].outer, 0.06) << "ring " << ring + 1;
        EXPECT_NEAR(svgRings[ring][0].angle, std::numbers::pi / 2, 1e-5) << "each ring starts at the top";
    }

    // The same rings in a PNG's pixels: each ring's colour crossed once a picture, starting where it is said.
    run = Render(rings + QStringList{"-o", "rings.png", "--dpi", "100"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QImage png(dir.File("rings.png"));
    ASSERT_FALSE(png.isNull());
    const double pxPerMm = 100 / 25.4;
    for (int ring = 0; ring < 3; ++ring) {
        // Halfway between the edges the circle runs through the pictures themselves, clear of
        // their inner and outer ends.
        const double middle = (lines[ring].inner + lines[ring].outer) / 2;
        EXPECT_EQ(RunsOnCircle(png, middle, RingColours[ring], pxPerMm), lines[ring].count) << "ring " << ring + 1;
        // The search goes straight up, which works because each ring has a picture centred there.
        // 0.4 mm is about one and a half pixels at 100 dpi.
        EXPECT_NEAR(InnerEdgeUp(png, RingColours[ring], pxPerMm), lines[ring].inner, 0.4) << "ring " << ring + 1;
    }
}

// Ring 1 keeps 10 of the ball's 24 frames, which makes 10 slits. Ring 2 gives no count and takes
// 10 as well, not its own 24, because only a count equal to the slits stands still.
TEST_F(RingCommand, ARingAskedForNoCountStandsInPlaceAgainstTheSlits)
{
    const Outcome run = Render({"--ring", "ball.gif", "--frames", "10", "--ring", "ball.gif", "-o", "rings.svg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("\n  ring 2: 10 pictures (10 kept of 24), ")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.endsWith("; in place\n")) << run.Out.toStdString();
}

// At 33 1/3 rpm a turn lasts 1.8 s, which is 54 frames at 30 fps. Ring 1 gives no count and gets
// 54 pictures, ring 2 adds its drift of 1 and gets 55, and ring 3 keeps the 40 it asks for.
TEST_F(RingCommand, TurntableRingsFollowTheRateOrDriftAndADesignFileKeepsThem)
{
    const Outcome run = Render({"--turntable", "33", "--diameter", "12in", "--ring", "ring1.gif", "--ring",
                                "ring2.gif", "--drift", "1", "--ring", "ball.gif", "--frames", "40", "-o", "tt.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split(u'\n');
    // The heading, three rings and the empty piece after the last line end make five.
    ASSERT_EQ(lines.size(), 5) << run.Out.toStdString();
    // The rim of a 302 mm disc moves about 527 mm a second at this speed, so in 1/500 s it travels
    // 1.05 mm, printed as 1.1.
    EXPECT_TRUE(lines[0].startsWith("tt.pdf: 3 rings, no slits, 302 mm; at 33 1/3 rpm filmed at 30 fps; the 1/500 s "
                                    "shutter smears the rim 1.1 mm")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("  ring 1: 54 pictures,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("; the figure animates in place")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("  ring 2: 55 pictures,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("from the centre; set to drift by --drift 1; the figure walks")) << lines[2].toStdString();
    // The disc turns 360 / 54 = 6.667 degrees a frame, while pictures stand 360 / 55 = 6.545
    // apart. The 0.12 left over adds up to a full round after 2970 frames, or 99 seconds.
    EXPECT_TRUE(lines[2].endsWith("; the figure walks round with the spin once every 99.0 s (0.12 degrees a frame; "
                                  "54 pictures would stand in place)")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("  ring 3: 40 pictures,")) << lines[3].toStdString();
    // Pictures 9 degrees apart fall 2.33 behind at each frame: 360 / 2.33 is about 154 frames, or
    // 5.1 seconds.
    EXPECT_TRUE(lines[3].contains("walks round against the spin once every 5.1 s")) << lines[3].toStdString();
    // Each picture is an image of its own on the page, 149 in total.
    EXPECT_EQ(PdfImageCount(dir.File("tt.pdf"), 1), 54 + 55 + 40);
    EXPECT_TRUE(PdfText(dir.File("tt.pdf"), 1).contains("Disc 302 mm, rings of 54, 55 and 40 frames, 0 slits"))
        << PdfText(dir.File("tt.pdf"), 1).toStdString();

    // Kept in a design file and made again from it, the rings are the same.
    const QStringList args{"--slits", "10", "--ring", "ring1.gif", "--frames", "10", "--ring", "ring2.gif", "--drift",
                           "-1", "--picture-height", "12"};
    // Made straight from the animations, this is the yardstick for the disc that goes through the
    // design file.
    const Outcome direct = Render(args + QStringList{"-o", "direct.svg"});
    ASSERT_EQ(direct.Status, 0) << direct.Err.toStdString();
    ASSERT_EQ(Render(args + QStringList{"-o", "rings.tessaline"}).Status, 0);
    const Outcome back = Render({"rings.tessaline", "-o", "back.svg"});
    ASSERT_EQ(back.Status, 0) << back.Err.toStdString();
    // The design file keeps the pictures, not the animation they were kept from nor the options that counted them.
    const QRegularExpression kept(QStringLiteral(" \\([0-9]+ kept of [0-9]+\\)|; set to drift by --drift -1"));
    // The first line names the output file, which differs between the two runs, so the comparison
    // starts at the second.
    EXPECT_EQ(back.Out.section(u'\n', 1), direct.Out.section(u'\n', 1).remove(kept)) << "the rings' lines";
    EXPECT_TRUE(direct.Out.contains("  ring 2: 9 pictures")) << direct.Out.toStdString();
    // 10 pictures in ring 1 and, with a drift of -1 from 10 slits, 9 in ring 2.
    EXPECT_EQ(PicturesOf(ReadAll(dir.File("back.svg"))).size(), 19);
}

// Covers options on the wrong side of --ring, rings without inputs, rings that do not fit the
// disc, counts given twice or out of range, and modes that do not go with rings. A drift of -60
// from 54 gives -6 pictures. Ring 1 cannot drift without --slits, since the slits are themselves
// taken from its count.
TEST_F(RingCommand, BadGroupsAreOneLineWithStatus2)
{
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--ring", "ring1.gif", "--slits", "12", "--ring", "ring2.gif"},
         "--slits is the disc's, not ring 1's (every ring shares the disc and its slits): give it before the first "
         "--ring"},
        {{"--frames", "9", "--ring", "ring1.gif"}, "--frames goes with a ring: give it after the --ring it belongs to"},
        {{"ring1.gif", "--ring", "ring2.gif"},
         "ring1.gif comes before the first --ring: give each ring's inputs after its --ring"},
        {{"--ring", "ring1.gif", "--ring", "--frames", "9"},
         "ring 2 has no inputs: give its animation or pictures after its --ring"},
        {{"--ring", "ring1.gif", "--ring", "ring2.gif", "--radius", "95"},
         "Ring 2 reaches out to 95.0 mm, into the slits: on this disc pictures end at 64.8 mm."},
        {{"--ring", "ring1.gif", "--ring", "ring2.gif", "--picture-height", "50"},
         "Ring 2's pictures of 50.0 mm do not fit between"},
        {{"--ring", "ring1.gif", "--ring", "ring2.gif", "--drift", "1", "--frames", "9"},
         "ring 2: --frames and --drift both give the count: give one"},
        {{"--turntable", "33", "--ring", "ring1.gif", "--ring", "ring2.gif", "--drift", "-60"},
         "ring 2: --drift -60 gives -6 pictures (54 stand in place); a ring has 1 to 360"},
        {{"--ring", "ring1.gif", "--drift", "1"},
         "ring 1: --drift counts from the slits, which follow the first ring's count: give --slits S"},
        {{"--scan", "--ring", "x.png"},
         "--ring makes a disc of rings; a scan's rings are read from its code: leave --ring out with --scan"},
        {{"--blank", "--ring", "--frames", "12", "--ring", "ring2.gif"}, "--blank takes no inputs, but ring2.gif was given"},
        {{"--toy", "zoetrope", "--ring", "ring1.gif", "--ring", "ring2.gif"},
         "--ring is for discs: --toy strips take one animation"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        // Compares only the beginning, because some texts in the table stop short of the full
        // message, such as the one about pictures that do not fit.
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("tessaline-render: %1").arg(c.error))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count(u'\n'), 1) << run.Err.toStdString();
    }
    // The four animations written in SetUp are the only files with these endings, so a fifth would
    // be output from a refused run.
    EXPECT_EQ(dir.Entries().filter(QRegularExpression("\\.(pdf|svg|png|gif)$")).size(), 4) << "only the inputs";
}

TEST_F(RingCommand, ABlankOfRingsDrawnOnAndScannedComesBackRingByRing)
{
    Outcome run = Render({"--blank", "--ring", "--frames", "12", "--ring", "--frames", "9", "--picture-height", "14",
                          "-o", "rings.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("\n  ring 2: 9 pictures, ")) << run.Out.toStdString();
    // The same blank as the engine lays it out, drawn into as a person would, then scanned a little askew.
    DiscDesign blank = BlankDesign(DiscSettings{}, 12);
    blank.innerRings << InnerRing{BlankDesign(DiscSettings{}, 9).frames, {}, {0, 14}};
    PrintedPage page = PdfPage(dir.File("rings.pdf"), blank.settings, Paper::A4, 150);
    ASSERT_FALSE(page.image.isNull());
    DrawIntoBoxes(page, blank);
    ScanLook look;
    look.degrees = 4, look.dpi = 150;
    ASSERT_TRUE(MakeScan(page.image, 150, look).image.save(dir.File("scan.png")));

    run = Render({"--scan", "scan.png", "-o", "back.tessaline"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("back.tessaline: 2 rings, 12 slits, 180 mm;")) << run.Out.toStdString();
    const DiscDesign design = ReadDiscFile(dir.File("back.tessaline"));
    ASSERT_EQ(design.RingCount(), 2);
    ASSERT_EQ(design.FrameCount(), 12);
    ASSERT_EQ(design.innerRings[0].FrameCount(), 9);
    EXPECT_EQ(design.innerRings[0].size, (RingSize{0, 14}));
    for (int ring = 0; ring < 2; ++ring) {
        const QList<QImage>& pictures = ring == 0 ? design.frames : design.innerRings[0].frames;
        for (int k = 0; k < pictures.size(); ++k) {
            const QPointF dot = FoundDotPlace(pictures[k]), drawn = DrawnDotPlace(k, int(pictures.size()));
            const QSizeF box = PictureBoxMm(blank, k, ring);
            EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()), 1.5)
                << "ring " << ring + 1 << ", picture " << k + 1;
        }
    }

    // Nothing the blank printed (another ring's frame numbers) came back in
    // any picture: black there is only the number drawn into its box.
    for (int ring = 0; ring < 2; ++ring) {
        const QList<QImage>& pictures = ring == 0 ? design.frames : design.innerRings[0].frames;
        for (int k = 0; k < pictures.size(); ++k) {
            const QImage& picture = pictures[k];
            const QRectF drawnNumber(0.02 * picture.width(), 0.5 * picture.height(), 0.4 * picture.width(),
                                     0.32 * picture.height());
            int printed = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    printed += std::max({qRed(p), qGreen(p), qBlue(p)}) < 100 && !drawnNumber.contains(x + 0.5, y + 0.5);
                }
            EXPECT_EQ(printed, 0) << "ring " << ring + 1 << ", picture " << k + 1;
        }
    }
}

// g++ says __SANITIZE_ADDRESS__; clang says it through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RINGS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RINGS_UNDER_ASAN 1
#endif

TEST_F(RingCommand, ADesignOfRingsThatCannotFitIsRefusedBeforeAnyPictureIsDecoded)
{
    // Eight rings of 360 pictures of 256 x 256: decoded, 2880 pictures of a quarter megabyte each. Their
    // counts and the pictures' headers say the rings cannot lie on a 180 mm disc.
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::red);
    FrameSequence one;
    one.Append(picture);
    FrameSequence sequence;
    for (int k = 0; k < 360; ++k)
        sequence.Append(one.Png(0)); // the PNG's bytes shared, not copied
    DiscDesign design;
    design.settings.slitCount = 12; // slits that fit: only the rings do not
    design.sequence = sequence;
    design.frames = QList<QImage>(360);
    for (int ring = 1; ring < 8; ++ring)
        design.innerRings << InnerRing{QList<QImage>(360), sequence, {}};
    WriteDiscFile(dir.File("rings.tessaline"), design);

    QProcess process;
#ifndef RINGS_UNDER_ASAN
    // Within 300 MB of data, as on a machine short of memory: decoding them all could not be had.
    process.setChildProcessModifier([] {
        const rlimit limit{300u << 20, 300u << 20};
        setrlimit(RLIMIT_DATA, &limit);
    });
#endif
    process.start(QStringLiteral(TESSALINE_RENDER), {"rings.tessaline", "-o", "rings.pdf"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "tessaline-render: rings.tessaline: Ring 2 has no room left between ring 1 and the centre hole (its "
              "pictures would be 1.0 mm tall).\n");
    EXPECT_FALSE(QFileInfo::exists(dir.File("rings.pdf")));
    // The designer and every reader of design files pass the same gate.
    try {
        ReadDiscFile(dir.File("rings.tessaline"));
        ADD_FAILURE() << "read";
    } catch (const DiscFileError& error) {
        EXPECT_TRUE(error.Message.endsWith("rings.tessaline: Ring 2 has no room left between ring 1 and the centre hole "
                                           "(its pictures would be 1.0 mm tall).")) << qPrintable(error.Message);
    }
}
