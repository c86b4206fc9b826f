// tessaline-render making discs, run as a process: outputs read back, the
// design file renders as its options did, and bad input is one line, status 2.
#include "disc/output/DiscFile.h"
#include "disc/paint/BlankDisc.h"
#include "disc/scan/FindDisc.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/Animations.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the renderer as a separate process on small pictures made on the spot, then judges it by
// its exit status, the exact text on its two output streams and the files it leaves. SetUp puts a
// 12-frame ball.gif in the temporary folder before each test. The bare names passed to Render and
// the paths from dir.File mean the same folder, so a test can write an input, run the command and
// read the result back. Status 0 is success, 2 a refused request and 1 an output that cannot be
// written. Many tests are tables of arguments with the text expected for them.
struct DiscCommand : testing::Test {
    CurrentTempDir dir;
    void SetUp() override { WriteGif(dir.File("ball.gif"), BouncingBall(12)); }
};

} // namespace

TEST_F(DiscCommand, AnAnimationBecomesAPdfNamedAfterItWithASummary)
{
    // No -o is given, so the output's name and format are the program's own choice: the input's
    // base name with .pdf.
    const Outcome run = Render({"ball.gif"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    // Both speeds follow from the turn rate. 12 slits x 1.5 turns is 18 pictures a second, and the
    // GIF's loop of 12 x 80 ms = 0.96 s is played once a turn, so 1.5 x 0.96 = 1.44, printed as
    // 1.4.
    EXPECT_EQ(run.Out, "ball.pdf: 12 frames, 12 slits, 180 mm; 18 pictures a second at 1.5 turns a second; "
                       "plays at 1.4 x the GIF's speed\n");
    EXPECT_EQ(PdfInfo(dir.File("ball.pdf"), "Page size"), "595 x 842 pts (A4)");

    // One slit more than there are frames makes the figure drift, which adds a clause to the
    // summary that the run above must not have.
    const Outcome walk = Render({"ball.gif", "--slits", "13", "--rps", "2", "--paper", "letter", "-o", "walk.pdf"});
    ASSERT_EQ(walk.Status, 0) << walk.Err.toStdString();
    // Each glimpse moves the figure by 1/12 - 1/13 = 1/156 of a turn. At 13 x 2 = 26 glimpses a
    // second that is 1/6 turn a second, so 6.0 s for a full round. The speed is counted in
    // glimpses too: 26 x 0.08 s = 2.08, printed as 2.1.
    EXPECT_EQ(walk.Out, "walk.pdf: 12 frames, 13 slits, 180 mm; 26 pictures a second at 2 turns a second; "
                        "the figure walks forward round the disc in 6.0 s; plays at 2.1 x the GIF's speed\n");
    EXPECT_EQ(PdfInfo(dir.File("walk.pdf"), "Page size"), "612 x 792 pts (letter)");

    // Numbers in words, whatever their size: no exponent notation, one turn in the singular.
    WriteGif(dir.File("slow.gif"), BouncingBall(12), 65535); // each frame 655.35 s
    // 65535 is the largest delay a GIF's 16-bit field holds, in hundredths of a second. The loop
    // lasts 12 x 655.35 = 7864.2 s and is played in a turn of 1 s, hence the 7864 below.
    const Outcome slow = Render({"slow.gif", "--rps", "1", "-o", "slow.pdf"});
    ASSERT_EQ(slow.Status, 0) << slow.Err.toStdString();
    EXPECT_EQ(slow.Out, "slow.pdf: 12 frames, 12 slits, 180 mm; 12 pictures a second at 1 turn a second; "
                        "plays at 7864 x the GIF's speed\n");
}

TEST_F(DiscCommand, StillsBecomeAnSvgAndAPngAtTheirSizes)
{
    const QList<QImage> frames = BouncingBall(8);
    QStringList stills;
    // Stills are saved as f0.png to f7.png, and the same list of names is then passed as the
    // inputs, so files and arguments cannot get out of step.
    for (int i = 0; i < 8; ++i) {
        stills << QStringLiteral("f%1.png").arg(i);
        frames[i].save(dir.File(stills.last()));
    }
    // 8 pictures with 7 slits: the counts differ so that the number of images in the SVG shows
    // which of the two it follows.
    Outcome run = Render(stills + QStringList{"--slits", "7", "--diameter", "250mm", "-o", "disc.svg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QByteArray svg = ReadAll(dir.File("disc.svg"));
    // The viewBox has the same numbers as the size in millimetres, so one SVG unit is 1 mm and the
    // disc prints at its true size.
    EXPECT_TRUE(svg.contains("width=\"250mm\" height=\"250mm\" viewBox=\"0 0 250 250\""));
    // One image element for each frame, not for each slit, of which there are 7.
    EXPECT_EQ(svg.count("<image "), 8);

    // The values are picked to give whole numbers: 127 dpi is 5 pixels a millimetre, so 10cm, read
    // as 100 mm, is 500 pixels across.
    run = Render({"ball.gif", "--diameter", "10cm", "--dpi", "127", "-o", "disc.png"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QImage png(dir.File("disc.png"));
    EXPECT_EQ(png.size(), QSize(500, 500)) << "100 mm at 127 dpi";
    // The resolution must be stored in the PNG as well, or a print would come out at another size:
    // 5 pixels a millimetre is 5000 a metre.
    EXPECT_EQ(png.dotsPerMeterX(), 5000);
}

TEST_F(DiscCommand, ADesignFileRendersAsTheSameOptionsWould)
{
    // The same options are used twice, here to save a design and below to render directly. --dpi
    // is left to the two PNG runs, so both pictures are made at 50.
    ASSERT_EQ(Render({"ball.gif", "--slits", "13", "--mirror", "--hole", "5", "-o", "my.tessaline"}).Status, 0);
    ASSERT_EQ(Render({"my.tessaline", "-o", "from-file.png", "--dpi", "50"}).Status, 0);
    ASSERT_EQ(Render({"ball.gif", "--slits", "13", "--mirror", "--hole", "5", "-o", "direct.png", "--dpi", "50"}).Status, 0);
    const QImage fromFile(dir.File("from-file.png")), direct(dir.File("direct.png"));
    // Two images that failed to load are both null and compare equal, so without this check the
    // comparison below could pass with no picture at all.
    ASSERT_FALSE(direct.isNull());
    EXPECT_EQ(fromFile, direct);
    // Options given with a design file change it.
    const Outcome run = Render({"my.tessaline", "--slits", "11", "-o", "back.pdf", "--view", "view.gif"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("11 slits")) << run.Out.toStdString();
    // 11 slits for 12 frames is one too few, so the drift turns round from the forward walk that
    // 13 slits give. The word shows that the option replaced the 13 stored in the design.
    EXPECT_TRUE(run.Out.contains("walks backward")) << run.Out.toStdString();
    EXPECT_TRUE(ReadAll(dir.File("view.gif")).startsWith("GIF89a"));
}

TEST_F(DiscCommand, BadInputIsOneLineWithStatus2AndNoFile)
{
    // The inputs are broken in different ways: plain text under a .gif name, a GIF that loses its
    // end when halved, a design file that is not a zip archive, and a file of no bytes.
    WriteAll(dir.File("notes.gif"), "not a picture");
    const QByteArray gif = ReadAll(dir.File("ball.gif"));
    WriteAll(dir.File("cut.gif"), gif.left(gif.size() / 2));
    WriteAll(dir.File("bad.tessaline"), "PK not really");
    WriteAll(dir.File("empty.png"), "");
    // Taken after the broken inputs are written, so that any later difference comes from the
    // program.
    const QStringList before = dir.Entries();
    // The error is the message without the program's name in front. Several rows sit just outside
    // a limit, such as 19.99mm against a least diameter of 20 mm, or a width of 0 where the length
    // must be above it. The two rows about overlapping slits differ in their advice: it names the
    // option that set the count, --slits in one and --frames in the other.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"ball.gif", "--size", "640x480"},
         "--size is for the template; give a disc's size with --diameter, such as --diameter 180mm"},
        {{"notes.gif"}, "notes.gif: not a picture this program can read (Unsupported image format)."},
        {{"cut.gif"}, "cut.gif: the GIF is cut short (it has no end mark)."},
        {{"bad.tessaline"}, "bad.tessaline: not a Tessaline design file (Not a zip archive)."},
        {{"ball.gif", "--slits", "200"},
         "200 slits of 2.7 mm overlap: their inner ends are only 2.1 mm apart; at most 104 fit. Give --slits 104 or "
         "fewer, or narrower (--slit-width) or shorter (--slit-length) slits."},
        {{"ball.gif", "--frames", "150"},
         "150 slits of 2.7 mm overlap: their inner ends are only 2.8 mm apart; at most 104 fit. Keep fewer frames "
         "with --frames 104 (or fewer) or --range, or give narrower (--slit-width) or shorter (--slit-length) slits."},
        {{"ball.gif", "--range", "5-20"}, "ball.gif: frames 5 to 20 were asked for, but it has 12 frames."},
        {{"ball.gif", "--range", "5"}, "--range 5: give the first and last frame to keep, counted from 1, such as 1-24"},
        {{"empty.png"}, "empty.png: the file is empty."},
        {{"ball.gif", "--slit-length", "90mm"},
         "Slits of 90.0 mm are longer than the picture band allows: at most 72.1 mm on a 180.0 mm disc with a 7.0 mm hole."},
        {{"ball.gif", "--rps", "1e-300"}, "--rps 1e-300: give turns per second from 0.001 to 100, such as 1.5"},
        {{"ball.gif", "--hole", "150mm"},
         "A hole of 150.0 mm is bigger than the picture band allows: at most 106.2 mm with slits of 22.5 mm."},
        {{"ball.gif", "--diameter", "big"}, "--diameter big: give a length from 20 mm to 2000 mm, such as 180mm, 18cm or 7in"},
        {{"ball.gif", "--diameter", "19.99mm"},
         "--diameter 19.99mm: give a length from 20 mm to 2000 mm, such as 180mm, 18cm or 7in"},
        {{"ball.gif", "--slit-width", "0"}, "--slit-width 0: give a length above 0 mm to 2000 mm, such as 3mm, 0.3cm or 0.1in"},
        {{"ball.gif", "-o", "disc.jpg"}, "--output disc.jpg: name a .pdf, .svg, .png or .tessaline file, or give --format"},
        {{"ball.gif", "--frames", "0"}, "--frames 0: give a whole number from 1 to 360"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        // The whole stream is compared, newline included, so a second line or a stray library
        // warning fails the test as much as a wrong message does.
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
    }
    EXPECT_EQ(dir.Entries(), before) << "no output and no temporary file";
    // The arguments are fine here and the writing fails, which is told apart from bad input by
    // status 1.
    const Outcome cannot = Render({"ball.gif", "-o", "no/such/dir/disc.pdf"});
    EXPECT_EQ(cannot.Status, 1);
    EXPECT_EQ(cannot.Err, "tessaline-render: Cannot create file \"no/such/dir/disc.pdf\". No such file or directory.\n");
}

TEST_F(DiscCommand, ABlankToDrawOnAndMarksOnAnyDiscAreFoundAgain)
{
    // --blank needs no input picture, so the output is named blank.pdf and 12 sectors are the
    // default.
    Outcome run = Render({"--blank"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The wording differs from an animation's: boxes in place of frames, and glimpses in place of
    // pictures. There is no speed against a GIF, as there is no source to compare with.
    EXPECT_EQ(run.Out, "blank.pdf: 12 boxes to draw in, 12 slits, 180 mm; 18 glimpses a second at 1.5 turns a second\n");
    EXPECT_EQ(PdfInfo(dir.File("blank.pdf"), "Pages"), "1");
    run = Render({"--blank", "--frames", "9", "--mirror", "-o", "blank.svg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // QColor's name is its #rrggbb form, so this looks for the guide colour as text in the SVG.
    EXPECT_TRUE(ReadAll(dir.File("blank.svg")).contains(GuideBlue.name().toLatin1()));

    // Frames and diameter differ from the defaults of 12 and 180 mm, so finding them again below
    // shows they were read from the picture and not assumed.
    run = Render({"--blank", "--frames", "16", "--diameter", "150mm", "-o", "blank.png", "--dpi", "150"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QImage blank(dir.File("blank.png"));
    int guide = 0;
    // Counts the pixels near the guide blue. A margin of under 25 in each channel lets in slightly
    // blended pixels at the edges of thin lines, which an exact match would miss.
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            guide += std::abs(qRed(blank.pixel(x, y)) - GuideBlue.red()) < 25 &&
                     std::abs(qGreen(blank.pixel(x, y)) - GuideBlue.green()) < 25 &&
                     std::abs(qBlue(blank.pixel(x, y)) - GuideBlue.blue()) < 25;
    // 16 sectors x 200 pixels asks for more than 3200 in total. The count is over the whole
    // picture, so it does not tell one sector from another.
    EXPECT_GT(guide, 16 * 200) << "every sector's box in non-photo blue";
    FindDiscResult found = FindDisc(blank.convertToFormat(QImage::Format_RGB32));
    // Must stop the test on failure, since the lines after it reach into the result through
    // found.found.
    ASSERT_TRUE(found.found) << found.problem.toStdString();
    EXPECT_EQ(found.found->disc.frames, 16);
    EXPECT_EQ(found.found->disc.settings.diameterMm, 150);
    EXPECT_TRUE(found.found->disc.settings.drawingGuides);

    // The same search on a disc with pictures: --marks makes it findable, and the result must say
    // that it has no drawing guides, unlike the blank.
    run = Render({"ball.gif", "--marks", "-o", "marked.png", "--dpi", "100"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    found = FindDisc(QImage(dir.File("marked.png")).convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(found.found) << found.problem.toStdString();
    EXPECT_EQ(found.found->disc.frames, 12);
    EXPECT_FALSE(found.found->disc.settings.drawingGuides);
    // The counterpart: the same disc at the same dpi without --marks must not be found, which
    // shows that the marks, and not the pictures or slits, are what is recognised.
    const Outcome plain = Render({"ball.gif", "-o", "plain.png", "--dpi", "100"});
    ASSERT_EQ(plain.Status, 0);
    EXPECT_FALSE(FindDisc(QImage(dir.File("plain.png")).convertToFormat(QImage::Format_RGB32)).found);
}

TEST_F(DiscCommand, ALongAnimationKeepsWhatTheDiscCanTakeAndSaysSo)
{
    WriteGif(dir.File("long.gif"), BouncingBall(133));
    // Without --frames a long animation is thinned to what the disc takes: 19 at 180 mm, 35 at 300
    // mm. An explicit --frames overrides that, so 100 frames stay 100. Thinning leaves the speed
    // alone because the frames kept still span the same time: 10.64 s x 1.5 turns = 15.96, printed
    // as 16, for 19, 24 and 36 frames alike. --range does shorten the time: 100 frames are 8 s, so
    // 12 x, and one frame is 0.08 s, so 0.12 x.
    const struct {
        QStringList args;
        const char* summary;
    } cases[] = {
        // 133 frames of 80 ms: 10.64 s, played in a turn of 2/3 s. A 180 mm disc keeps pictures of 15 mm with 19.
        {{"long.gif"}, "long.pdf: 133 frames, kept 19 evenly, 19 slits, 180 mm; 28.5 pictures a second at 1.5 turns "
                       "a second; plays at 16 x the GIF's speed"},
        {{"long.gif", "--range", "1-100"}, "long.pdf: 100 frames, kept 19 evenly, 19 slits, 180 mm; 28.5 pictures a "
                                           "second at 1.5 turns a second; plays at 12 x the GIF's speed"},
        {{"long.gif", "--range", "1-100", "--frames", "100"},
         "long.pdf: 100 frames, 100 slits, 180 mm; 150 pictures a second at 1.5 turns a second; plays at 12 x the "
         "GIF's speed"},
        {{"long.gif", "--diameter", "300mm"}, "long.pdf: 133 frames, kept 35 evenly, 35 slits, 300 mm; 52.5 pictures a "
                                              "second at 1.5 turns a second; plays at 16 x the GIF's speed"},
        {{"long.gif", "--frames", "24"}, "long.pdf: 24 frames, 24 slits, 180 mm; 36 pictures a second at 1.5 turns "
                                         "a second; plays at 16 x the GIF's speed"},
        {{"long.gif", "--range", "11-22"}, "long.pdf: 12 frames, 12 slits, 180 mm; 18 pictures a second at 1.5 turns "
                                           "a second; plays at 1.4 x the GIF's speed"},
        {{"long.gif", "--range", "1-1"}, "long.pdf: 1 frame, 1 slit, 180 mm; 1.5 pictures a second at 1.5 turns a "
                                         "second; plays at 0.12 x the GIF's speed"},
        {{"long.gif", "--frames", "36", "--view", "v.gif"}, "long.pdf: 36 frames, 36 slits, 180 mm; 54 pictures a second "
                                                            "at 1.5 turns a second; plays at 16 x the GIF's speed; the "
                                                            "view shows 1 in 2 glimpses"},
        {{"long.gif", "--frames", "36", "--hole", "100"},
         "long.pdf: 36 frames, 36 slits, 180 mm; 54 pictures a second at 1.5 turns a second; plays at 16 x the GIF's "
         "speed; no room for the spin arrow"},
    };
    // The runs share the name long.pdf, so from the second one on an earlier output is replaced
    // without complaint.
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, QStringLiteral("%1\n").arg(c.summary));
    }
}

TEST_F(DiscCommand, OutputsAreWrittenAllOrNone)
{
    // QDir() is the current folder, so the name matches the bare view.gif passed to the program. A
    // folder cannot be replaced by a file, which makes the view fail while the disc alone could be
    // written.
    QDir().mkdir("view.gif"); // a folder in the view's way
    const Outcome run = Render({"ball.gif", "-o", "disc.pdf", "--view", "view.gif"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "tessaline-render: Cannot create file \"view.gif\". A directory of that name is in the way.\n");
    EXPECT_FALSE(QFileInfo::exists(dir.File("disc.pdf"))) << "the disc is not left behind without its view";

    // The other half of the rule: a file already under the disc's name must keep its content when
    // the view fails, so the disc may not be put in place before the view is known to be writable.
    WriteAll(dir.File("old.pdf"), "old");
    EXPECT_EQ(Render({"ball.gif", "-o", "old.pdf", "--view", "no/such/view.gif"}).Status, 1);
    EXPECT_EQ(ReadAll(dir.File("old.pdf")), "old");
}

TEST_F(DiscCommand, AnOutputNeverOverwritesAnInput)
{
    // Kept to compare at the end, since a refusal message alone would not show that the input was
    // left whole.
    const QByteArray gif = ReadAll(dir.File("ball.gif"));
    // The link's target is a bare name and is resolved from the link's own folder, so link.gif
    // leads to ball.gif.
    QFile::link("ball.gif", dir.File("link.gif"));
    QDir().mkdir("walk");
    // A folder can be the input, and then the pictures inside it are inputs to protect too, though
    // they are not named on the command line.
    BouncingBall(1)[0].save(dir.File("walk/1.png"));
    // The same file is reached by its plain name, through ./, through a link and as a member of an
    // input folder, so comparing the names as typed would not catch them all. --format is given
    // where the disc's name ends in .gif, which is no disc format and would otherwise be refused
    // for that reason first. In the last row the clash is between the two outputs.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"ball.gif", "-o", "x.pdf", "--view", "ball.gif"}, "ball.gif: the view would overwrite an input; give --view another name"},
        {{"ball.gif", "-o", "./ball.gif", "--format", "pdf"}, "./ball.gif: the disc would overwrite an input; give another -o"},
        {{"ball.gif", "-o", "link.gif", "--format", "png"}, "link.gif: the disc would overwrite an input; give another -o"},
        {{"walk", "-o", "walk/1.png"}, "walk/1.png: the disc would overwrite an input; give another -o"},
        {{"ball.gif", "-o", "v.gif", "--format", "pdf", "--view", "v.gif"}, "v.gif: the view and the disc cannot be the same file"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
    }
    EXPECT_EQ(ReadAll(dir.File("ball.gif")), gif);
    // A design file changed in place is what a person means by it.
    ASSERT_EQ(Render({"ball.gif", "-o", "d.tessaline"}).Status, 0);
    // Input and output are one file, so the design has to be read in full before it is replaced.
    // --frames 6 changes the count from 12, which lets the summary show that the new option took
    // effect.
    const Outcome again = Render({"d.tessaline", "--frames", "6", "-o", "d.tessaline"});
    EXPECT_EQ(again.Status, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.startsWith("d.tessaline: 6 frames")) << again.Out.toStdString();
    // Whatever follows -- is an input, even a name that starts with a dash.
    QFile::copy(dir.File("ball.gif"), dir.File("-x.gif"));
    // The output is named before the dashes because an option placed after them would be taken for
    // an input.
    const Outcome dashed = Render({"-o", "dash.pdf", "--", "-x.gif"});
    EXPECT_EQ(dashed.Status, 0) << dashed.Err.toStdString();
}

TEST_F(DiscCommand, AFolderNamesTheDiscAfterItself)
{
    QDir().mkdir("walk");
    const QList<QImage> frames = BouncingBall(3);
    for (int i = 0; i < 3; ++i)
        frames[i].save(dir.File(QStringLiteral("walk/%1.png").arg(i)));
    // Three spellings of one folder. After the last slash they leave walk, nothing and a dot, so a
    // name cut from the text alone would be right in the first case and wrong in the others.
    for (const QString& input : {QStringLiteral("walk"), QStringLiteral("walk/"), QStringLiteral("walk/.")}) {
        const Outcome run = Render({input});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.startsWith("walk.pdf: 3 frames, 3 slits")) << run.Out.toStdString();
    }
    // What an empty base name would produce: a hidden file called just .pdf.
    EXPECT_FALSE(QFileInfo::exists(dir.File(".pdf")));
}

// The animation's own speed from its frame delays: the summary compares the
// disc's speed with it, and --rps source turns the disc to match it.
TEST_F(DiscCommand, RpsSourcePlaysAGifOrWebPAtItsOwnSpeed)
{
    WriteGif(dir.File("zero.gif"), BouncingBall(12), 0); // browsers play it at 1/10 s a frame
    WriteWebP(dir.File("slow.webp"), BouncingBall(12), 250);
    // The delay is in hundredths of a second, so 2 is 20 ms and the 8 frames loop in 160 ms.
    WriteGif(dir.File("eight.gif"), BouncingBall(8), 2);
    struct Case {
        QStringList arguments;
        QString given, source; // the summary's speed at --rps 1.5, and with --rps source
    };
    // The source rate is one turn in the time the disc's frames last. For ball.gif that is 1 /
    // 0.96 s = 1.042 turns, and 12 / 0.96 = 12.5 pictures a second. For eight.gif, 24 frames are
    // three loops or 0.48 s: 1.5 x 0.48 = 0.72 at the given speed, and 1 / 0.48 = 2.083 turns to
    // match.
    const Case cases[] = {
        {{"ball.gif"}, // 12 frames of 80 ms
         "12 frames, 12 slits, 180 mm; 18 pictures a second at 1.5 turns a second; plays at 1.4 x the GIF's speed",
         "12 frames, 12 slits, 180 mm; 12.5 pictures a second at 1.042 turns a second; plays at the GIF's own speed"},
        {{"zero.gif"},
         "12 frames, 12 slits, 180 mm; 18 pictures a second at 1.5 turns a second; plays at 1.8 x the GIF's speed",
         "12 frames, 12 slits, 180 mm; 10 pictures a second at 0.8333 turns a second; plays at the GIF's own speed"},
        {{"slow.webp"},
         "12 frames, 12 slits, 180 mm; 18 pictures a second at 1.5 turns a second; plays at 4.5 x the WebP's speed",
         "12 frames, 12 slits, 180 mm; 4 pictures a second at 0.3333 turns a second; plays at the WebP's own speed"},
        {{"eight.gif", "--frames", "24"}, // the 160 ms loop three times a turn
         "24 frames (the 8 frames go round 3 times), 24 slits, 180 mm; 36 pictures a second at 1.5 turns a second; "
         "plays at 0.72 x the GIF's speed",
         "24 frames (the 8 frames go round 3 times), 24 slits, 180 mm; 50 pictures a second at 2.083 turns a second; "
         "plays at the GIF's own speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // No --rps here, so this run also fixes the default of 1.5 turns a second.
        const Outcome given = Render(c.arguments + QStringList{"-o", "given.pdf"});
        ASSERT_EQ(given.Status, 0) << given.Err.toStdString();
        EXPECT_EQ(given.Out, "given.pdf: " + c.given + "\n");
        const Outcome source = Render(c.arguments + QStringList{"--rps", "source", "-o", "source.pdf"});
        ASSERT_EQ(source.Status, 0) << source.Err.toStdString();
        EXPECT_EQ(source.Out, "source.pdf: " + c.source + "\n");
    }
    BouncingBall(1)[0].save(dir.File("still.png"));
    // One input has timing and the other has none, which is enough to refuse: a still among the
    // pictures leaves no speed to match. The message names both inputs.
    const Outcome still = Render({"still.png", "ball.gif", "--rps", "source"});
    EXPECT_EQ(still.Status, 2);
    EXPECT_EQ(still.Err, "tessaline-render: --rps source: still.png ball.gif has no frame timing (only animated GIFs "
                         "and WebPs, and videos, have); give --rps X\n");
}

TEST_F(DiscCommand, AsGivenKeepsTheOrderThePicturesAreNamedIn)
{
    const QList<QImage> frames = BouncingBall(12);
    for (int i = 0; i < 12; ++i)
        frames[i].save(dir.File(QStringLiteral("f%1.png").arg(i + 1)));
    // f3, f12 and f1 are in neither numeric nor alphabetical order, so the possible ways of
    // sorting give different results.
    const QStringList named{"f3.png", "f12.png", "f1.png"};
    struct Case {
        QStringList extra;
        QList<int> order;
    };
    // Files count from 1 and frames from 0, so f3 holds frame 2. The default order is 0, 2, 11,
    // which is f1, f3, f12: sorted by number, where plain text order would put f12 before f3. With
    // --as-given the order is that of the command line.
    for (const Case& c : {Case{{}, {0, 2, 11}}, Case{{"--as-given"}, {2, 11, 0}}}) {
        const Outcome run = Render(named + c.extra + QStringList{"-o", "d.tessaline"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        QList<int> order;
        // The order is read from the pictures stored in the design file, so it is what was saved
        // that counts and not what the summary says.
        for (const QImage& frame : ReadDiscFile(dir.File("d.tessaline")).frames)
            order << FrameNumberIn(frame);
        EXPECT_EQ(order, c.order) << c.extra.join(' ').toStdString();
    }
}

TEST_F(DiscCommand, AFullDiskIsSaidAsSuchForTheDiscAndTheView)
{
    // On Linux /dev/full opens like a file but fails each write with no space left, so the error
    // comes during writing and not at creation. It has no suffix to tell the format by, hence
    // --format pdf. These texts include the program's name, unlike the other tables.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"ball.gif", "-o", "/dev/full", "--format", "pdf"},
         "tessaline-render: Cannot write \"/dev/full\": no space left on the disk.\n"},
        {{"ball.gif", "-o", "disc.pdf", "--view", "/dev/full"},
         "tessaline-render: Cannot write \"/dev/full\": no space left on the disk.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, c.error);
    }
}

TEST_F(DiscCommand, AFolderOfMoreFramesThanOpenFilesBecomesADisc)
{
    QDir().mkdir("many");
    // The pictures are tiny because their number matters here, not their content.
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::darkGreen);
    // 1100 files are more than the limit of 1024 set below, so a program that held them all open
    // at once would run out.
    for (int i = 1; i <= 1100; ++i)
        ASSERT_TRUE(frame.save(dir.File(QStringLiteral("many/f%1.png").arg(i))));
    QProcess process; // at most 1,024 files open, as most systems allow
    // The limit has to apply to the renderer and not to the test program, so prlimit sets it, soft
    // and hard, and then runs the command.
    process.start(QStringLiteral("prlimit"), {QStringLiteral("--nofile=1024:1024"), QStringLiteral(TESSALINE_RENDER),
                                              QStringLiteral("many"), QStringLiteral("-o"), QStringLiteral("many.pdf")});
    // Two minutes, as QProcess waits 30 seconds by default and over a thousand files may take
    // longer on a slow machine.
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.File("many.pdf")));
}

// A disc that will be refused and an output that cannot be written are said
// before any picture is read: the input here is cut short, and its own error
// would come first if the pictures were decoded before these checks.
TEST_F(DiscCommand, WhatWillBeRefusedIsSaidBeforeAnyPictureIsRead)
{
    const QByteArray gif = ReadAll(dir.File("ball.gif"));
    WriteAll(dir.File("cut.gif"), gif.left(gif.size() / 2));
    const QStringList before = dir.Entries();
    // Status 2 marks a request the program refuses and 1 an output it cannot create, and both must
    // come before the complaint about the cut GIF. For the pixel limit, 2000 mm at 300 dpi is
    // about 23622 pixels a side, or some 558 million, over the 250 million allowed. A 250 mm disc
    // is wider than A4's 210 mm.
    const struct {
        QStringList args;
        int status;
        const char* error;
    } cases[] = {
        {{"cut.gif", "--frames", "200"}, 2,
         "200 slits of 2.7 mm overlap: their inner ends are only 2.1 mm apart; at most 104 fit. Keep fewer frames with "
         "--frames 104 (or fewer) or --range, or give narrower (--slit-width) or shorter (--slit-length) slits."},
        {{"cut.gif", "--diameter", "2000mm", "--dpi", "300", "-o", "disc.png"}, 2,
         "a 2000 mm disc at 300 dpi is more than 250000000 pixels: lower --dpi"},
        {{"cut.gif", "--marks", "--diameter", "250mm"}, 2,
         "a 250 mm disc with registration marks does not fit on one A4 page, and a scan needs the page whole: give "
         "--paper a3 or a smaller --diameter"},
        {{"cut.gif", "-o", "no/such/dir/disc.pdf"}, 1,
         "Cannot create file \"no/such/dir/disc.pdf\". No such file or directory."},
        {{"cut.gif", "--view", "no/such/view.gif"}, 1,
         "Cannot create file \"no/such/view.gif\". No such file or directory."},
        {{"cut.gif", "--turntable", "33", "--camera", "no/such/film.gif"}, 1,
         "Cannot create file \"no/such/film.gif\". No such file or directory."},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, c.status) << c.error;
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
    }
    // Trying whether an output can be created must leave no trace either, including the disc in
    // the rows where the view or the camera film is what fails.
    EXPECT_EQ(dir.Entries(), before) << "nothing written";
    // With a good input the same run gets as far as writing, and fails there alike.
    const Outcome good = Render({"ball.gif", "-o", "no/such/dir/disc.pdf"});
    EXPECT_EQ(good.Status, 1);
    EXPECT_EQ(good.Err, "tessaline-render: Cannot create file \"no/such/dir/disc.pdf\". No such file or directory.\n");
}
