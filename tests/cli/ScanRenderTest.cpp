// tessaline-render --scan, run as a process on scans made from a blank that
// tessaline-render --blank printed and a test helper drew on: designs back
// with their pictures in place, several scans into a folder, and bad scans
// one line each with status 2 and nothing written.
#include "disc/output/DiscFile.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/RegistrationMarks.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/Animations.h"
#include "tests/support/CraftedCode.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/HeifPhotos.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/ScanPiles.h"
#include "tests/support/SyntheticScan.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The printed page is rendered at this resolution and MakeScan is told the same figure, so page
// pixels keep their true size: an A4 page comes out about 1240 by 1754 pixels.
constexpr double PageDpi = 150;

// Each test starts from its own printed and drawn page. Save turns that page, or an altered copy,
// into a scan file, Render runs the program on it, and ExpectDrawnPictures reads the resulting
// design back. Names given to Render are relative, and dir.File finds the same files afterwards.
struct ScanCommand : testing::Test {
    CurrentTempDir dir;
    DiscDesign blank;
    PrintedPage page;

    // A failed ASSERT in here keeps the test's body from running, so the tests can take the page
    // as rendered and drawn.
    void SetUp() override
    {
        const Outcome run = Render({"--blank", "--frames", "10", "--slits", "11", "-o", "blank.pdf"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        // These settings repeat the command line above. The page comes from the program but the
        // box positions come from this design, so a different frame or slit count here would put
        // the drawings beside the printed boxes.
        DiscSettings settings;
        settings.slitCount = 11;
        settings.registrationMarks = true;
        blank = BlankDesign(settings, 10);
        page = PdfPage(dir.File("blank.pdf"), blank.settings, Paper::A4, PageDpi);
        ASSERT_FALSE(page.image.isNull());
        DrawIntoBoxes(page, blank);
    }

    // The drawn page as a scan or photo file.
    void Save(const QString& name, const ScanLook& look, const QImage& of = {})
    {
        // A null `of` stands for the fixture's drawn page. An altered page has to have the same
        // pixel size per millimetre, since PageDpi is handed on for both.
        const SyntheticScan scan = MakeScan(of.isNull() ? page.image : of, PageDpi, look);
        // With no format given, Qt chooses one from the name's suffix, so each test picks JPEG or
        // PNG by how it names its file.
        ASSERT_TRUE(scan.image.save(dir.File(name), nullptr, 90));
    }

    // Compares where the dot in each picture is with where it was drawn. Places are fractions of a
    // picture, so the differences are multiplied by the box's size before the distance is taken:
    // 0.02 across a box 30 mm wide counts as 0.6 mm.
    void ExpectDrawnPictures(const QString& designFile, double toleranceMm)
    {
        SCOPED_TRACE(designFile.toStdString());
        const DiscDesign design = ReadDiscFile(dir.File(designFile));
        // Stops here on a wrong count, because the loop below indexes ten frames.
        ASSERT_EQ(design.FrameCount(), 10);
        EXPECT_EQ(design.settings.slitCount, 11);
        EXPECT_FALSE(design.settings.drawingGuides);
        // The blank was printed with marks, but they belong to the printed sheet: the design read
        // back from it has them off.
        EXPECT_FALSE(design.settings.registrationMarks);
        for (int k = 0; k < 10; ++k) {
            // The expected place is worked out from the picture's number, so a picture that came
            // back under another number is measured against that other number's place.
            const QPointF dot = FoundDotPlace(design.frames[k]), drawn = DrawnDotPlace(k, 10);
            const QSizeF box = PictureBoxMm(blank, k);
            EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()),
                      toleranceMm) << "frame " << k + 1;
        }
    }
};

// Sets only the turn and the resolution; the rest of the look keeps its defaults, which the tests
// override one by one.
ScanLook Look(double degrees, double dpi)
{
    ScanLook look;
    look.degrees = degrees;
    look.dpi = dpi;
    return look;
}

} // namespace

TEST_F(ScanCommand, APhotoOfADrawnBlankBecomesADesignThatPlays)
{
    // Turn, perspective, uneven light, noise, compression and a dark table are combined in one
    // image, so the reader has to cope with all of them together.
    ScanLook photo = Look(-25, 150);
    photo.tiltDegrees = 25;
    photo.tiltTowardsDegrees = 120;
    photo.lightFalloff = 0.35;
    photo.noise = 3;
    photo.jpegQuality = 80;
    photo.background = QColor(70, 60, 50);
    Save("photo.jpg", photo);
    // Without -o the design is named after the scan and lands in the working folder: photo.jpg
    // gives photo.tessaline.
    const Outcome run = Render({"--scan", "photo.jpg", "--view", "photo.gif"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The advice about sharpness belongs to the summary on standard output; a scan that could be
    // read leaves standard error empty.
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.startsWith("photo.tessaline: 10 frames, 11 slits, 180 mm;")) << run.Out.toStdString();
    // Taken at 150 dpi and aslant, its far pictures are read coarsely, and the summary says so.
    EXPECT_TRUE(run.Out.contains(QRegularExpression("; from photo.jpg, the marks fit within [0-9]+\\.[0-9]{2} mm; "
                                                    "pictures at 1[0-4][0-9] dpi: photograph closer for sharp prints\n$")))
        << run.Out.toStdString();
    // Allows 2 mm where the flat scans in the other tests are held to 1 mm or 1.5 mm.
    ExpectDrawnPictures("photo.tessaline", 2);
    EXPECT_TRUE(ReadAll(dir.File("photo.gif")).startsWith("GIF89a"));
    // The design exports as any design.
    const Outcome pdf = Render({"photo.tessaline", "-o", "again.pdf"});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err.toStdString();
}

// Four of the six marks fix the page; the summary names the two that were hidden.
TEST_F(ScanCommand, AScanWithTwoMarksHiddenComesBackAndNamesThem)
{
    // Painting on the copy detaches it, so page.image keeps all its marks.
    QImage covered = page.image;
    {
        // The inner block ends the painter before the image is used as a scan.
        QPainter painter(&covered);
        painter.setTransform(page.discToPage);
        const QList<QPointF> marks = RegistrationMarkCentres(blank.settings);
        // The centres are in the disc's coordinates and the painter maps them to the page.
        // Stepping back 8 both ways and filling 16 by 16 centres the patch on its mark. The
        // indices follow the order of RegistrationMarkCentres, and the summary checked below names
        // these same two marks.
        for (int m : {0, 5})
            painter.fillRect(QRectF(marks[m] - QPointF(8, 8), QSizeF(16, 16)), QColor(225, 190, 170));
    }
    Save("thumbs.jpg", Look(-8, 150), covered);
    const Outcome run = Render({"--scan", "thumbs.jpg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.endsWith("; the top-left square and the square right of the code are hidden\n"))
        << run.Out.toStdString();
    ExpectDrawnPictures("thumbs.tessaline", 1);
}

// A printer's "fit to page" and a photo from afar come back, and are said in the summary.
TEST_F(ScanCommand, APoorScanIsSaidAfterItsSummary)
{
    // Each scan has one flaw only: this one is shrunk but taken at 200 dpi, the other is full size
    // but taken at 100 dpi. Each summary line can then be held to a single warning.
    ScanLook fitted = Look(2, 200);
    fitted.printScale = 0.95;
    Save("fitted.png", fitted);
    Save("far.png", Look(-3, 100));
    const Outcome run = Render({"--scan", "fitted.png", "far.png", "-o", "out/"});
    // A warning does not count as a failure: the status stays 0 and the designs are written.
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    // One line for each scan, in the order given, and a last one for the contact sheet.
    ASSERT_EQ(lines.size(), 3) << run.Out.toStdString();
    EXPECT_TRUE(lines[0].endsWith(" mm; printed at 95 %: print blanks at 100 % (\"actual size\")")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" mm; pictures at 100 dpi: photograph closer for sharp prints")) << lines[1].toStdString();
    ExpectDrawnPictures("out/fitted.tessaline", 1);
    // The contact sheet says the same under each disc.
    const QString sheet = PdfText(dir.File("out/contact-sheet.pdf"), 1).simplified();
    // Text taken from a PDF is broken where the layout wraps it; simplified() turns each run of
    // white space into one space, so that a phrase is found across a line break.
    EXPECT_TRUE(sheet.contains("Scans read back: 2 discs read, 2 with a warning")) << sheet.toStdString();
    for (const char* said : {"fitted.png", "printed at 95 %", "far.png", "pictures at 100 dpi"})
        EXPECT_TRUE(sheet.contains(said)) << said;
}

// Two pupils' discs photographed side by side: one design each, numbered from the left.
TEST_F(ScanCommand, APhotoOfTwoDiscsWritesOneDesignForEach)
{
    // A new QImage holds undefined pixels. The two copies of the page cover it from edge to edge,
    // so nothing needs to be filled first.
    QImage both(page.image.width() * 2, page.image.height(), QImage::Format_RGB32);
    {
        QPainter painter(&both);
        painter.drawImage(0, 0, page.image);
        painter.drawImage(page.image.width(), 0, page.image);
    }
    ScanLook photo = Look(4, 120);
    photo.noise = 3, photo.jpegQuality = 85, photo.background = QColor(100, 80, 60);
    Save("pair.jpg", photo, both);
    const Outcome run = Render({"--scan", "pair.jpg"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    // Two designs out of one scan give two lines and no contact sheet line, unlike several scans
    // written to a folder.
    ASSERT_EQ(lines.size(), 2) << run.Out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("pair-1.tessaline: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("; from pair.jpg (disc 1 of 2, from the left), the marks fit")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("pair-2.tessaline: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("(disc 2 of 2, from the left)")) << lines[1].toStdString();
    // Both halves are the same drawn page, so one set of expected places serves for both designs.
    ExpectDrawnPictures("pair-1.tessaline", 1.5);
    ExpectDrawnPictures("pair-2.tessaline", 1.5);
}

TEST_F(ScanCommand, SeveralScansWriteOneDesignEachAndABadOneIsNamed)
{
    Save("a.jpg", Look(3, 200));
    // Turned almost upside down, so the pictures come back in place only if the reader finds which
    // way up the disc lies.
    Save("b.png", Look(181, 150));
    Save("elsewhere.jpg", Look(10, 150), BouncingBall(1)[0].scaled(1200, 1600));
    // The unreadable scan stands in the middle, which shows that the batch goes on to b.png after
    // it. The status is still 2, although two designs are written.
    const Outcome run = Render({"--scan", "a.jpg", "elsewhere.jpg", "b.png", "-o", "out/"});
    EXPECT_EQ(run.Status, 2);
    const QStringList errors = run.Err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 1) << run.Err.toStdString();
    EXPECT_TRUE(errors[0].startsWith("tessaline-render: elsewhere.jpg: ")) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.Out.toStdString();
    EXPECT_EQ(lines[2], "out/contact-sheet.pdf: the contact sheet, 2 discs read, 1 not read");
    // The listing is sorted by name, so it can be compared whole; a leftover for elsewhere.jpg
    // would show up as an extra entry.
    EXPECT_EQ(QDir(dir.File("out")).entryList(QDir::Files),
              QStringList({"a.tessaline", "b.tessaline", "contact-sheet.pdf"}));
    ExpectDrawnPictures("out/a.tessaline", 1);
    ExpectDrawnPictures("out/b.tessaline", 1);
    // The class at a glance: both discs drawn, each scan named, the unread one with its reason.
    const QString sheet = dir.File("out/contact-sheet.pdf");
    const QString text = PdfText(sheet, 1).simplified();
    EXPECT_TRUE(text.startsWith("Scans read back: 2 discs read, 1 not read")) << text.toStdString();
    for (const char* name : {"a.jpg", "b.png", "elsewhere.jpg", "not read"})
        EXPECT_TRUE(text.contains(name)) << name;
    // Cuts the program's prefix off the error line and looks for the rest on the sheet, so the
    // reason must read the same in both places.
    EXPECT_TRUE(text.contains(errors[0].mid(QStringLiteral("tessaline-render: elsewhere.jpg: ").size()).simplified()))
        << text.toStdString();
    EXPECT_EQ(PdfImageCount(sheet, 1), 2) << "one picture for each disc read";

    // As PNGs into the working folder: b.png would overwrite its scan, so it alone is refused.
    const Outcome pngs = Render({"--scan", "a.jpg", "b.png", "--format", "png", "--dpi", "50"});
    // One refusal sets the status to 2 for the whole batch, while a.jpg is still written as a.png,
    // a name that clashes with no input.
    EXPECT_EQ(pngs.Status, 2);
    EXPECT_EQ(pngs.Err, "tessaline-render: b.png: the disc would overwrite an input; give another -o\n");
    EXPECT_FALSE(QImage(dir.File("a.png")).isNull());
}

// An iPhone's photo as it saves it by default: HEIC, the sensor's picture held
// sideways and turned upright by its EXIF orientation.
TEST_F(ScanCommand, AHeicPhotoComesBackAsAnyPhoto)
{
    ScanLook photo = Look(-6, 120);
    photo.noise = 2;
    photo.background = QColor(90, 70, 50);
    const QImage upright = MakeScan(page.image, PageDpi, photo).image;
    WriteAll(dir.File("IMG_0042.HEIC"), HeicOf(upright.transformed(QTransform().rotate(-90)), 80, 6));
    const Outcome run = Render({"--scan", "IMG_0042.HEIC"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("IMG_0042.tessaline: 10 frames, 11 slits, 180 mm;")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("; from IMG_0042.HEIC, the marks fit within ")) << run.Out.toStdString();
    ExpectDrawnPictures("IMG_0042.tessaline", 1);
}

// A class's pages fed through a scanner into one file (a TIFF here, a PDF
// alike): every page its own scan, named by its page in the summary, the
// outputs and the contact sheet, a page without marks said as any scan.
TEST_F(ScanCommand, EveryPageOfAPileIsItsOwnScan)
{
    QImage empty(page.image.size(), QImage::Format_RGB32);
    empty.fill(Qt::white);
    // At 100 dpi, enough to read a page: the names are what this is about.
    WriteTiffPile(dir.File("feed.tif"), {empty.scaled(empty.size() * 2 / 3), MakeScan(page.image, PageDpi, Look(3, 100)).image},
                  100);
    // A scan whose own name is a page's: it would overwrite that page's design, and is refused.
    Save("feed-page-2.png", Look(-2, 100));
    const Outcome run = Render({"--scan", "feed.tif", "feed-page-2.png", "-o", "out/"});
    EXPECT_EQ(run.Status, 2);
    const QStringList errors = run.Err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2) << run.Err.toStdString();
    EXPECT_TRUE(errors[0].startsWith("tessaline-render: feed-page-1.tif: no registration marks found")) << run.Err.toStdString();
    EXPECT_EQ(errors[1], "tessaline-render: feed-page-2.tif and feed-page-2.png would both be written to "
                         "out/feed-page-2.tessaline: give them different names");
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.Out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("out/feed-page-2.tessaline: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("; from feed-page-2.tif, the marks fit")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "out/contact-sheet.pdf: the contact sheet, 1 disc read, 2 not read");
    ExpectDrawnPictures("out/feed-page-2.tessaline", 1.5);
    const QString sheet = PdfText(dir.File("out/contact-sheet.pdf"), 1).simplified();
    for (const char* name : {"feed-page-1.tif", "feed-page-2.tif"})
        EXPECT_TRUE(sheet.contains(name)) << name;
    // Pages are many outputs: not one standard output.
    EXPECT_EQ(Render({"--scan", "feed.tif", "-o", "-"}).Err,
              "tessaline-render: feed.tif: it holds 2 pages: give -o a file or a folder for them\n");
}

TEST_F(ScanCommand, BadScansAreOneLineWithStatus2AndNothingWritten)
{
    QImage covered = page.image;
    {
        // Three of the marks under sticky notes.
        QPainter painter(&covered);
        painter.setTransform(page.discToPage);
        const QList<QPointF> marks = RegistrationMarkCentres(blank.settings);
        // Leaves three of the six marks in view, one fewer than the four needed to fix the page.
        for (int m : {0, 1, 3})
            painter.fillRect(QRectF(marks[m] - QPointF(8, 8), QSizeF(16, 16)), Qt::white);
    }
    Save("covered.jpg", Look(5, 150), covered);
    // As large as an A4 page at 150 dpi but with no disc on it, so its size gives no reason to
    // refuse it.
    Save("other.jpg", Look(0, 150), BouncingBall(1)[0].scaled(1240, 1754));
    // A disc page printed without marks.
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    ASSERT_EQ(Render({"ball.gif", "-o", "plain.pdf"}).Status, 0);
    Save("unmarked.png", Look(2, 150), PdfPage(dir.File("plain.pdf"), DiscSettings{}, Paper::A4, PageDpi).image);
    QImage tiny(40, 30, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    tiny.save(dir.File("tiny.png"));
    const QByteArray jpeg = ReadAll(dir.File("covered.jpg"));
    // The first 200 bytes stop close to the start of the JPEG, while cut.jpg keeps half of the
    // file and so breaks off much later.
    WriteAll(dir.File("damaged.jpg"), jpeg.left(200));
    WriteAll(dir.File("cut.jpg"), jpeg.chopped(jpeg.size() / 2));
    WriteAll(dir.File("empty.jpg"), "");
    // A TIFF whose compressed strips are garbled: libtiff complains at every line.
    QImageWriter tiff(dir.File("damaged.tif"), "tiff");
    tiff.setCompression(1); // LZW
    ASSERT_TRUE(tiff.write(covered.scaledToWidth(600)));
    QByteArray garbled = ReadAll(dir.File("damaged.tif"));
    // Changes every fifth byte between one tenth and nine tenths of the file, leaving both ends as
    // written. XOR with a value other than zero is sure to alter each byte it touches.
    for (qsizetype i = garbled.size() / 10; i < garbled.size() * 9 / 10; i += 5)
        garbled[i] = char(garbled[i] ^ 0x5a);
    WriteAll(dir.File("damaged.tif"), garbled);
    // Taken once all the input files exist, so any difference at the end was left by the runs.
    // missing.jpg is deliberately not made.
    const QStringList before = dir.Entries();
    for (const char* scan : {"covered.jpg", "other.jpg", "unmarked.png", "tiny.png", "damaged.jpg", "cut.jpg",
                             "damaged.tif", "empty.jpg", "missing.jpg"}) {
        const Outcome run = Render({"--scan", scan, "-o", "back.tessaline"});
        EXPECT_EQ(run.Status, 2) << scan;
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("tessaline-render: %1: ").arg(scan))) << run.Err.toStdString();
        // Exactly one line, even for the garbled TIFF: the image library's own complaints must not
        // reach standard error.
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(dir.Entries(), before) << "no output and no temporary file";
}

// Several scans into one file, or with one view, are a strip blank's pages:
// a disc found among them is its own design, and said so, each.
TEST_F(ScanCommand, SeveralDiscScansIntoOneFileOrViewAreRefusedEach)
{
    ScanLook look;
    look.dpi = 100;
    Save("a.png", look);
    Save("b.png", look);
    const QStringList before = dir.Entries();
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--scan", "a.png", "b.png", "-o", "x.pdf"},
         "--output x.pdf: several scans write one design each; name a folder, such as -o out/"},
        {{"--scan", "a.png", "b.png", "-o", "x.pdf", "--view", "v.gif"}, "--view writes one view: give it with one scan"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: a.png: %1\ntessaline-render: b.png: %1\n").arg(c.error));
    }
    EXPECT_EQ(dir.Entries(), before);
}

TEST_F(ScanCommand, OptionsThatCannotGoTogetherAreRefused)
{
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--scan"}, "--scan needs a scan or photo to read, such as --scan scan.jpg"},
        {{"--blank", "blank.pdf"}, "--blank takes no inputs, but blank.pdf was given"},
        {{"--marks", "--frames", "12"},
         "--marks goes on a disc: give its animation or pictures, or --blank for a disc to draw on"},
        {{"--blank", "--scan", "a.jpg"}, "--blank makes a disc to print and --scan reads one back: give one of them"},
        {{"--scan", "a.jpg", "--frames", "12"}, "--frames is read from the scan's code; leave it out with --scan"},
        {{"--blank", "--range", "1-4"}, "--range is for animations, not for --blank"},
        {{"--scan", "a.jpg", "sub/a.jpg", "-o", "out/"},
         "a.jpg and sub/a.jpg would both be written to out/a.tessaline: give them different names"},
        {{"--scan", "contact-sheet.png", "b.jpg", "--format", "pdf", "-o", "out/"},
         "contact-sheet.png: the batch's contact sheet is written to out/contact-sheet.pdf: give the scan another name"},
        {{"--blank", "--diameter", "250mm"},
         "a 250 mm disc with registration marks does not fit on one A4 page, and a scan needs the page whole: give "
         "--paper a3 or a smaller --diameter"},
        {{"--blank", "--diameter", "400mm", "--paper", "a3"},
         "a 400 mm disc with registration marks does not fit on one A3 page, and a scan needs the page whole: give "
         "a smaller --diameter"},
    };
    const QStringList before = dir.Entries();
    for (const auto& c : cases) {
        const Outcome run = Render(c.args);
        EXPECT_EQ(run.Status, 2) << c.error;
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.error));
    }
    EXPECT_EQ(dir.Entries(), before);
}

// A page whose code reads well but asks for a disc that cannot be made is
// refused with the gate's reason, in the words the designer shows.
TEST_F(ScanCommand, ACodeAskingForADiscThatCannotBeMadeIsRefusedWithItsReason)
{
    for (const CraftedCode& c : CraftedCodes()) {
        const QString scan = QStringLiteral("crafted-%1.png").arg(c.name);
        // Swaps only the code on an otherwise good page and saves it unturned, so that the refusal
        // comes from what the code asks for and not from a poor scan.
        Save(scan, Look(0, 150), WithSettingsCode(page, blank.settings, c.said));
        const Outcome run = Render({"--scan", scan, "-o", "back.tessaline"});
        EXPECT_EQ(run.Status, 2) << c.name;
        // The expected reason is computed from the same settings, so this checks that the two
        // wordings agree without fixing the words here.
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1: %2\n").arg(scan, RefusalOf(c.said)));
        EXPECT_FALSE(QFileInfo::exists(dir.File("back.tessaline"))) << c.name;
    }
}
