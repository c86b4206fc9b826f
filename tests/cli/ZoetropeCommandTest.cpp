// tessaline-render --toy zoetrope: the strips written and summed up, the
// frame count a drum takes, and what it refuses.
#include "disc/output/DiscFile.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/Animations.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Runs tessaline-render on a bouncing ball and holds its exit status, its printed text and the
// files it leaves against tables of expected results. Each test gets a fixture of its own, so
// files from one test cannot satisfy or spoil the checks of another. Within a test the rows share
// one folder, and some of them write the same name again. Successful runs must end with status 0
// and print their measures on standard output. Refusals must end with status 2 and one exact line
// on standard error, and leave no strips behind.
class ZoetropeCommand : public ::testing::Test {
protected:
    CurrentTempDir dir;
    // The summaries below say "24 frames" because of this count. The runs name the file as plain
    // "ball.gif", while the checks look it up through dir.
    void SetUp() override { WriteGif(dir.File("ball.gif"), BouncingBall(24)); }
};

} // namespace

TEST_F(ZoetropeCommand, WritesTheStripsAndSaysTheirSizes)
{
    // The lengths follow from the drum: 200 mm across gives a strip of 200 x pi = 628.3 mm, and 12
    // pictures on it are 52.4 mm wide each; 150 mm gives 471.2 mm and 39.3 mm. A change to the
    // default drum or to the way the frame count is chosen shows up here.
    struct Case {
        QStringList arguments;
        // On a zoetrope the picture and the slit share the wall's height: 80.0 - 32.0 = 48.0 mm,
        // and 70.0 - 25.0 = 45.0 mm. The praxinoscope's 12 mirrors stand 50 mm from the centre, so
        // each is 2 x 50 x tan 15° = 26.8 mm wide.
        QString summary;
    } cases[] = {
        // Pictures near 40 mm wide, the loop whole: every second of the 24 frames round a 200 mm drum.
        {{"ball.gif", "--toy", "zoetrope", "-o", "z.pdf"},
         "z.pdf: 24 frames, kept 12 on a zoetrope of 200.0 mm across: pictures' strip 628.3 mm long (and a 10.0 mm "
         "glue tab), pictures 52.4 mm wide and 48.0 mm tall; drum wall 80.0 mm tall, slits 3.3 mm wide, 32.0 mm deep; "
         "figures look 75 % as wide through the slits (--widen makes up for it)\n"},
        {{"ball.gif", "--toy", "zoetrope", "--drum", "150", "--drum-height", "70", "--slit-height", "25",
          "--slit-width", "3mm", "--frames", "12", "--widen", "-o", "z.svg"},
         "z.svg: 24 frames, kept 12 on a zoetrope of 150.0 mm across: pictures' strip 471.2 mm long (and a 10.0 mm "
         "glue tab), pictures 39.3 mm wide and 45.0 mm tall; drum wall 70.0 mm tall, slits 3.0 mm wide, 25.0 mm deep; "
         "figures look 75 % as wide through the slits, and are drawn that much wider\n"},
        {{"ball.gif", "--toy", "praxinoscope", "--frames", "12", "-o", "p.pdf"},
         "p.pdf: 24 frames, kept 12 on a praxinoscope of 200.0 mm across: pictures' strip 628.3 mm long (and a "
         "10.0 mm glue tab), pictures 52.4 mm wide and 50.0 mm tall; a prism of 12 mirrors 26.8 mm wide at 50.0 mm "
         "from the centre\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Render(c.arguments);
        EXPECT_EQ(run.Status, 0) << qPrintable(run.Err);
        EXPECT_EQ(run.Out, c.summary);
        // The output's name is taken from the argument after -o, so each row must have one:
        // without it indexOf gives -1, and the check would look at argument 0, the input. The size
        // check is only a guard against an empty or stub file.
        EXPECT_TRUE(QFileInfo(dir.File(c.arguments[c.arguments.indexOf("-o") + 1])).size() > 1000);
    }
    // The later rows write z.svg and p.pdf, so z.pdf is still the first row's file here.
    EXPECT_EQ(PdfInfo(dir.File("z.pdf"), "Pages"), "3");
}

TEST_F(ZoetropeCommand, WritesTheToysViewBesideItsStrips)
{
    // Both toys write t.pdf and t.gif, the second over the first, so the view is read inside the
    // loop, straight after its own run.
    for (const QString toy : {"zoetrope", "praxinoscope"}) {
        const Outcome run = Render({"ball.gif", "--toy", toy, "--frames", "12", "-o", "t.pdf", "--view", "t.gif"});
        EXPECT_EQ(run.Status, 0) << qPrintable(run.Err);
        // With 12 pictures on the drum at 1.5 turns a second, 12 x 1.5 = 18 pictures pass each
        // second. Only the praxinoscope adds what its mirrors show.
        EXPECT_TRUE(run.Out.contains(toy == u"zoetrope"
                                         ? "; the view: 18 pictures a second at 1.5 turns a second\n"
                                         : "; the view: 18 pictures a second at 1.5 turns a second, the mirrors "
                                           "showing the middle 68 % of each picture, 1 in 2 pictures shown\n"))
            << qPrintable(run.Out);
        QFile gif(dir.File("t.gif"));
        ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
        EXPECT_TRUE(gif.read(6) == "GIF89a");
    }
}

// Two checks guard the drum's size: 0 fails the option's own range, above 0 to 1000 mm, while 40mm
// passes that and fails the zoetrope's 50 mm minimum.
TEST_F(ZoetropeCommand, RefusesWhatMakesNoZoetropeAndWritesNothing)
{
    struct Case {
        QStringList arguments;
        // Numbers in the messages can be worked out: 40 pictures round 628.3 mm are 15.7 mm each,
        // so a 10 mm slit takes more than half. A 600 mm drum keeps the default proportion of 80
        // to 200, which makes its wall 240.0 mm tall. The blank's 235.6 mm is 900 x pi over 12
        // pictures.
        QString error;
    } cases[] = {
        {{"ball.gif", "--toy", "box"}, "tessaline-render: --toy box: give disc, zoetrope or praxinoscope\n"},
        {{"ball.gif", "--toy", "praxinoscope", "--widen", "-o", "z.pdf"},
         "tessaline-render: --widen is for a zoetrope's slits; a praxinoscope's mirrors show the pictures as drawn\n"},
        {{"ball.gif", "--toy", "zoetrope", "-o", "z.png"},
         "tessaline-render: z.png: a zoetrope's strips are written as .pdf or .svg (or kept as a .tessaline design)\n"},
        {{"ball.gif", "--toy", "zoetrope", "--drum", "40mm", "-o", "z.pdf"},
         "tessaline-render: A zoetrope's drum is 50 mm to 1000 mm across.\n"},
        {{"ball.gif", "--toy", "zoetrope", "--drum", "0", "-o", "z.pdf"},
         "tessaline-render: --drum 0: give a length above 0 mm to 1000 mm, such as 200mm or 8in\n"},
        {{"ball.gif", "--toy", "zoetrope", "--frames", "40", "--slit-width", "10mm", "-o", "z.pdf"},
         "tessaline-render: Slits 10 mm wide take half of each picture's 15.7 mm: give fewer frames or narrower "
         "slits.\n"},
        {{"ball.gif", "--toy", "zoetrope", "--drum", "600mm", "-o", "z.pdf"},
         "tessaline-render: a strip 240.0 mm tall does not fit across the paper (182.0 mm at most): give a shorter "
         "--drum-height, larger --paper, or write an SVG\n"},
        // A strip blank is made (StripBlankCommandTest); with a drum's pictures too wide for its pages it is not.
        {{"--blank", "--toy", "zoetrope", "--drum", "900mm", "-o", "z.pdf"},
         "tessaline-render: Pictures 235.6 mm wide do not fit across a page of the blank (184.0 mm at most): give "
         "more frames, a smaller drum or larger paper.\n"},
        {{"ball.gif", "--toy", "zoetrope", "-o", "z.pdf", "--view", "ball.gif"},
         "tessaline-render: ball.gif: the view would overwrite an input; give --view another name\n"},
        {{"ball.gif", "--toy", "zoetrope", "-o", "-", "--view", "z.gif"},
         "tessaline-render: --view is written beside a named file; give -o a name\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Render(c.arguments);
        EXPECT_EQ(run.Status, 2) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(run.Err, c.error);
        // Looked at after every row, not once at the end, so the first row that leaves a file is
        // the one that fails. Rows after it would fail too, since nothing deletes the file between
        // runs.
        EXPECT_FALSE(QFileInfo::exists(dir.File("z.pdf")));
        EXPECT_FALSE(QFileInfo::exists(dir.File("z.png")));
    }
}

TEST_F(ZoetropeCommand, AToysDesignFileKeepsItsDrumAndMakesItsStrips)
{
    // The drum is given as 220mm, not the default 200, so that a design which lost its drum would
    // show in the checks below.
    const Outcome saved = Render({"ball.gif", "--toy", "praxinoscope", "--drum", "220mm", "--frames", "12", "-o",
                                  "p.tessaline"});
    ASSERT_EQ(saved.Status, 0) << qPrintable(saved.Err);
    const DiscDesign design = ReadDiscFile(dir.File("p.tessaline"));
    EXPECT_EQ(design.settings.toy, Toy::Praxinoscope);
    EXPECT_EQ(design.settings.drum.drumDiameterMm, 220);
    // FrameCount is what goes on the strip, 12, while the sequence still holds all 24 pictures of
    // the GIF.
    EXPECT_EQ(design.FrameCount(), 12);
    EXPECT_EQ(design.sequence.Count(), 24) << "the whole animation travels with it";
    // The file alone makes the praxinoscope's strips; --toy over it makes another toy of the same frames.
    const struct {
        QStringList arguments;
        // Only the start of each summary is given. The zoetrope made from the praxinoscope's
        // design keeps its 220 mm drum; the disc has a size of its own, 180 mm.
        const char* summary;
    } cases[] = {
        {{"p.tessaline", "-o", "p.pdf"}, "p.pdf: 24 frames, kept 12 on a praxinoscope of 220.0 mm across:"},
        {{"p.tessaline", "--toy", "zoetrope", "-o", "z.svg"}, "z.svg: 24 frames, kept 12 on a zoetrope of 220.0 mm across:"},
        {{"p.tessaline", "--toy", "disc", "-o", "d.pdf"}, "d.pdf: 12 frames, 12 slits, 180 mm;"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.arguments);
        EXPECT_EQ(run.Status, 0) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.startsWith(QString::fromUtf8(c.summary))) << qPrintable(run.Out);
    }
    // The label may stand on either of the first two pages; which one is not part of what this
    // test fixes.
    EXPECT_TRUE(PdfText(dir.File("p.pdf"), 1).contains("Mirrors, piece") ||
                PdfText(dir.File("p.pdf"), 2).contains("Mirrors, piece"));
}

TEST_F(ZoetropeCommand, RefusesTheDiscsOwnOptionsInOneLineAndWritesNothing)
{
    // A drum's strips have no turntable, camera, marks or rings; a praxinoscope has no slits.
    const struct {
        // The options come before and after --toy, and with = as well as a space, so the refusal
        // cannot depend on the order or the spelling of the arguments.
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--toy", "zoetrope", "--camera", "film.gif"}, "--camera is for a disc, not for a zoetrope's strips"},
        {{"--toy", "zoetrope", "--turntable", "45"}, "--turntable is for a disc, not for a zoetrope's strips"},
        {{"--toy", "praxinoscope", "--marks"}, "--marks is for a disc, not for a praxinoscope's strips"},
        {{"--toy", "zoetrope", "--strobe=50"}, "--strobe is for a disc, not for a zoetrope's strips"},
        {{"--sync-ring", "--toy", "zoetrope"}, "--sync-ring is for a disc, not for a zoetrope's strips"},
        {{"--toy", "zoetrope", "--slits", "13"}, "--slits is for a disc, not for a zoetrope's strips"},
        {{"--toy", "praxinoscope", "--slit-width", "3mm"},
         "--slit-width is for slits, and a praxinoscope has mirrors instead"},
        {{"--toy", "zoetrope", "--rps", "source"},
         "--rps source is for a disc; give a zoetrope's view its turns a second with --rps X"},
    };
    for (const auto& c : cases) {
        // The row's arguments go after a complete, valid command, which leaves the added option as
        // the reason for the refusal.
        const Outcome run = Render(QStringList{"ball.gif", "-o", "z.pdf"} + c.arguments);
        EXPECT_EQ(run.Status, 2) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
        EXPECT_FALSE(QFileInfo::exists(dir.File("z.pdf")));
        // Matters for the --camera row, which names film.gif as a second file to write.
        EXPECT_FALSE(QFileInfo::exists(dir.File("film.gif")));
    }
    // A toy's design file refuses them too, though no --toy was given.
    ASSERT_EQ(Render({"ball.gif", "--toy", "zoetrope", "-o", "z.tessaline"}).Status, 0);
    const Outcome run = Render({"z.tessaline", "--marks", "-o", "z.pdf"});
    EXPECT_EQ(run.Err, "tessaline-render: --marks is for a disc, not for a zoetrope's strips\n");
}

// Pictures near 40 mm wide are aimed at, but whole rounds of the loop come first: 5 frames go
// round 3 times as 15 pictures of 628.3 / 15 = 41.9 mm. A count given with --frames is kept even
// if it does not fit the loop: 16 pictures of 12 frames need 4 repeats, spread one to every three
// frames.
TEST_F(ZoetropeCommand, TheAutomaticCountKeepsTheLoopWholeAndTheSummarySaysWhatRepeats)
{
    const struct {
        // How many frames the GIF is drawn with, not a value for --frames.
        int frames;
        QStringList arguments;
        const char* summary;
    } cases[] = {
        // All 12, 39.3 mm wide, rather than 11 of them and a jump back.
        {12, {"--drum", "150"}, "z.pdf: 12 frames on a zoetrope of 150.0 mm across: pictures' strip 471.2 mm long"},
        // Three whole rounds of a short loop; every second frame of a long one.
        {5, {}, "z.pdf: 5 frames on 15 pictures (the 5 frames go round 3 times) on a zoetrope of 200.0 mm"},
        {24, {}, "z.pdf: 24 frames, kept 12 on a zoetrope of 200.0 mm across"},
        {12, {"--frames", "16"},
         "z.pdf: 12 frames on 16 pictures (the 12 frames go round once, frames 1, 4, 7 and 10 shown twice in a "
         "row) on a zoetrope"},
    };
    for (const auto& c : cases) {
        // The same name is written anew for each row, so the GIF must be made before the run that
        // reads it.
        WriteGif(dir.File("loop.gif"), BouncingBall(c.frames));
        const Outcome run = Render(QStringList{"loop.gif", "--toy", "zoetrope", "-o", "z.pdf"} + c.arguments);
        EXPECT_EQ(run.Status, 0) << qPrintable(run.Err);
        EXPECT_TRUE(run.Out.startsWith(c.summary)) << qPrintable(run.Out);
    }
}
