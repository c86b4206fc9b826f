// The window's way round a drawn disc: a blank to print, a scan of it opened as
// a design that plays, a dropped scan, and the marks offered when printing.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/output/DiscOutputs.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/RegistrationMarks.h"

#include "tests/support/Actions.h"
#include "tests/support/Animations.h"
#include "tests/support/CraftedCode.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScanPiles.h"
#include "tests/support/SyntheticScan.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QPushButton>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A blank disc is painted as a page at PageDpi, one of its frames is dotted, and MakeScan turns
// the page into a scan with the look asked for. The scan is saved in the test's folder and reaches
// the window through OpenScanPath or a simulated drop. The tests then judge the design by its
// frame count and by which frame is dark, and the messages by their words. Questions and refusals
// come up in modal boxes, so a DialogWatcher has to exist before the call that may raise one.
constexpr int PageDpi = 100;

// A blank of `frames` with a dark dot drawn in the middle of frame `dotted`'s box.
QImage DrawnBlank(int frames, int dotted)
{
    const DiscDesign blank = BlankDesign(DiscSettings{.registrationMarks = true}, frames);
    QImage page = DiscImage(blank, PageDpi);
    const DiscGeometry g = ComputeGeometry(blank.settings, frames);
    // Callers count frames from 1 and PlacePicture from 0: a `dotted` of 3 marks index 2, the one
    // index the frame order test expects to be dark.
    const PicturePlacement place = PlacePicture(blank, g, dotted - 1);
    const QPointF centreMm = place.placement.map(place.box.center());
    // The page starts at the corner of the marked extent, not at the disc's own origin, so that
    // corner is taken off before millimetres become pixels. At 100 dpi a point 50.8 mm right of
    // the corner lands at x = 200.
    const QPointF at = (centreMm - MarkedExtent(blank.settings).topLeft()) * PageDpi / 25.4;
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    // The 12s are radii in pixels, so the dot is 24 pixels wide, about 6 mm at 100 dpi: large
    // enough to cover the middle pixel that DarknessInTheMiddle samples even when the scan shifts
    // it a little.
    painter.drawEllipse(at, 12.0, 12.0);
    return page;
}

// A flatbed scan at 150 dpi, the page turned by `degrees`.
ScanLook Look(double degrees)
{
    ScanLook look;
    look.degrees = degrees, look.dpi = 150;
    return look;
}

// How dark the middle of a picture is, 0 (white) to 255 (black).
int DarknessInTheMiddle(const QImage& picture)
{
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb middle = opaque.pixel(opaque.width() / 2, opaque.height() / 2);
    // Converting to RGB32 drops the alpha, and a clear pixel stored as black would then count as
    // dark. The alpha is therefore read from the picture as it came, and a fully clear pixel
    // counts as white paper, darkness 0.
    return 255 - qGray(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) ? middle : qRgb(255, 255, 255));
}

struct ScanBack : DesignerWindow {
    void TearDown() override
    {
        DesignerWindow::TearDown();
        window.Document()->SetFilePath(dir.File("kept.tessaline")); // nothing left to ask about
    }

    // Answers the question about unsaved changes with Discard.
    std::unique_ptr<DialogWatcher> Discarding()
    {
        // The caller has to keep the returned watcher for as long as questions may come, and reads
        // from its Seen how many did.
        auto watcher = std::make_unique<DialogWatcher>();
        watcher->BeforeAnswer = [] {
            // The cast is unchecked: it counts on the active modal widget being a message box that
            // has a Discard button.
            static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Discard)->click();
        };
        return watcher;
    }

    void Drop(const QString& path)
    {
        // The events keep only a pointer to this data. sendEvent delivers at once, so both are
        // handled while it still exists.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // The wait runs the event loop, so a box raised by the opening appears in here, and a
        // watcher for it must be made before Drop is called.
        QTest::qWait(50); // the drop opens once the event is over
    }
};

TEST_F(ScanBack, ANewBlankDiscKeepsTheSettingsAndFrameCountAndCarriesTheMarks)
{
    WriteGif(dir.File("ball.gif"), BouncingBall(8));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    DiscSettings settings = window.Document()->Design().settings;
    settings.diameterMm = 150;
    ASSERT_EQ(window.Document()->ChangeSettings(settings, "Diameter"), QString());

    // The changed diameter makes the ball unsaved work, so replacing it must ask exactly once. The
    // 8 frames and 150 mm checked below can only have come from that discarded design.
    const auto discard = Discarding();
    ActionNamed(window, "New Blank Disc")->trigger();
    EXPECT_EQ(discard->Seen, 1);
    const DiscDesign& blank = window.Document()->Design();
    EXPECT_EQ(blank.FrameCount(), 8);
    EXPECT_EQ(blank.settings.diameterMm, 150);
    EXPECT_TRUE(blank.settings.drawingGuides);
    EXPECT_TRUE(blank.settings.registrationMarks);
    EXPECT_EQ(window.Document()->Problem(), QString());
}

// A fresh blank loses nothing when another design replaces it: opening a
// scan asks nothing; once its settings are changed, it asks.
TEST_F(ScanBack, AFreshBlankIsNotUnsavedWork)
{
    const SyntheticScan scan = MakeScan(DrawnBlank(12, 3), PageDpi, Look(8));
    ASSERT_TRUE(scan.image.save(dir.File("scan.png")));
    ActionNamed(window, "New Blank Disc")->trigger();
    EXPECT_FALSE(window.isWindowModified());
    {
        // Each watcher has a block of its own, so its count starts at 0 and it is gone before the
        // next one is made.
        const auto discard = Discarding();
        ASSERT_TRUE(window.OpenScanPath(dir.File("scan.png")));
        EXPECT_EQ(discard->Seen, 0);
    }
    {
        const auto discard = Discarding(); // the scan opened was not saved either
        ActionNamed(window, "New Blank Disc")->trigger();
        EXPECT_EQ(discard->Seen, 1);
    }
    // The window holds a fresh blank again here, so this change of diameter alone is what makes
    // the next opening ask.
    DiscSettings settings = window.Document()->Design().settings;
    settings.diameterMm = 160;
    ASSERT_EQ(window.Document()->ChangeSettings(settings, "Diameter"), QString());
    EXPECT_TRUE(window.isWindowModified());
    const auto discard = Discarding();
    ASSERT_TRUE(window.OpenScanPath(dir.File("scan.png")));
    EXPECT_EQ(discard->Seen, 1);
}

TEST_F(ScanBack, AScanOpensAsADesignOfItsPicturesInFrameOrder)
{
    // Twelve frames lie 30 degrees apart, so a turn of 97 degrees is more than three frames.
    // Taking the page's upward direction for the blank's would put the dot in the wrong frame.
    const SyntheticScan scan = MakeScan(DrawnBlank(12, 3), PageDpi, Look(97));
    ASSERT_TRUE(scan.image.save(dir.File("class-3b.jpg"), "JPEG", 85));

    ASSERT_TRUE(window.OpenScanPath(dir.File("class-3b.jpg")));
    const DiscDesign& design = window.Document()->Design();
    ASSERT_EQ(design.FrameCount(), 12);
    EXPECT_FALSE(design.settings.drawingGuides);
    // Both sides are booleans, so this checks that frame 3 is dark and also that the other eleven
    // are not. The threshold of 128 leaves room for the greys that JPEG makes.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(DarknessInTheMiddle(design.frames[k]) > 128, k == 2) << "frame " << k + 1;
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("12 pictures from class-3b.jpg"))
        << window.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(window.Document()->Problem(), QString());
}

TEST_F(ScanBack, AScanWithAMarkHiddenOpensAndTheNoticeNamesTheMark)
{
    QImage page = DrawnBlank(12, 3);
    const DiscSettings settings{.registrationMarks = true};
    // Despite its name this is the centre of the first mark, in page pixels. It fits the page
    // because these settings are the ones DrawnBlank gives its blank.
    const QPointF topLeft = (RegistrationMarkCentres(settings)[0] - MarkedExtent(settings).topLeft()) * PageDpi / 25.4;
    QPainter painter(&page);
    // The patch is 50 pixels square around the mark's centre, 12.7 mm at 100 dpi.
    painter.fillRect(QRectF(topLeft - QPointF(25, 25), QSizeF(50, 50)), QColor(230, 200, 180)); // a thumb
    // The painter has to let go of the page before MakeScan reads it.
    painter.end();
    ASSERT_TRUE(MakeScan(page, PageDpi, Look(12)).image.save(dir.File("thumb.png")));

    ASSERT_TRUE(window.OpenScanPath(dir.File("thumb.png")));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    // Only the two ends of the notice are compared, which leaves the measured fit between them
    // free to vary.
    EXPECT_TRUE(window.Notice().startsWith("12 pictures from thumb.png; the marks fit within ")) << window.Notice().toStdString();
    EXPECT_TRUE(window.Notice().endsWith("; the top-left square is hidden")) << window.Notice().toStdString();
}

// Two discs in one photo: the left one opens, and the notice says there were two.
TEST_F(ScanBack, APhotoOfTwoDiscsOpensTheFirstAndSaysHowMany)
{
    // The discs differ in their number of frames so that the count shows which one opened: 12 for
    // the left, 8 for the right.
    const QImage left = DrawnBlank(12, 3), right = DrawnBlank(8, 1);
    QImage both(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and if one page is shorter than the other, the strip
    // beneath it is not painted over.
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width(), 0, right);
    painter.end();
    ASSERT_TRUE(MakeScan(both, PageDpi, Look(-6)).image.save(dir.File("pair.png")));

    ASSERT_TRUE(window.OpenScanPath(dir.File("pair.png")));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_TRUE(window.Notice().startsWith("12 pictures from pair.png; the marks fit within ")) << window.Notice().toStdString();
    EXPECT_TRUE(window.Notice().endsWith("; the first of 2 discs in it, from the left (tessaline-render --scan writes each)"))
        << window.Notice().toStdString();
}

// A pile fed into one TIFF: its first page opens, and the others are said.
TEST_F(ScanBack, APileInOneFileOpensItsFirstPageAndSaysHowMany)
{
    const QImage first = MakeScan(DrawnBlank(12, 3), PageDpi, Look(2)).image;
    // As with the pair, 12 and 8 frames tell the pages apart. The 150 repeats the dpi that Look
    // gives both scans.
    WriteTiffPile(dir.File("pile.tif"), {first, MakeScan(DrawnBlank(8, 1), PageDpi, Look(-3)).image}, 150);

    ASSERT_TRUE(window.OpenScanPath(dir.File("pile.tif")));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_TRUE(window.Notice().endsWith("; page 1 of 2 (tessaline-render --scan writes every page)"))
        << window.Notice().toStdString();
}

// What was poor in a scan that was read is said in the status bar and under the view.
TEST_F(ScanBack, APrintScaledByThePrinterAndReadCoarselyIsSaid)
{
    ScanLook look = Look(4);
    // Together these give the figure in the expected warning: a print at 0.94 of its size, read at
    // 120 dpi, has 120 x 0.94 = 112.8 pixels to each inch of the design, told as 113.
    look.printScale = 0.94, look.dpi = 120;
    ASSERT_TRUE(MakeScan(DrawnBlank(12, 3), PageDpi, look).image.save(dir.File("fitted.png")));

    ASSERT_TRUE(window.OpenScanPath(dir.File("fitted.png")));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    const QString warnings = "; printed at 94 %: print blanks at 100 % (\"actual size\"); pictures at 113 dpi: "
                             "photograph closer for sharp prints";
    EXPECT_TRUE(window.Notice().endsWith(warnings)) << window.Notice().toStdString();
    EXPECT_TRUE(window.statusBar()->currentMessage().endsWith(warnings))
        << window.statusBar()->currentMessage().toStdString();
}

TEST_F(ScanBack, AScanThatCannotBeReadIsShownAndTheDesignStays)
{
    // The name says JPEG but the content is plain text, so the refusal has to come from reading
    // the file and not from its extension.
    WriteAll(dir.File("scan.jpg"), "not a scan at all");
    DialogWatcher box;
    EXPECT_FALSE(window.OpenScanPath(dir.File("scan.jpg")));
    EXPECT_EQ(box.Seen, 1);
    EXPECT_TRUE(box.Text.startsWith(dir.File("scan.jpg") + ": not a scan")) << box.Text.toStdString();
    EXPECT_TRUE(window.Document()->IsEmpty());
}

TEST_F(ScanBack, ADroppedScanOpensAsADesignAndADroppedPictureAsAPicture)
{
    const SyntheticScan scan = MakeScan(DrawnBlank(10, 1), PageDpi, Look(180));
    ASSERT_TRUE(scan.image.save(dir.File("scan.png")));
    // No watcher is needed for this drop, since the window is still empty and has nothing to ask
    // about.
    Drop(dir.File("scan.png"));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 10);

    ASSERT_TRUE(BouncingBall(1)[0].save(dir.File("ball.png")));
    // The design from the scan was never saved, so dropping the picture over it may ask first.
    const auto discard = Discarding();
    Drop(dir.File("ball.png"));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 1);
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Opened as a picture"))
        << window.statusBar()->currentMessage().toStdString();
}

// A scan whose code asks for a disc that cannot be made (it froze the window
// while its million slits or far-off hole were painted) is refused, opened or
// dropped, with the words the command line uses; nothing is painted for it.
TEST_F(ScanBack, AScanAskingForADiscThatCannotBeMadeIsRefusedOpenedOrDropped)
{
    const DiscDesign blank = BlankDesign(DiscSettings{.registrationMarks = true}, 12);
    const double perMm = PageDpi / 25.4;
    const QPointF corner = MarkedExtent(blank.settings).topLeft();
    // Qt applies the left transform first: the extent's corner moves to the origin, then
    // millimetres are scaled to pixels. A point 25.4 mm right of the corner lands at x = 100. The
    // other way round, the shift would be in pixels and the code would be drawn in the wrong
    // place.
    const PrintedPage page{DiscImage(blank, PageDpi), PageDpi,
                           QTransform::fromTranslate(-corner.x(), -corner.y()) * QTransform::fromScale(perMm, perMm)};
    for (const CraftedCode& c : CraftedCodes()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.File(QStringLiteral("crafted-%1.png").arg(c.name));
        // Only the settings code differs from a good blank, and the page is not turned, so a
        // refusal is down to what the code asks for.
        ASSERT_TRUE(MakeScan(WithSettingsCode(page, blank.settings, c.said), PageDpi, Look(0)).image.save(path));
        {
            DialogWatcher box;
            EXPECT_FALSE(window.OpenScanPath(path));
            EXPECT_EQ(box.Seen, 1);
            EXPECT_EQ(box.Text, QStringLiteral("%1: %2.").arg(path, RefusalOf(c.said)));
        }
        {
            DialogWatcher box;
            Drop(path);
            EXPECT_EQ(box.Seen, 1) << "a drop says it too, rather than opening the page as a picture";
            EXPECT_EQ(box.Text, QStringLiteral("%1: %2.").arg(path, RefusalOf(c.said)));
        }
        // An empty document also matters to the next round: a design left open here could raise a
        // question of its own and upset the count of boxes.
        EXPECT_TRUE(window.Document()->IsEmpty());
    }
}

// Docks full of controls once grew the window past a 900-pixel screen.
TEST_F(ScanBack, TheWindowFitsALaptopScreenWithABlankOpen)
{
    ActionNamed(window, "New Blank Disc")->trigger();
    // The layout's need and the minimum set on the window are checked apart, because either one
    // can keep a window from shrinking.
    EXPECT_LT(window.minimumSizeHint().height(), 700);
    EXPECT_LT(window.minimumSize().height(), 700);
}

TEST_F(ScanBack, ThePrintDialogOffersTheMarksTickedForABlank)
{
    WriteGif(dir.File("ball.gif"), BouncingBall(8));
    // The blank comes first, so the second round also shows that the tick does not linger once an
    // ordinary animation has replaced it.
    for (const bool blank : {true, false}) {
        const auto discard = Discarding();
        if (blank)
            ActionNamed(window, "New Blank Disc")->trigger();
        else
            ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
        int offered = 0;
        // Starts as the opposite of what is expected, so a dialog without the box cannot pass by
        // chance.
        bool ticked = !blank;
        // The driver is made before the action is triggered, because the dialog is modal and has
        // to be dealt with while it is open.
        ModalDriver print([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (!dialog)
                return false;
            for (auto* box : dialog->findChildren<QCheckBox*>("registrationMarks")) {
                // Counting the boxes, rather than stopping at the first, makes a mark option
                // offered twice fail as well as one left out.
                ++offered;
                ticked = box->isChecked();
            }
            // Rejecting closes the dialog without printing, whatever printers the machine has.
            dialog->reject();
            return true;
        });
        ActionNamed(window, "Print…")->trigger();
        EXPECT_EQ(print.Seen, 1);
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(ticked, blank);
    }
}

} // namespace
