// A video's trim bar in a real window, on clips ffmpeg writes here: it shows
// for a video only, its handles move by keys and the frames are taken again
// from the trim as one undoable step, Find loop keeps a swing's period, the
// crop is chosen or drawn and shown on a frame, and Cancel, a vanished clip or
// a rectangle outside the picture leaves the design as it was.
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/trim/ClipThumbnails.h"
#include "designer/trim/CropDialog.h"
#include "designer/trim/CropPicture.h"
#include "designer/trim/TrimBar.h"
#include "designer/trim/TrimHandle.h"
#include "designer/trim/TrimStrip.h"
#include "tests/support/Animations.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QStyleOptionSpinBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the designer's window with key, mouse and drag events and reads the outcome from its
// document, its status line and the trim bar's widgets. Clips are written with known content, so
// the number of a clip's frame can be read back from the position of the box in a picture; that is
// how a test tells which frames were taken. Opening a clip fills the document, the handles then
// hold a pending trim, and applying it pushes an undo step that moves frames, times and handles
// together. Helpers that answer dialogs are made before the click or key that opens the dialog,
// because that call returns after the dialog has closed.
struct Trimming : DesignerWindow {

    TrimBar* Bar() { return window.Trim(); }

    // What each kept frame of the moving box shows: its own number in the clip.
    QList<int> KeptFrameNumbers()
    {
        // The clip is 160 pixels wide, so width / 160 is the scale the design's frames were given:
        // a frame 320 wide is read at scale 2. This holds for uncropped frames; a crop narrows the
        // picture and would give a wrong scale.
        QList<int> numbers;
        for (const QImage& frame : window.Document()->Design().frames)
            numbers << BoxFrameNumber(frame, frame.width() / 160.0);
        return numbers;
    }

    void Press(QWidget* widget, Qt::Key key, int times = 1)
    {
        // Each round is a full press and release sent straight to the widget, so it needs no focus
        // and ten rounds are ten separate steps.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(widget, key);
    }
};

} // namespace

TEST_F(Trimming, TheBarShowsForAVideoWithItsThumbnailsAndNotForAGif)
{
    WriteMovingBox(dir.File("box.mp4")); // 50 frames in 2 s
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    EXPECT_FALSE(Bar()->isVisible()) << "no design, no bar";
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    EXPECT_TRUE(Bar()->isVisible());
    // 50 frames in 2 s make 0.04 s a frame, the figure behind the times expected in these tests.
    EXPECT_EQ(Bar()->Times->text(), "Trim: 0:00.00 to 0:02.00 (2.00 s)");
    EXPECT_FALSE(Bar()->Apply->isEnabled()) << "the whole clip is what the frames came from";
    // Thumbnails are still being made after OpenPaths returns, so the wait comes before their
    // pictures are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->Thumbnails->IsDone(); }));
    const QList<QImage> thumbnails = Bar()->Thumbnails->Pictures();
    ASSERT_EQ(thumbnails.size(), TrimBar::ThumbnailCount);
    // Evenly along the clip: the middle of each sixteenth.
    for (int i = 0; i < thumbnails.size(); ++i) {
        // Sixteenths of 50 frames are 3.125 apart: the first thumbnail should show about frame 1.6
        // and the last about 48.4. The tolerance of 1.5 is just under half that distance, so a
        // thumbnail cannot pass for its neighbour.
        ASSERT_FALSE(thumbnails[i].isNull()) << i;
        EXPECT_LE(std::max(thumbnails[i].width(), thumbnails[i].height()), 96);
        EXPECT_NEAR(BoxFrameNumber(thumbnails[i], thumbnails[i].width() / 160.0), (i + 0.5) * 50 / 16, 1.5) << i;
    }
    // The question about unsaved work comes up inside the next OpenPaths, so its answer has to be
    // arranged first. Discard lets the opening go on; the cast relies on the active modal widget
    // being a message box.
    DialogWatcher unsaved; // the video's design was never saved: it is let go
    unsaved.BeforeAnswer = [] {
        static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Discard)->click();
    };
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_EQ(unsaved.Seen, 1);
    EXPECT_FALSE(Bar()->isVisible());
}

TEST_F(Trimming, HandlesMovedByKeysTakeTheFramesOfTheTrimAsOneUndoableStep)
{
    WriteMovingBox(dir.File("box.mp4"));
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    const QList<int> whole = KeptFrameNumbers();
    ASSERT_EQ(whole.first(), 0);
    TrimHandle* start = Bar()->Strip->Start;
    TrimHandle* end = Bar()->Strip->End;
    EXPECT_EQ(start->accessibleName(), "Start of the trim");
    EXPECT_EQ(end->accessibleName(), "End of the trim");
    // Ten steps of one frame bring the start from 0 to 10, or 0.40 s. The end goes from 50 back by
    // 25 frames to 25, then forward by 5 to 30, or 1.20 s, which leaves the 0.80 s expected in the
    // text.
    Press(start, Qt::Key_Right, 10); // Tab between them is tried on a real X server (ScreenFitTest)
    Press(end, Qt::Key_PageDown); // a second back
    Press(end, Qt::Key_Right, 5);
    EXPECT_EQ(Bar()->Times->text(), "Trim: 0:00.40 to 0:01.20 (0.80 s), not applied");
    EXPECT_EQ(end->accessibleDescription(), "0:01.20");
    // Moving a handle changes the bar's text alone; the document keeps its frames until Return or
    // the Apply button takes the trim.
    EXPECT_EQ(KeptFrameNumbers(), whole) << "nothing is taken before it is applied";
    Press(end, Qt::Key_Return);
    const QList<int> trimmed = KeptFrameNumbers();
    ASSERT_FALSE(trimmed.isEmpty());
    EXPECT_EQ(trimmed.first(), 10);
    // The trim is half open: frame 10 is in it and frame 30 is not, which makes the 20 frames
    // counted below.
    for (int number : trimmed) {
        EXPECT_GE(number, 10);
        EXPECT_LT(number, 30);
    }
    // WholeCount follows the trim in the clip, 20 here and 50 again after the undo, and not the
    // number of pictures kept for the disc.
    EXPECT_EQ(window.Document()->WholeCount(), 20) << "the trim's frames are the animation now";
    EXPECT_EQ(Bar()->Times->text(), "Trim: 0:00.40 to 0:01.20 (0.80 s)");
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Trimmed: 0:00.40 to 0:01.20 (0.80 s); "))
        << window.statusBar()->currentMessage().toStdString();
    // The undo has to bring back the handles as well as the frames; otherwise the bar would
    // describe a trim the design no longer has.
    window.Document()->UndoStack()->undo();
    EXPECT_EQ(KeptFrameNumbers(), whole);
    EXPECT_EQ(start->value(), 0);
    EXPECT_EQ(end->value(), 50);
    EXPECT_EQ(window.Document()->WholeCount(), 50);
    window.Document()->UndoStack()->redo();
    EXPECT_EQ(KeptFrameNumbers(), trimmed);
    EXPECT_EQ(start->value(), 10);

    // The design file keeps the frames taken, not the clip: it opens without the bar.
    ASSERT_TRUE(window.SaveTo(dir.File("trimmed.tessaline")));
    ASSERT_TRUE(window.OpenPaths({dir.File("trimmed.tessaline")}));
    EXPECT_EQ(KeptFrameNumbers(), trimmed);
    EXPECT_FALSE(Bar()->isVisible());
}

TEST_F(Trimming, AnotherCountIsTakenFromTheClipAndAPartOfItIsChosenOnTheBar)
{
    WriteMovingBox(dir.File("box.mp4")); // 50 frames
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    const QList<int> opened = KeptFrameNumbers();
    ASSERT_EQ(window.Document()->Design().sequence.Count(), opened.size()) << "only the disc's frames are kept";
    window.Settings()->Frames->setValue(10); // as its arrows or Enter set it
    // The count box asks for frames that have to be read from the clip again, so the test waits
    // for the design to have ten instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Document()->Design().FrameCount() == 10; }));
    const QList<int> ten = KeptFrameNumbers();
    ASSERT_EQ(ten.size(), 10);
    // Ten frames out of 50 lie 5 apart, so the one at index 3 should be clip frame 15, give or
    // take one for rounding.
    for (int i = 0; i < ten.size(); ++i)
        EXPECT_NEAR(ten[i], i * 5, 1) << "evenly along the whole clip, each frame its own: " << i;
    EXPECT_EQ(window.Settings()->Frames->value(), 10);
    EXPECT_EQ(window.Notice(), "Took 10 of the 50 frames of box.mp4");
    window.Document()->UndoStack()->undo();
    EXPECT_EQ(KeptFrameNumbers(), opened);
    // The count box has to follow the undo too, or it would show 10 beside a design with its
    // former frames.
    EXPECT_EQ(window.Settings()->Frames->value(), opened.size());
    // ChangeRange reports a refusal as text. For a clip it points to the handles, since there the
    // part is chosen on the clip itself and not among the pictures kept.
    EXPECT_EQ(window.Document()->ChangeRange({5, 20}),
              "A video's part is chosen between the handles of the trim bar, under the view.");
}

TEST_F(Trimming, ACountArrowClickedOnAClipsDesignTakesOneStep)
{
    WriteMovingBox(dir.File("box.mp4"));
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    QSpinBox* frames = window.Settings()->Frames;
    const int before = frames->value();
    // The arrow is no widget of its own, so the style is asked where it draws it. The option takes
    // its size and state from the box; without them the rectangle would not fit this box.
    QStyleOptionSpinBox option;
    option.initFrom(frames);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QPoint up =
        frames->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, frames).center();
    // The button comes up while the frames are being taken, as after a short click on a long clip.
    QTimer::singleShot(1, frames, [frames, up] { QTest::mouseRelease(frames, Qt::LeftButton, {}, up); });
    // The release is already queued on a timer because the press may run the event loop while
    // frames are taken. A release written after this line would arrive when that is over and miss
    // the case tested.
    QTest::mousePress(frames, Qt::LeftButton, {}, up);
    QTest::qWait(700); // longer than a held arrow waits before it repeats
    // Frames still being taken could change the count or add a step later, so the work is let
    // finish before anything is compared.
    WaitForBackgroundWork();
    EXPECT_EQ(window.Document()->Design().FrameCount(), before + 1);
    EXPECT_EQ(frames->value(), before + 1);
    EXPECT_EQ(window.Document()->UndoStack()->count(), 1) << "one click, one step";
}

TEST_F(Trimming, AHandleIsDraggedAndAPressBesideThemMovesTheNearerOne)
{
    WriteMovingBox(dir.File("box.mp4")); // 50 frames
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    TrimStrip* strip = Bar()->Strip;
    // A handle is centred on its frame, so half its width is lost at each end of the strip. With a
    // strip 510 wide and handles 10 wide, frame 30 stands at 5 + 500 * 30 / 50 = 305. The division
    // drops fractions, hence the tolerance of one below.
    const auto xOf = [&](int frame) { // the strip's x of a frame, as its handles stand
        return TrimHandle::Width / 2 + (strip->width() - TrimHandle::Width) * frame / 50;
    };
    TrimHandle* end = strip->End;
    QTest::mousePress(end, Qt::LeftButton, Qt::NoModifier, QPoint(TrimHandle::Width / 2, 10));
    // A move changes no button but has the left one held, so the event carries NoButton as its
    // cause and LeftButton as its state. The target is worked out on the strip and mapped into the
    // handle, which expects its own coordinates.
    QMouseEvent drag(QEvent::MouseMove, QPointF(end->mapFrom(strip, QPoint(xOf(30), 10))),
                     end->mapToGlobal(end->mapFrom(strip, QPoint(xOf(30), 10))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(end, &drag);
    // The handle has moved under the pointer by now, so the same place on the strip has another
    // position within it and is mapped afresh.
    QTest::mouseRelease(end, Qt::LeftButton, Qt::NoModifier, end->mapFrom(strip, QPoint(xOf(30), 10)));
    EXPECT_NEAR(end->value(), 30, 1);
    EXPECT_NEAR(end->x() + TrimHandle::Width / 2, xOf(end->value()), 1) << "the handle stands at its frame";
    // Frame 8 is 8 frames from the start at 0 and 22 from the end near 30, so the start should
    // jump there and the end stay.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(8), 10));
    EXPECT_NEAR(strip->Start->value(), 8, 1) << "the start is nearer";
    EXPECT_NEAR(end->value(), 30, 1);
    EXPECT_TRUE(Bar()->Times->text().endsWith(", not applied"));
}

TEST_F(Trimming, FindLoopKeepsTheSwingsPeriodWithinTheTrimAndShowsItOnTheBar)
{
    // 60 frames in 2.4 s are 25 a second, so a swing of 0.8 s takes 20 frames.
    WriteSwingingBox(dir.File("swing.mp4"), 0.8, 2.4); // 60 frames, 20 to a swing
    ASSERT_TRUE(window.OpenPaths({dir.File("swing.mp4")}));
    // Kept to compare after the undos, when the notice given at opening should be back.
    const QString opened = window.Notice();
    // The start is moved but not applied: Find loop has to use the handles as they stand, so no
    // loop may begin before frame 5.
    Bar()->Strip->Start->setValue(5);
    QTest::mouseClick(Bar()->FindLoop, Qt::LeftButton);
    // A copy, because the document's cut changes with the next loop taken and the values found
    // here are compared with it afterwards.
    const VideoCut cut = window.Document()->Cut();
    ASSERT_TRUE(cut.loop);
    EXPECT_GE(cut.loop->firstFrame, 5);
    EXPECT_NEAR(cut.loop->frameCount, 20, 1);
    // The trim keeps its own start even if the loop begins later; the document's count below is
    // the loop's, about 20, and not the 55 frames of the trim.
    EXPECT_EQ(cut.first, 5);
    EXPECT_EQ(window.Document()->WholeCount(), cut.loop->frameCount);
    EXPECT_EQ(Bar()->Strip->toolTip(), LoopText(*cut.loop));
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Found " + LoopText(*cut.loop) + "; "))
        << window.statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(Bar()->Apply->isEnabled()) << "the handles unmoved: the trim is applied, its loop within it";
    EXPECT_TRUE(window.Notice().startsWith("Found ")) << window.Notice().toStdString();
    // The next best are offered beside it; one taken replaces it, and the one it replaced is offered in turn.
    ASSERT_TRUE(Bar()->OtherLoops->isEnabled());
    const QList<QAction*> others = Bar()->OtherLoops->menu()->actions();
    ASSERT_EQ(others.size(), qsizetype(cut.loop->others.size()));
    ASSERT_FALSE(others.isEmpty());
    const VideoLoop second = cut.loop->others.front();
    // The menu lists the other loops in the order they are held, so its first action takes the
    // loop copied just above.
    others.front()->trigger();
    const VideoCut taken = window.Document()->Cut();
    ASSERT_TRUE(taken.loop);
    EXPECT_EQ(taken.loop->firstFrame, second.firstFrame);
    EXPECT_EQ(window.Document()->WholeCount(), second.frameCount);
    ASSERT_FALSE(taken.loop->others.empty());
    EXPECT_EQ(taken.loop->others.front().frameCount, cut.loop->frameCount);
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Took " + LoopText(second) + "; "))
        << window.statusBar()->currentMessage().toStdString();
    // Taking another loop was a step of its own: the first undo returns to the loop found, the
    // second to a design without one.
    window.Document()->UndoStack()->undo();
    ASSERT_TRUE(window.Document()->Cut().loop);
    EXPECT_EQ(window.Document()->Cut().loop->firstFrame, cut.loop->firstFrame);
    window.Document()->UndoStack()->undo();
    EXPECT_FALSE(window.Document()->Cut().loop);
    EXPECT_TRUE(Bar()->Strip->toolTip().isEmpty());
    EXPECT_EQ(window.Notice(), opened) << "the loop undone is no longer told of";
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

TEST_F(Trimming, CancelOrAVanishedClipLeavesTheDesignAsItWas)
{
    WriteMovingBox(dir.File("box.mp4"));
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    const QList<int> whole = KeptFrameNumbers();
    // Thumbnails come from the clip as well, so they are finished before its file is taken away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->Thumbnails->IsDone(); }));
    // Setting the values moves the handles without applying them, so Apply has a pending trim of
    // frames 10 to 30 to work on.
    Bar()->Strip->Start->setValue(10); // as a drag leaves them
    Bar()->Strip->End->setValue(30);

    // The clip's name now stands for a pipe no one writes to: only Cancel ends the wait.
    ASSERT_TRUE(QFile::remove(dir.File("box.mp4")));
    // Opening a pipe to read blocks until someone opens it to write, so the taking cannot end or
    // fail by itself while the progress dialog is up.
    ASSERT_EQ(mkfifo(dir.File("box.mp4").toLocal8Bit().constData(), 0600), 0);
    QString label;
    ModalDriver cancel([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (!progress)
            return false;
        // The label is copied before the click, since Cancel ends the dialog it belongs to.
        label = progress->labelText();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(Bar()->Apply, Qt::LeftButton);
    EXPECT_EQ(cancel.Seen, 1);
    EXPECT_EQ(label, "Taking the frames of box.mp4…");
    EXPECT_EQ(KeptFrameNumbers(), whole);
    EXPECT_FALSE(window.Document()->UndoStack()->canUndo());
    EXPECT_EQ(Bar()->Times->text(), "Trim: 0:00.40 to 0:01.20 (0.80 s), not applied") << "the handles stay";
    ::close(::open(dir.File("box.mp4").toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK));
    // The pipe has just been opened for writing and closed again, which frees a reader blocked on
    // it and gives it the end of the file. Without that the work waited for here might never end.
    WaitForBackgroundWork();

    // A clip gone, and one that is no video any more: each named with its reason.
    const struct {
        QByteArray content; // empty: the file is gone
        QString reason;
    } cases[] = {{"", "No such file"}, {"not a video at all", "box.mp4: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        // The first round removes the pipe. By the second there is nothing left to remove, so the
        // result is not checked.
        QFile::remove(dir.File("box.mp4"));
        if (!c.content.isEmpty())
            WriteAll(dir.File("box.mp4"), c.content);
        // Made anew in each round, so that Seen counts the messages of this case alone.
        DialogWatcher watcher;
        QTest::mouseClick(Bar()->Apply, Qt::LeftButton);
        EXPECT_EQ(watcher.Seen, 1);
        EXPECT_EQ(watcher.Title, "Cannot trim");
        EXPECT_TRUE(watcher.Text.startsWith(dir.File("box.mp4") + ": ")) << watcher.Text.toStdString();
        EXPECT_TRUE(watcher.Text.contains(c.reason, Qt::CaseInsensitive)) << watcher.Text.toStdString();
        EXPECT_EQ(KeptFrameNumbers(), whole);
        EXPECT_FALSE(window.Document()->UndoStack()->canUndo());
        EXPECT_TRUE(Bar()->Apply->isEnabled()) << "the window stays usable";
    }
}

TEST_F(Trimming, TheCentreSquareIsKeptAndShownOnAFrameAsOneUndoableStep)
{
    WriteMovingBox(dir.File("box.mp4")); // 160 x 64
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->Thumbnails->IsDone(); }));
    const QSize before = window.Document()->Design().frames.first().size();
    // An empty QRect stands for no crop, here and after the undo.
    EXPECT_EQ(Bar()->CropShown->Crop(), QRect()) << "not cropped";
    Bar()->Crop->setFocus();
    QTest::keyClick(Bar()->Crop, Qt::Key_Down); // No crop -> Centre square
    const VideoCut cut = window.Document()->Cut();
    ASSERT_TRUE(cut.cropMade);
    // The clip is 160 x 64, so the largest square has sides of 64 and starts at (160 - 64) / 2 =
    // 48. The rectangle is in the clip's pixels.
    EXPECT_EQ(cut.cropMade->rectangle, QRect(48, 0, 64, 64));
    EXPECT_EQ(Bar()->CropShown->Crop(), QRect(48, 0, 64, 64)) << "drawn over the frame";
    // The design's frames may have another scale than the clip, so their shape is compared and not
    // their size.
    const QImage square = window.Document()->Design().frames.first();
    EXPECT_EQ(square.width(), square.height());
    // 42 is the length of the expected text; a change of its wording changes this number too.
    EXPECT_EQ(window.statusBar()->currentMessage().left(42), "Cropped to 64x64+48+0, the centre square; ");
    window.Document()->UndoStack()->undo();
    EXPECT_EQ(window.Document()->Design().frames.first().size(), before);
    EXPECT_EQ(Bar()->Crop->currentText(), "No crop");
    EXPECT_EQ(Bar()->CropShown->Crop(), QRect());
}

TEST_F(Trimming, ARectangleTypedOnAFrameIsKeptAndOneOutsideThePictureIsRefused)
{
    WriteMovingBox(dir.File("box.mp4"));
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")}));
    // The order counts: the second case expects the first one's crop to be still there. Its right
    // edge would be at 150 + 40 = 190, beyond the picture's 160.
    const struct {
        QRect typed;
        QString error; // empty when kept
    } cases[] = {
        {QRect(10, 8, 40, 32), ""},
        {QRect(150, 0, 40, 64), "the crop 40x64+150+0 lies outside the picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.x());
        const QList<QImage> framesBefore = window.Document()->Design().frames;
        bool sawFrame = false;
        ModalDriver draw([&](QWidget* modal) {
            auto* dialog = qobject_cast<CropDialog*>(modal);
            if (!dialog)
                return false;
            // Read before the fields are set, so it tells whether the dialog opened with a
            // rectangle already drawn.
            sawFrame = dialog->Picture->Crop().isValid();
            dialog->Width->setValue(c.typed.width());
            dialog->Height->setValue(c.typed.height());
            dialog->Left->setValue(c.typed.x());
            dialog->Top->setValue(c.typed.y());
            // The fields must not pull 150 + 40 back into the picture: the refusal is expected
            // after accept. EXPECT is used since ASSERT returns nothing and could not stand in a
            // function returning bool.
            EXPECT_EQ(dialog->Picture->Crop(), c.typed) << "the typed rectangle is drawn";
            dialog->accept();
            return true;
        });
        DialogWatcher refusal;
        Bar()->Crop->setFocus();
        QTest::keyClick(Bar()->Crop, Qt::Key_End); // Rectangle…
        EXPECT_EQ(draw.Seen, 1);
        EXPECT_TRUE(sawFrame);
        if (c.error.isEmpty()) {
            EXPECT_EQ(refusal.Seen, 0) << refusal.Text.toStdString();
            EXPECT_EQ(window.Document()->Cut().cropMade->rectangle, c.typed);
            // Width to height must be 40 to 32. Multiplying crosswise keeps this in whole numbers:
            // 400 x 320 gives 12800 on both sides.
            EXPECT_EQ(window.Document()->Design().frames.first().size().width() * 32,
                      window.Document()->Design().frames.first().size().height() * 40);
        } else {
            EXPECT_EQ(refusal.Title, "Cannot crop");
            EXPECT_TRUE(refusal.Text.contains(c.error)) << refusal.Text.toStdString();
            EXPECT_EQ(window.Document()->Design().frames.first().size(), framesBefore.first().size());
            EXPECT_EQ(window.Document()->Cut().cropMade->rectangle, cases[0].typed) << "the crop before stays";
        }
        // Back to the first entry, so that End changes the choice again in the next round. Set
        // from code, it leaves the document's crop alone, which the refused case relies on.
        Bar()->Crop->setCurrentIndex(0);
    }
}
