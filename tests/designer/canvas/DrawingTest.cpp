// Drawing a disc's pictures in the designer's window as a person would: New
// Drawing, strokes of the mouse and a tablet's pen on the canvas, the keys
// round the loop, the onion skin, undo, save and reopen, and the disc printed.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/PicturesExport.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/DrawingPane.h"
#include "designer/canvas/PictureStrip.h"
#include "disc/design/PicturePlacement.h"
#include "disc/design/RingGeometry.h"
#include "disc/output/DiscFile.h"
#include "tests/support/Animations.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/GifFile.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends key, mouse and tablet events to a shown window and checks the pixels that reach the
// document's pictures. Each test starts from a new drawing of twelve blank pictures; a stroke goes
// from the canvas into the picture shown and becomes one undo step. Places are given as fractions
// of the picture, so the tests do not depend on the size of the window or of the pictures. What is
// stored is read from the design's frames, while a grab of the canvas also shows what is merely
// displayed, such as the onion skin.
struct Drawing : testing::Test {
    CurrentTempDir dir;
    MainWindow window;
    DrawingCanvas* canvas = nullptr;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        window.show();
        // Shortcuts go to the active window, so the New Drawing keys could be lost if they were
        // sent before the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        canvas = window.Drawing()->Canvas();
    }
    // Strokes leave unsaved work, and marking it saved keeps the window from asking about it when
    // it closes.
    void TearDown() override { window.Document()->MarkSaved(); }

    // A reference to the document's present pictures: a test that needs them after an undo or
    // another file copies them first.
    const QList<QImage>& Pictures() { return window.Document()->Design().frames; }

    // Where a point given in fractions of the picture lies on the canvas.
    QPoint At(QPointF fraction)
    {
        // The size is that of the picture shown, so the right picture has to be on the canvas
        // before a point is converted. Fractions below 0 or above 1 give points outside the
        // picture, which some strokes use on purpose.
        const QSizeF size = Pictures()[canvas->Shown()].size();
        return canvas->ToCanvas(QPointF(fraction.x() * size.width(), fraction.y() * size.height())).toPoint();
    }
    // A drag of the mouse with the left button held, through the points given.
    void Stroke(const QList<QPointF>& fractions)
    {
        // At least one point is needed. The last one is sent as a move and again as the release,
        // so the stroke has reached its end before the button comes up.
        QTest::mousePress(canvas, Qt::LeftButton, {}, At(fractions.first()));
        for (const QPointF& f : fractions.mid(1))
            QTest::mouseMove(canvas, At(f));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(fractions.last()));
    }
    static int Alpha(const QImage& picture, QPointF fraction)
    {
        // The product is cut to a whole pixel: 0.5 of a width of 300 reads column 150. A fraction
        // of 1 would be one past the last column, so callers stay below it. A blank picture gives
        // 0.
        return qAlpha(picture.pixel(int(fraction.x() * picture.width()), int(fraction.y() * picture.height())));
    }
    void Tablet(QEvent::Type type, QPointF fraction, double pressure, QPointingDevice::PointerType pointer)
    {
        // The event holds a pointer to its device, so both devices are static and outlive the
        // events that name them.
        static const QPointingDevice pen("pen", 1, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        static const QPointingDevice eraser("eraser", 2, QInputDevice::DeviceType::Stylus,
                                            QPointingDevice::PointerType::Eraser,
                                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        const QPointF at = At(fraction);
        // The pointer type picks the device, which is how the canvas can tell the eraser end from
        // the tip. A move changes no button, and on release none is held any more.
        QTabletEvent event(type, pointer == QPointingDevice::PointerType::Eraser ? &eraser : &pen, at,
                           canvas->mapToGlobal(at), pressure, 0, 0, 0, 0, 0, {},
                           type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton,
                           type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(canvas, &event);
    }
    // The stroke's thickness across a vertical line drawn at x = 0.5, counted at mid height.
    static int Thickness(const QImage& picture)
    {
        // Pixels more than half opaque count as ink, so the soft edges of a smoothed line do not
        // widen the result.
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, picture.height() / 2)) > 128;
        return inked;
    }
};

} // namespace

TEST_F(Drawing, NewDrawingShowsTwelveBlankPicturesOnTheCanvasAndAStrokeLandsWhereItWasDrawn)
{
    EXPECT_TRUE(window.Drawing()->isVisible()) << "the drawing shown";
    EXPECT_EQ(canvas->accessibleName(), "Drawing");
    ASSERT_EQ(Pictures().size(), 12);
    EXPECT_FALSE(window.Document()->HasUnsavedWork()) << "a fresh drawing asks nothing when closed";
    const QRectF area = canvas->PictureArea();
    EXPECT_NEAR(area.width() / area.height(), double(Pictures()[0].width()) / Pictures()[0].height(), 0.02)
        << "the canvas in the picture's own shape";

    // From well outside the picture to its middle: only the part inside lands, nothing else changes size.
    const QSize size = Pictures()[0].size();
    // The press lands 5 pixels beyond the picture's top left corner, on the canvas around it. The
    // stroke still has to begin, and what lies outside has to be dropped without enlarging the
    // picture.
    QTest::mousePress(canvas, Qt::LeftButton, {}, (area.topLeft() - QPointF(5, 5)).toPoint());
    QTest::mouseMove(canvas, At({0.5, 0.5}));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At({0.5, 0.5}));
    Stroke({{0.2, 0.8}, {0.4, 0.8}, {0.6, 0.8}});
    const QImage& drawn = Pictures()[0];
    EXPECT_EQ(drawn.size(), size);
    // No event was sent at 0.3; ink there shows that the points at 0.2 and 0.4 were joined. The
    // point 0.25, 0.25 likewise lies on the way from the corner to the middle.
    EXPECT_GT(Alpha(drawn, {0.3, 0.8}), 200) << "along the stroke";
    EXPECT_GT(Alpha(drawn, {0.25, 0.25}), 200) << "the diagonal from the corner";
    EXPECT_EQ(Alpha(drawn, {0.8, 0.3}), 0) << "nowhere else";
    EXPECT_EQ(Alpha(drawn, {0.3, 0.6}), 0);
    // Alpha is never negative, so a sum of 0 means that both places are blank.
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(Alpha(Pictures()[i], {0.3, 0.8}) + Alpha(Pictures()[i], {0.25, 0.25}), 0) << "picture " << i + 1 << " untouched";
    // The moves within a stroke add no steps; otherwise one undo would take back a piece of a
    // line.
    EXPECT_EQ(window.Document()->UndoStack()->count(), 2) << "a stroke, one step each";
    EXPECT_TRUE(window.Document()->HasUnsavedWork());

    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Alpha(Pictures()[0], {0.3, 0.8}), 0) << "the last stroke taken back";
    EXPECT_GT(Alpha(Pictures()[0], {0.25, 0.25}), 200) << "the one before it kept";
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_GT(Alpha(Pictures()[0], {0.3, 0.8}), 200);
}

TEST_F(Drawing, TheKeysStepRoundTheLoopAndChooseTheTools)
{
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Comma);
    EXPECT_EQ(canvas->Shown(), 11) << "before the first, the last";
    QTest::keyClick(canvas, Qt::Key_Period);
    EXPECT_EQ(canvas->Shown(), 0) << "after the last, the first";
    QTest::keyClick(canvas, Qt::Key_Period);
    EXPECT_EQ(canvas->Shown(), 1);
    EXPECT_EQ(window.Drawing()->Strip()->Thumbnails()->currentRow(), 1) << "the strip follows";
    // The eraser is chosen and then the pen again, so the stroke below draws only if B has really
    // brought the pen back.
    QTest::keyClick(canvas, Qt::Key_E);
    EXPECT_EQ(canvas->Tool(), DrawingTool::Eraser);
    QTest::keyClick(canvas, Qt::Key_B);
    EXPECT_EQ(canvas->Tool(), DrawingTool::Pen);
    Stroke({{0.5, 0.1}, {0.5, 0.9}});
    EXPECT_GT(Alpha(Pictures()[1], {0.5, 0.5}), 200) << "drawn on the picture shown";
    EXPECT_EQ(Alpha(Pictures()[0], {0.5, 0.5}), 0);
    QTest::keyClick(canvas, Qt::Key_E);
    // The eraser crosses the vertical line at mid height, so its middle goes and the part at 0.2
    // stays.
    Stroke({{0.3, 0.5}, {0.7, 0.5}});
    EXPECT_EQ(Alpha(Pictures()[1], {0.5, 0.5}), 0) << "erased";
    EXPECT_GT(Alpha(Pictures()[1], {0.5, 0.2}), 200);
}

TEST_F(Drawing, ATabletPenPressesWiderAndItsOtherEndErases)
{
    using Pointer = QPointingDevice::PointerType;
    // The width at full pressure: at 0.25 the line should be 20 * 0.25 = 5 pixels wide.
    canvas->SetPenWidth(20);
    const struct {
        int picture;
        double pressure;
    } strokes[] = {{0, 1.0}, {1, 0.25}};
    for (const auto& s : strokes) {
        // Each pressure gets a picture of its own, so the two lines can be measured apart.
        canvas->ShowPicture(s.picture);
        Tablet(QEvent::TabletPress, {0.5, 0.2}, s.pressure, Pointer::Pen);
        // This point lies at mid height, the row Thickness counts, so the measured width comes
        // from the pressure sent here and not from the 0 of the release.
        Tablet(QEvent::TabletMove, {0.5, 0.5}, s.pressure, Pointer::Pen);
        Tablet(QEvent::TabletRelease, {0.5, 0.8}, 0, Pointer::Pen);
    }
    const int full = Thickness(Pictures()[0]), light = Thickness(Pictures()[1]);
    EXPECT_NEAR(full, 20, 3);
    EXPECT_NEAR(light, 5, 2) << "a quarter of the pressure, a quarter of the width";
    EXPECT_EQ(window.Document()->UndoStack()->count(), 2) << "each stroke one step, no mouse stroke made up from it";
    canvas->ShowPicture(0);
    // The eraser passes along the row that Thickness reads and across the line, so a count of 0
    // means the line is cut through.
    Tablet(QEvent::TabletPress, {0.3, 0.5}, 1, Pointer::Eraser);
    Tablet(QEvent::TabletMove, {0.7, 0.5}, 1, Pointer::Eraser);
    Tablet(QEvent::TabletRelease, {0.7, 0.5}, 0, Pointer::Eraser);
    EXPECT_EQ(Thickness(Pictures()[0]), 0) << "the eraser end, with the pen chosen";
    // The eraser end acts for its own stroke and leaves the chosen tool alone, so the tip draws
    // again afterwards.
    EXPECT_EQ(canvas->Tool(), DrawingTool::Pen);
}

TEST_F(Drawing, TheOnionSkinShowsOnTheCanvasOnlyAndTheFirstShowsUnderTheLast)
{
    Stroke({{0.2, 0.5}, {0.4, 0.5}}); // on the first picture
    canvas->ShowPicture(1);
    // The grab takes the canvas as displayed, skin included. Grey runs from 0 for black to 255 for
    // white.
    const auto canvasGrey = [&](QPointF fraction) { return qGray(canvas->grab().toImage().pixel(At(fraction))); };
    const int faint = canvasGrey({0.3, 0.5});
    // Two bounds make it faint: below 220 it can be seen, above 60 it cannot be taken for a stroke
    // of the picture itself.
    EXPECT_LT(faint, 220) << "the picture before shows faintly";
    EXPECT_GT(faint, 60) << "but faintly";
    EXPECT_EQ(Alpha(Pictures()[1], {0.3, 0.5}), 0) << "and is not in the picture drawn";
    // The picture after the last is the first, so its line should show here as the next picture's
    // skin. The limit of 235 lets it be paler than the 220 allowed above.
    canvas->ShowPicture(11);
    EXPECT_LT(canvasGrey({0.3, 0.5}), 235) << "the first under the last: the loop closes";
    window.Drawing()->OnionOn()->setChecked(false);
    EXPECT_EQ(canvasGrey({0.3, 0.5}), 255);

    ASSERT_TRUE(window.SaveTo(dir.File("onion.tessaline")));
    const DiscDesign saved = ReadDiscFile(dir.File("onion.tessaline"));
    // Starts at 1, since the first picture holds the stroke itself.
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(Alpha(saved.frames[i], {0.3, 0.5}), 0) << "picture " << i + 1 << " saved without the skin";
}

TEST_F(Drawing, PicturesAreAddedDuplicatedMovedAndDeletedEachOneStep)
{
    Stroke({{0.5, 0.2}, {0.5, 0.8}});
    PictureStrip* strip = window.Drawing()->Strip();
    // The strip's signal is sent directly with an index and whether to copy. The copy goes in
    // after picture 0, so the line is now in pictures 0 and 1.
    emit strip->AddAsked(0, true); // as its Duplicate button asks
    ASSERT_EQ(Pictures().size(), 13);
    EXPECT_EQ(canvas->Shown(), 1) << "the copy is shown";
    EXPECT_GT(Alpha(Pictures()[1], {0.5, 0.5}), 200);
    // Moves the copy from 1 to 2, and the canvas goes along with it. The line is then in 0 and 2,
    // and deleting 0 brings the second one down to 1.
    emit strip->MoveAsked(1, +1);
    EXPECT_EQ(canvas->Shown(), 2);
    EXPECT_GT(Alpha(Pictures()[2], {0.5, 0.5}), 200);
    EXPECT_EQ(Alpha(Pictures()[1], {0.5, 0.5}), 0);
    emit strip->DeleteAsked(0);
    ASSERT_EQ(Pictures().size(), 12);
    EXPECT_GT(Alpha(Pictures()[1], {0.5, 0.5}), 200);
    emit strip->AddAsked(11, false);
    ASSERT_EQ(Pictures().size(), 13);
    EXPECT_EQ(window.Drawing()->Strip()->Thumbnails()->count(), 13);
    // Four undos take back the blank picture, the deletion, the move and the copy. The stroke was
    // a step before these, so its line is left in picture 0.
    for (int undo = 0; undo < 4; ++undo)
        window.Document()->UndoStack()->undo();
    ASSERT_EQ(Pictures().size(), 12);
    EXPECT_GT(Alpha(Pictures()[0], {0.5, 0.5}), 200);
    EXPECT_EQ(Alpha(Pictures()[1], {0.5, 0.5}), 0);
}

TEST_F(Drawing, EveryStrokeIsSavedAndReopenedAndTheDiscPrintsAtItsSize)
{
    window.Drawing()->PenWidth()->setValue(24);
    canvas->SetColour(QColor(200, 20, 30));
    for (int i = 0; i < 12; ++i) {
        canvas->ShowPicture(i);
        // The stroke is much shorter than the pen is wide, so it leaves a blot over the middle,
        // the place looked up on the printed page.
        Stroke({{0.5, 0.5}, {0.52, 0.5}}); // a dot in the middle of every picture
    }
    Stroke({{0.1, 0.1}, {0.9, 0.9}});
    // Copied before the file is opened again, since that replaces the document's pictures.
    const QList<QImage> drawn = Pictures();
    ASSERT_TRUE(window.SaveTo(dir.File("walk.tessaline")));
    ASSERT_TRUE(window.OpenPaths({dir.File("walk.tessaline")}));
    ASSERT_EQ(Pictures().size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Pictures()[i].convertToFormat(QImage::Format_ARGB32) == drawn[i].convertToFormat(QImage::Format_ARGB32))
            << "picture " << i + 1;

    ASSERT_TRUE(window.ExportTo(dir.File("walk.pdf")));
    const DiscDesign& design = window.Document()->Design();
    const PrintedPage page = PdfPage(dir.File("walk.pdf"), design.settings, Paper::A4, 60);
    for (const PlacedPicture& placed : PlacedPictures(design)) {
        const QRectF& box = placed.placement.box;
        // The left transform is applied first: the box's centre goes to its place on the disc, and
        // from there to a pixel of the page.
        const QPointF centre = (placed.placement.placement * page.discToPage).map(box.center());
        const QRgb seen = page.image.pixel(centre.toPoint());
        // The ink has red 200 and green 20, a difference of 180. Asking for 80 leaves room for
        // colours softened in print, while white or grey paper, with equal parts, fails.
        EXPECT_GT(qRed(seen), qGreen(seen) + 80) << "picture " << placed.index + 1 << "'s dot where its box is at 100 %";
    }
}

TEST_F(Drawing, ThePicturesExportAsAnAnimatedGifAtTheDiscsPaceWithoutTheOnionSkin)
{
    for (int i = 0; i < 3; ++i) {
        canvas->ShowPicture(i);
        // The lines stand at 0.2, 0.5 and 0.8, so the column of a line tells which picture it
        // belongs to.
        Stroke({{0.2 + 0.3 * i, 0.2}, {0.2 + 0.3 * i, 0.8}}); // a line further right in each
    }
    // The fourth picture is blank, but the canvas now shows the third one's line under it as a
    // skin. If the export took what is displayed, the GIF would have a line at 0.8 here.
    canvas->ShowPicture(3);
    ASSERT_TRUE(ExportPicturesGif(&window, dir.File("walk.gif"), window.Document()->Design()));
    QFile file(dir.File("walk.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const GifFile gif = ReadGif(file.readAll());
    ASSERT_EQ(gif.frames.size(), 12);
    EXPECT_EQ(gif.frames[0].size(), Pictures()[0].size());
    const auto grey = [&](int frame, double x) {
        const QImage& picture = gif.frames[frame];
        return qGray(picture.pixel(int(x * picture.width()), picture.height() / 2));
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(grey(i, 0.2 + 0.3 * i), 100) << "picture " << i + 1 << "'s line";
    EXPECT_EQ(grey(3, 0.8), 255) << "on white, with no onion skin of the one before";
    EXPECT_EQ(grey(1, 0.2), 255);
    int total = 0;
    for (const int delay : gif.delaysCs)
        total += delay;
    // 12 / 18 s is 66.7 hundredths, rounded to 67. A GIF's delays are whole hundredths, so equal
    // ones would give 60 or 72; seven of 6 and five of 5 make 67.
    EXPECT_EQ(total, 67) << "12 pictures at 18 a second";
}

TEST_F(Drawing, AStraightLineGoesFromPressToReleaseAndAFillStaysInsideTheLines)
{
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_L);
    // Both ends lie just outside the picture, so the line meets its left and right edges and
    // leaves no gap for the fill below to run through.
    Stroke({{-0.02, 0.5}, {0.5, 0.1}, {1.02, 0.5}}); // a wander from edge to edge: only its ends count
    const QImage line = Pictures()[0];
    EXPECT_GT(Alpha(line, {0.5, 0.5}), 200) << "straight between the ends";
    EXPECT_EQ(Alpha(line, {0.3, 0.3}), 0) << "not along the way the pointer went";
    EXPECT_EQ(window.Document()->UndoStack()->count(), 1);

    QTest::keyClick(canvas, Qt::Key_F);
    canvas->SetColour(QColor(30, 90, 220));
    // The line lies at 0.5, so a click at 0.25 fills the upper half and the place checked at 0.75
    // has to stay blank.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, At({0.5, 0.25})); // above the line
    const QImage filled = Pictures()[0];
    EXPECT_EQ(filled.pixelColor(filled.width() / 2, filled.height() / 4).blue(), 220);
    EXPECT_EQ(Alpha(filled, {0.5, 0.75}), 0) << "the line holds the fill back";
    EXPECT_EQ(window.Document()->UndoStack()->count(), 2) << "a fill is one step";
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(Alpha(Pictures()[0], {0.5, 0.25}), 0);
}

TEST_F(Drawing, AnImportedAnimationsPicturesAreDrawnOnAndAnUndoLeavesThemAsTheyCame)
{
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // A copy of the pictures as they were read, for the comparison after the undo.
    const QList<QImage> imported = Pictures();
    window.DiscTabs()->setCurrentIndex(1);
    canvas->ShowPicture(4);
    canvas->SetColour(QColor(200, 20, 30));
    Stroke({{0.1, 0.1}, {0.9, 0.1}});
    const QImage& drawn = Pictures()[4];
    EXPECT_EQ(drawn.size(), imported[4].size());
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 10).red(), 200) << "drawn over the animation";
    canvas->ShowPicture(5);
    // Picture 5 is shown, so the red stroke on picture 4 can be seen here only as a skin. These
    // pictures are opaque, and a skin laid beneath them would be hidden.
    const QRgb skin = canvas->grab().toImage().pixel(At({0.5, 0.1}));
    // A red of 200 over a light picture keeps red above green when faint, and green above 100
    // shows that it is not the full stroke, whose green is 20.
    EXPECT_GT(qRed(skin), qGreen(skin) + 40) << "the onion skin shows over an opaque picture too";
    EXPECT_GT(qGreen(skin), 100) << "faintly";
    ASSERT_TRUE(window.SaveTo(dir.File("traced.tessaline")));
    const QImage saved = ReadDiscFile(dir.File("traced.tessaline")).frames[4];
    EXPECT_EQ(saved.pixelColor(saved.width() / 2, saved.height() / 10).red(), 200) << "and saved";
    // Undone after the save: writing the file must not empty the history. The comparison covers
    // the other pictures too, which the stroke should never have touched.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Pictures()[i].convertToFormat(QImage::Format_ARGB32) == imported[i].convertToFormat(QImage::Format_ARGB32))
            << "picture " << i + 1;
}
