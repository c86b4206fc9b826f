// The Disc Designer's window driven as a person would: open, change settings
// with the keyboard, undo and redo, save and reopen, export, and every error.
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RangeControl.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/TimingHelper.h"
#include "designer/views/DiscView.h"
#include "designer/views/SlitViewer.h"
#include "disc/design/DiscProblem.h"
#include "disc/output/DiscFile.h"
#include "tests/support/Actions.h"
#include "tests/support/Animations.h"
#include "tests/support/Controls.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests the whole path from a widget to the design and back: input goes in through spin boxes,
// shortcuts, drops, menu actions or the window's own methods, and the result is read from the
// document, its undo stack, the panels and the files written. The fixture supplies a twelve-frame
// ball.gif and an active window. Dialogs block their caller, so a watcher or driver object is
// created before the call that opens one, and its scope limits which dialogs it answers. Frames
// carry a readable number, which shows exactly which ones were kept and in what order.
struct Designer : testing::Test {
    CurrentTempDir dir;
    MainWindow window;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true); // recent files stay out of the user's settings
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
        window.show();
        // Shortcuts such as Ctrl+Z reach only the active window; on a busy machine it becomes active later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Tests end with changed designs; marking them saved lets the window go without unsaved work.
    void TearDown() override { window.Document()->MarkSaved(); }

    // Fetches the settings from the document at each call, so a check after an undo sees the
    // present design and not an earlier copy.
    const DiscSettings& Settings() { return window.Document()->Design().settings; }

    // Types a value into a spin box and confirms it with Enter, as a person would.
    void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // With the old text selected, the keys replace it; otherwise "150" would be inserted into
        // the number already there.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Enter commits the value. Without it the typed text would stay pending in the box.
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Reads each frame's number, counted from 0, out of its pixels. Comparing these lists proves
    // the identity and order of the frames, which a count alone would not.
    QList<int> FrameNumbers()
    {
        QList<int> numbers;
        for (const QImage& frame : window.Document()->Design().frames)
            numbers << FrameNumberIn(frame);
        return numbers;
    }
};

} // namespace

// Checks the same widgets before and after opening: the panel swaps its invitation for the
// figures, and the timing helper can hand over slits only once there is a design.
TEST_F(Designer, AnEmptyDesignSaysWhatToDropAndAnAnimationFillsTheDisc)
{
    EXPECT_TRUE(window.Document()->IsEmpty());
    EXPECT_TRUE(window.Disc()->Picture().isNull());
    EXPECT_FALSE(window.Settings()->Frames->isVisible()) << "no figures of a design that does not exist";
    EXPECT_TRUE(window.Settings()->Invitation->isVisible());
    EXPECT_FALSE(window.Timing()->UseSlits->isEnabled());
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_FALSE(window.Disc()->Picture().isNull());
    EXPECT_TRUE(window.Settings()->Frames->isVisible());
    EXPECT_FALSE(window.Settings()->Invitation->isVisible());
    EXPECT_TRUE(window.Timing()->UseSlits->isEnabled());
    EXPECT_EQ(window.Settings()->Frames->value(), 12);
    // The GIF is a source and not the design's own file, so the design has no path yet and counts
    // as modified.
    EXPECT_EQ(window.windowFilePath(), "Untitled");
    EXPECT_TRUE(window.isWindowModified()) << "not saved anywhere yet";
    // At 1.5 turns a second, 12 slits give 12 x 1.5 = 18 pictures. With as many slits as frames
    // the figure stays in place.
    EXPECT_EQ(window.Viewer()->Description(), "18 pictures a second; the figure moves in place");
}

// Three changes through three kinds of input are undone last first. Each shortcut must take back
// exactly one of them, so a change that pushed two steps, or none, would show at the next check.
TEST_F(Designer, EveryChangeIsOneUndoStepAndRedoBringsItBack)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    Type(window.Settings()->Diameter, "150");
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 150);
    window.Settings()->Mirror->setFocus();
    QTest::keyClick(window.Settings()->Mirror, Qt::Key_Space);
    EXPECT_TRUE(Settings().mirror);
    Type(window.Settings()->Frames, "8");
    EXPECT_EQ(window.Document()->Design().FrameCount(), 8);

    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_FALSE(Settings().mirror);
    // Undo changes the document, not the widget, so the check box must be refreshed from the
    // design.
    EXPECT_FALSE(window.Settings()->Mirror->isChecked()) << "the panel follows the design";
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    // 180 mm is the diameter the design had on opening.
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 180);
    EXPECT_DOUBLE_EQ(window.Settings()->Diameter->value(), 180);
    // One redo after three undos brings back only the first change, the diameter.
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 150);
}

TEST_F(Designer, AValueTheDiscCannotTakeIsRefusedWithTheReason)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // Taken before the refused entry, to prove that a refusal leaves no step to undo.
    const int steps = window.Document()->UndoStack()->count();
    Type(window.Settings()->Hole, "150");
    EXPECT_DOUBLE_EQ(Settings().holeMm, 7) << "nothing applied";
    EXPECT_EQ(window.Document()->UndoStack()->count(), steps);
    // The limit depends on the other settings, so the message names the slit length along with the
    // largest hole.
    EXPECT_EQ(window.Settings()->Problem->text(),
              "A hole of 150.0 mm is bigger than the picture band allows: at most 106.2 mm with slits of 22.5 mm.");
    Type(window.Settings()->Hole, "5");
    EXPECT_DOUBLE_EQ(Settings().holeMm, 5);
    // An accepted value must also clear the reason left by the refused one.
    EXPECT_EQ(window.Settings()->Problem->text(), "");
}

TEST_F(Designer, TheSlitChoiceWalksTheFigureAndTheTimingHelperWorksOutSlits)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    QComboBox* motion = window.Settings()->SlitMotion;
    motion->setFocus();
    QTest::keyClick(motion, Qt::Key_Down); // "walks forward"
    // Walking forward means one slit more than there are frames: 12 + 1 = 13.
    EXPECT_EQ(SlitCount(Settings(), 12), 13);
    EXPECT_EQ(window.Settings()->Slits->value(), 13);
    // 13 slits at 1.5 turns a second give 19.5 pictures. The figure moves on by one of the 12
    // places in each turn, so a full round takes 12 / 1.5 = 8 s.
    EXPECT_EQ(window.Viewer()->Description(), "19.5 pictures a second; the figure walks forward round the disc in 8.0 s");

    TimingHelper* timing = window.Timing();
    timing->Speeds->setCurrentIndex(2); // 45 rpm
    // Qt sends activated only when a person picks an entry, not on setCurrentIndex, so the test
    // emits it itself.
    emit timing->Speeds->activated(2);
    timing->Cameras->setCurrentIndex(3); // 30 fps
    emit timing->Cameras->activated(3);
    // 45 rpm is 0.75 turns a second, and 30 / 0.75 = 40 slits pass in one turn, one for each
    // camera frame.
    EXPECT_DOUBLE_EQ(timing->Slits->value(), 40) << "60 x 30 / 45";
    QTest::mouseClick(timing->UseSlits, Qt::LeftButton);
    // The button carries the helper's figure into the design, replacing the 13 slits chosen above.
    EXPECT_EQ(SlitCount(Settings(), 12), 40);
}

TEST_F(Designer, TheViewerPlaysWhileShownAndStopsWhenHidden)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_TRUE(window.Viewer()->IsPlaying());
    SlitViewer* viewer = window.Viewer();
    // At 18 glimpses a second the next one comes within 60 ms; the cap is for a busy machine.
    const auto moves = [viewer] {
        const int first = viewer->CurrentGlimpse();
        return QTest::qWaitFor([&] { return viewer->CurrentGlimpse() != first; }, 10000);
    };
    EXPECT_TRUE(moves()) << "the view stands at glimpse " << viewer->CurrentGlimpse();
    viewer->hide();
    // Hiding must stop the play at once, and showing must start it again without the play action.
    EXPECT_FALSE(viewer->IsPlaying());
    viewer->show();
    EXPECT_TRUE(viewer->IsPlaying());
    EXPECT_TRUE(moves()) << "shown again, the view stands at glimpse " << viewer->CurrentGlimpse();
}

TEST_F(Designer, SavedDesignsReopenTheSameAndTheTitleFollows)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // 11 slits differ from the 12 frames, so a slit count lost in the file would show up when the
    // settings are compared.
    Type(window.Settings()->Slits, "11");
    ASSERT_TRUE(window.SaveTo(dir.File("walk.tessaline")));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.windowFilePath(), dir.File("walk.tessaline"));
    EXPECT_EQ(window.RecentFiles().value(0), dir.File("walk.tessaline"));

    // The second window has only the file to go by, so equal settings prove that the file holds
    // them all.
    MainWindow again;
    ASSERT_TRUE(again.OpenPaths({dir.File("walk.tessaline")}));
    EXPECT_TRUE(again.Document()->Design().settings == Settings());
    EXPECT_EQ(again.Document()->Design().FrameCount(), 12);
    EXPECT_FALSE(again.isWindowModified());
    // Saving must not end the tracking of changes: the next edit makes the window modified again.
    Type(window.Settings()->Diameter, "170");
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(Designer, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    {
        // Escape stands for Cancel here. The block ends this watcher before the next one is made,
        // so the second question gets a different answer.
        DialogWatcher watcher(Qt::Key_Escape);
        EXPECT_FALSE(window.close());
        EXPECT_EQ(watcher.Seen, 1);
        EXPECT_EQ(watcher.Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_TRUE(window.isVisible());
    }
    DialogWatcher watcher;
    watcher.BeforeAnswer = [] {
        // The cast relies on the question being the active modal widget at this moment; the click
        // on Discard lets close() go through.
        static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Discard)->click();
    };
    EXPECT_TRUE(window.close());
}

TEST_F(Designer, ExportsReadBackInEachFormat)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // ExportTo is given nothing but a path, so the suffix decides the format. Each result is read
    // back by something other than the window that wrote it.
    ASSERT_TRUE(window.ExportTo(dir.File("disc.pdf")));
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595 x 842.
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "595 x 842 pts (A4)");
    ASSERT_TRUE(window.ExportTo(dir.File("disc.svg")));
    EXPECT_TRUE(ReadAll(dir.File("disc.svg")).contains("inkscape:label=\"Cut\""));
    ASSERT_TRUE(window.ExportTo(dir.File("disc.png")));
    // 180 / 25.4 x 300 = 2125.98, rounded to 2126 pixels a side.
    EXPECT_EQ(QImage(dir.File("disc.png")).size(), QSize(2126, 2126)) << "180 mm at 300 dpi";
    ASSERT_TRUE(window.ExportViewTo(dir.File("view.gif")));
    // One picture for each of the 12 frames.
    EXPECT_EQ(QImageReader(dir.File("view.gif")).imageCount(), 12);
}

// Said where it is seen: in the status bar for a while, and under the view until the next.
TEST_F(Designer, SavesAndExportsAreToldUnderTheView)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    const struct {
        std::function<bool()> write;
        QString told;
    } cases[] = {
        {[&] { return window.SaveTo(dir.File("ball.tessaline")); }, "Saved ball.tessaline"},
        {[&] { return window.ExportTo(dir.File("ball.pdf")); }, "Exported ball.pdf"},
        {[&] { return window.ExportViewTo(dir.File("ball-view.gif")); }, "Exported the view as ball-view.gif"},
        {[&] { return window.ExportCameraFilmTo(dir.File("ball-camera.gif")); },
         "Exported the camera film as ball-camera.gif"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.write()) << c.told.toStdString();
        EXPECT_EQ(window.statusBar()->currentMessage(), c.told);
        EXPECT_EQ(window.Notice(), c.told);
        // Runs the event loop briefly, so that the label is laid out before its visibility is
        // checked.
        QTest::qWait(1);
        auto* line = window.findChild<QLabel*>(QStringLiteral("notice"));
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->isVisible()) << c.told.toStdString();
        EXPECT_EQ(line->text(), c.told);
    }
    // A write that fails tells nothing of the kind: the last message stays.
    {
        DialogWatcher watcher;
        EXPECT_FALSE(window.ExportTo(dir.File("no/such/folder/ball.pdf")));
        EXPECT_EQ(watcher.Seen, 1);
    }
    // The failure is told in its dialog; the notice still speaks of the last write that worked.
    EXPECT_EQ(window.Notice(), "Exported the camera film as ball-camera.gif");
}

TEST_F(Designer, FilesThatCannotBeReadOrWrittenAreNamedAndChangeNothing)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    Type(window.Settings()->Diameter, "160");
    ASSERT_TRUE(window.SaveTo(dir.File("current.tessaline"))); // opening asks nothing then
    WriteAll(dir.File("bad.tessaline"), "not a design");
    {
        DialogWatcher watcher;
        EXPECT_FALSE(window.OpenPaths({dir.File("bad.tessaline")}));
        // A design file is a zip archive, so plain text fails at the first step. The message gives
        // the full path and the reason.
        EXPECT_EQ(watcher.Text, dir.File("bad.tessaline") + ": not a Tessaline design file (Not a zip archive).");
    }
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 160) << "the design is untouched";

    // An existing file under the target name shows whether a failed save damages what was there.
    WriteAll(dir.File("kept.tessaline"), "the old file");
    // Without write permission on the folder no file can be created in it. Read and execute stay,
    // so the files in it can still be reached and compared afterwards.
    QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        AsNobody nobody;
        DialogWatcher watcher;
        EXPECT_FALSE(window.SaveTo(dir.File("kept.tessaline")));
        EXPECT_EQ(watcher.Text, "Cannot create file \"" + dir.File("kept.tessaline") + "\". Permission denied.");
    }
    EXPECT_EQ(ReadAll(dir.File("kept.tessaline")), "the old file");
    // A failed save under another name must not take over that name, or the next plain save would
    // go to the wrong file.
    EXPECT_EQ(window.windowFilePath(), dir.File("current.tessaline")) << "still the design it was";
    Type(window.Settings()->Diameter, "170");
    {
        AsNobody nobody;
        DialogWatcher watcher;
        EXPECT_FALSE(window.SaveTo(dir.File("current.tessaline")));
    }
    // If the failed save cleared the modified mark, the 170 mm could be lost on closing without a
    // question.
    EXPECT_TRUE(window.isWindowModified()) << "still unsaved, still open";
}

TEST_F(Designer, DroppedFilesAreOpened)
{
    // The events only carry a pointer to this data. The test owns it and deletes it last, after
    // the drop has been handled.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(dir.File("ball.gif"))});
    // As a drag arrives: it enters, and the window that took it gets the drop.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // Gives the event loop time, in case the opening goes on after the drop event has returned.
    QTest::qWait(50);
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    delete data;
}

TEST_F(Designer, ADroppedVideoOpensAsAnAnimationWithTheCountThatFits)
{
    WriteMovingBox(dir.File("box.mp4")); // 50 frames in 2 s
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(dir.File("box.mp4"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // Looks every 50 ms, for 10 s at most. Running out of time is no failure in itself; the frame
    // count below then fails, as the design is still empty.
    for (int waited = 0; waited < 10000 && window.Document()->IsEmpty(); waited += 50)
        QTest::qWait(50);
    const int frames = window.Document()->Design().FrameCount();
    // The expected count comes from the same rule the program has, for a default disc and 50
    // frames, and not from a fixed number here.
    EXPECT_EQ(frames, AutomaticFrameCount(DiscSettings{}, 50));
    EXPECT_EQ(window.Notice(), QString("50 frames, kept %1 evenly").arg(frames));
    // The range counts the video's own 50 frames, not the fewer ones kept on the disc.
    EXPECT_EQ(window.FrameRange()->Last->value(), 50);
    delete data;
}

TEST_F(Designer, ALongAnimationGetsTheCountThatFitsAndTheStatusBarSaysSo)
{
    WriteGif(dir.File("long.gif"), BouncingBall(133));
    ASSERT_TRUE(window.OpenPaths({dir.File("long.gif")}));
    const int frames = window.Document()->Design().FrameCount();
    EXPECT_EQ(frames, AutomaticFrameCount(DiscSettings{}, 133));
    // Makes sure that frames really were left out; if all 133 fitted, the message checked below
    // would have no meaning.
    EXPECT_LT(frames, 133);
    // The automatic count must give a disc that can be made.
    EXPECT_EQ(window.Document()->Problem(), "");
    EXPECT_EQ(window.statusBar()->currentMessage(), QString("133 frames, kept %1 evenly").arg(frames));
    EXPECT_EQ(window.Notice(), QString("133 frames, kept %1 evenly").arg(frames)) << "under the view, to stay";
    QTest::qWait(1);
    bool shown = false;
    // Searches all labels, so the test doesn't depend on where the notice stands, only on its
    // being visible somewhere.
    for (QLabel* label : window.findChildren<QLabel*>())
        shown |= label->isVisible() && label->text() == window.Notice();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.FrameRange()->First->value(), 1);
    EXPECT_EQ(window.FrameRange()->Last->value(), 133);
}

TEST_F(Designer, ADesignThatCannotBeMadeShowsWhyAndIsNeitherWrittenNorPrinted)
{
    DiscDesign tooMany;
    tooMany.frames = BouncingBall(133); // every frame at the default size: the slits overlap
    const QString problem = DiscProblem(tooMany.settings, 133);
    ASSERT_NE(problem, "");
    // Reset puts the design in directly. Opening a GIF of 133 frames would thin them to a count
    // that fits, and the problem would never arise.
    window.Document()->Reset(tooMany, QString(), {dir.File("long.gif")});
    const QString reason = "This disc cannot be made: " + problem;
    bool shownInTheView = false;
    for (QLabel* label : window.findChildren<QLabel*>())
        shownInTheView |= label->isVisible() && label->text() == reason;
    EXPECT_TRUE(shownInTheView);
    // Each way out of the program has to refuse by itself. The two print actions return nothing,
    // so their functions return false and the dialog below is the real check.
    const std::function<bool()> writers[] = {
        [&] { return window.SaveTo(dir.File("long.tessaline")); },
        [&] { return window.ExportTo(dir.File("long.pdf")); },
        [&] { return window.ExportTo(dir.File("long.png")); },
        [&] { return window.ExportViewTo(dir.File("long-view.gif")); },
        [&] { ActionNamed(window, "Print…")->trigger(); return false; },
        [&] { ActionNamed(window, "Print Preview…")->trigger(); return false; },
    };
    for (const auto& write : writers) {
        // A new watcher for each writer, so that Seen counts the dialogs of this one alone.
        DialogWatcher watcher;
        EXPECT_FALSE(write());
        EXPECT_EQ(watcher.Seen, 1);
        EXPECT_EQ(watcher.Text, reason);
    }
    // Only the GIF from SetUp is left, so no writer has produced even a partial or temporary file.
    EXPECT_EQ(dir.Entries(), QStringList{"ball.gif"}) << "nothing written";
}

TEST_F(Designer, SaveAsAsksBeforeReplacingTheFileItWillReallyWrite)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    WriteAll(dir.File("name.tessaline"), "the old file");
    {
        // No file called plain "name" exists, so the question can only come from code that has
        // added the suffix first and then looked for name.tessaline.
        FileDialogDriver files("name"); // typed without its suffix
        DialogWatcher question(Qt::Key_Escape); // No
        ActionNamed(window, "Save As…")->trigger();
        EXPECT_EQ(question.Seen, 1);
        EXPECT_TRUE(question.Text.contains("name.tessaline already exists")) << question.Text.toStdString();
    }
    EXPECT_EQ(ReadAll(dir.File("name.tessaline")), "the old file");
    // Answering No cancels the whole save: the old file stays and the design is still unsaved.
    EXPECT_TRUE(window.isWindowModified());
    {
        FileDialogDriver files("name");
        DialogWatcher question;
        question.BeforeAnswer = [] {
            static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Yes)->click();
        };
        ActionNamed(window, "Save As…")->trigger();
        EXPECT_EQ(question.Seen, 1);
    }
    EXPECT_EQ(window.windowFilePath(), dir.File("name.tessaline"));
    // Decoding the file proves that the old text was replaced by a complete design and not just
    // touched.
    EXPECT_EQ(DecodeDiscFile(ReadAll(dir.File("name.tessaline")), "name").FrameCount(), 12);
    // The name as typed must not appear as a second file beside the real one.
    EXPECT_FALSE(QFile::exists(dir.File("name")));
}

// A typed name with a foreign suffix keeps it and gets the right one added: "ball.gif" becomes
// "ball.gif.tessaline" or "ball.gif.pdf". The picture of that name is therefore never the target.
TEST_F(Designer, NoPictureIsReplacedByASaveOfAnotherKind)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // The bytes are kept to show that the picture is unchanged after all the saves.
    const QByteArray gif = ReadAll(dir.File("ball.gif"));
    struct Case {
        const char* action;
        QString typed, written;
    };
    const Case cases[] = {
        {"Save As…", "ball.gif", "ball.gif.tessaline"},
        {"Export Disc…", "ball.gif", "ball.gif.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        FileDialogDriver files(c.typed);
        DialogWatcher question; // there is none: the file written is new
        ActionNamed(window, c.action)->trigger();
        EXPECT_EQ(files.Seen, 1);
        EXPECT_EQ(question.Seen, 0) << question.Text.toStdString();
        EXPECT_TRUE(QFile::exists(dir.File(c.written)));
    }
    EXPECT_EQ(ReadAll(dir.File("ball.gif")), gif);
    // The export that came after the save must not change which file the design belongs to.
    EXPECT_EQ(window.windowFilePath(), dir.File("ball.gif.tessaline"));
    EXPECT_EQ(DecodeDiscFile(ReadAll(dir.File("ball.gif.tessaline")), "ball").FrameCount(), 12);
    {
        // The same typed name now leads to an existing file, so this time the question must come,
        // and it must name the file with the added suffix.
        FileDialogDriver files("ball.gif"); // again: now the design's name is taken
        DialogWatcher question(Qt::Key_Escape);
        ActionNamed(window, "Save As…")->trigger();
        EXPECT_EQ(question.Seen, 1);
        EXPECT_TRUE(question.Text.contains("ball.gif.tessaline already exists")) << question.Text.toStdString();
    }
    EXPECT_EQ(ReadAll(dir.File("ball.gif")), gif);
}

TEST_F(Designer, SaveAndExportsOpenBesideTheAnimationWithItsName)
{
    // A folder of its own tells "beside the animation" apart from the test's main directory, where
    // SetUp wrote another ball.gif.
    QDir(dir.Path()).mkdir("anim");
    WriteGif(dir.File("anim/ball.gif"), BouncingBall(12));
    ASSERT_TRUE(window.OpenPaths({dir.File("anim/ball.gif")}));
    struct Case {
        const char* action;
        QString suggested;
    };
    const Case cases[] = {
        {"Save As…", "ball.tessaline"},
        {"Export Disc…", "ball.pdf"},
        {"Export View as GIF…", "ball-view.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        FileDialogDriver files; // takes the suggestion
        ActionNamed(window, c.action)->trigger();
        EXPECT_EQ(files.Seen, 1);
        EXPECT_EQ(files.Folder, dir.File("anim"));
        EXPECT_EQ(files.Suggested, c.suggested);
        EXPECT_TRUE(QFile::exists(dir.File("anim/" + c.suggested)));
    }
    // Only Save As gives the design its path; the two exports after it leave that path alone.
    EXPECT_EQ(window.windowFilePath(), dir.File("anim/ball.tessaline"));
}

TEST_F(Designer, PrintPreviewCarriesTheDesignsName)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    // Filled while the dialog is open and checked after it has gone, since the dialog and its
    // printer can't be asked then.
    QString document, title;
    ModalDriver preview([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(modal);
        if (!dialog)
            return false;
        document = dialog->printer()->docName();
        title = dialog->windowTitle();
        dialog->reject();
        return true;
    });
    ActionNamed(window, "Print Preview…")->trigger();
    EXPECT_EQ(preview.Seen, 1);
    EXPECT_EQ(document, "ball");
    EXPECT_TRUE(title.contains("ball")) << title.toStdString();
}

TEST_F(Designer, NumberedPicturesGoRoundInNaturalOrderFromAFolderOrPickedTogether)
{
    QDir(dir.Path()).mkdir("frames");
    const QList<QImage> ball = BouncingBall(12);
    QStringList textOrder;
    for (int i = 0; i < 12; ++i)
        ball[i].save(dir.File(QString("frames/f%1.png").arg(i + 1)));
    for (const QString& name : QDir(dir.File("frames")).entryList(QDir::Files, QDir::Name))
        textOrder << dir.File("frames/" + name); // f1, f10, f11, f12, f2, ...
    QList<int> natural;
    for (int i = 0; i < 12; ++i)
        natural << i;

    // The files are handed over in text order, which would put f10 before f2. Several pictures
    // opened together make one animation, and the window has to sort them itself.
    ASSERT_TRUE(window.OpenPaths(textOrder));
    EXPECT_EQ(FrameNumbers(), natural);
    ASSERT_TRUE(window.SaveTo(dir.File("picked.tessaline"))); // opening asks nothing then
    QAction* openFolder = ActionNamed(window, "Open Folder…");
    EXPECT_EQ(openFolder->shortcut(), QKeySequence("Ctrl+Shift+O"));
    {
        FileDialogDriver files(dir.File("frames"));
        openFolder->trigger();
        EXPECT_EQ(files.Seen, 1);
    }
    // The design already had this order from the first opening, so only the sources checked next
    // prove that the folder was really opened.
    EXPECT_EQ(FrameNumbers(), natural);
    EXPECT_EQ(window.Document()->Sources(), QStringList{dir.File("frames")});
}

TEST_F(Designer, TheRangeKeepsPartOfALongAnimationAndUndoWidensItAgain)
{
    WriteGif(dir.File("long.gif"), BouncingBall(60));
    ASSERT_TRUE(window.OpenPaths({dir.File("long.gif")}));
    // The count kept from all 60 frames, to compare with after the undos.
    const int all = window.Document()->Design().FrameCount();
    Type(window.FrameRange()->First, "11");
    Type(window.FrameRange()->Last, "30");
    // Both ends belong to the range: 30 - 11 + 1 = 20.
    EXPECT_EQ(window.Document()->Design().sequence.Count(), 20);
    // Of the 20 frames 11 to 30 (counted from 1), a 180 mm disc shows 19 evenly: its pictures stay 15 mm across.
    QList<int> kept;
    // Counted from 0, the part is 10 to 29. Keeping 19 of 20 takes 10 + i x 20 / 19 rounded down,
    // which for i = 0 to 18 gives 10 to 28; the last frame drops out.
    for (int i = 10; i < 29; ++i)
        kept << i;
    EXPECT_EQ(FrameNumbers(), kept) << "frames 11 to 30, counted from 1";
    EXPECT_EQ(window.Document()->UndoStack()->undoText(), "Frames 11 to 30");

    Type(window.FrameRange()->First, "31"); // after the last
    EXPECT_EQ(window.FrameRange()->Problem->text(), "Choose frames from 1 to 60, the first no later than the last.");
    // The refused 31 is taken back, so the box again shows the start that the design has.
    EXPECT_EQ(window.FrameRange()->First->value(), 11);

    // This undo takes back the change of the last frame, which shows that the refused entry left
    // no step. The range is then 11 to 60, so 50 frames.
    window.Document()->UndoStack()->undo();
    EXPECT_EQ(window.FrameRange()->Last->value(), 60);
    EXPECT_EQ(window.Document()->Design().sequence.Count(), 50);
    window.Document()->UndoStack()->undo();
    EXPECT_EQ(window.FrameRange()->First->value(), 1);
    EXPECT_EQ(window.Document()->Design().sequence.Count(), 60);
    EXPECT_EQ(window.Document()->Design().FrameCount(), all);
    window.Document()->UndoStack()->redo();
    // Each end was a step of its own, so two redos are needed to get back to 11 to 30.
    window.Document()->UndoStack()->redo();
    EXPECT_EQ(FrameNumbers(), kept);
}

// A long animation keeps 360 of its frames; the range still counts the
// animation's own frames, as --range does, and shows the frame at each end.
TEST_F(Designer, TheRangeCountsTheAnimationsOwnFramesAsTheCommandLineDoes)
{
    WriteGif(dir.File("long.gif"), BouncingBall(1200));
    ASSERT_TRUE(window.OpenPaths({dir.File("long.gif")}));
    // 1200 / 360 = 3 1/3, so kept frame k is the animation's frame k x 10 / 3 rounded down: 0, 3,
    // 6, 10, 13 and so on.
    ASSERT_EQ(window.Document()->Design().sequence.Count(), 360);
    EXPECT_EQ(window.FrameRange()->Last->value(), 1200);
    EXPECT_EQ(window.FrameRange()->Last->maximum(), 1200);
    struct Case {
        int first, last;
        QList<int> frames; // the animation's frames (0-based) the part keeps
        QString firstTip, lastTip; // the frames shown beside the ends, counted from 1
    };
    // Kept: the animation's frames 1, 4, 7, 11, 14, ... (1 in 3 1/3); FrameNumberIn counts from 0.
    const Case cases[] = {
        {100, 110, {100, 103, 106}, "Frame 101, the kept frame nearest 100", "Frame 107, the kept frame nearest 110"},
        {401, 401, {400}, "Frame 401", "Frame 401"},
        {102, 103, {100}, "Frame 101, the kept frame nearest 102", "Frame 101, the kept frame nearest 103"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Type(window.FrameRange()->First, QString::number(c.first));
        Type(window.FrameRange()->Last, QString::number(c.last));
        EXPECT_EQ(window.FrameRange()->First->value(), c.first);
        EXPECT_EQ(window.FrameRange()->Last->value(), c.last);
        EXPECT_EQ(window.Document()->UndoStack()->undoText(), QString("Frames %1 to %2").arg(c.first).arg(c.last));
        QList<int> frames;
        for (const QImage& frame : window.Document()->Design().frames)
            frames << FrameNumberIn(frame);
        EXPECT_EQ(frames, c.frames);
        ASSERT_FALSE(window.FrameRange()->FirstPicture->pixmap().isNull()) << "the first frame shown beside it";
        ASSERT_FALSE(window.FrameRange()->LastPicture->pixmap().isNull());
        EXPECT_EQ(window.FrameRange()->FirstPicture->toolTip(), c.firstTip);
        EXPECT_EQ(window.FrameRange()->LastPicture->toolTip(), c.lastTip);
        // First goes back before the next case and Last after it. If Last stayed at 110, typing
        // 401 as the next start would be refused as later than the end.
        Type(window.FrameRange()->First, "1"); // the next case narrows from the whole
        Type(window.FrameRange()->Last, "1200");
    }
}

TEST_F(Designer, ACancelledOpenLeavesTheDesignAsItWas)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    ASSERT_TRUE(window.SaveTo(dir.File("current.tessaline")));
    const QString fifo = dir.File("slow.tessaline");
    // Opening a named pipe for reading blocks until someone opens it for writing, which makes a
    // file that loads for as long as the test wants.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QString label;
    ModalDriver cancel([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        if (!progress)
            return false;
        label = progress->labelText();
        // Presses the button in the progress dialog; OpenPaths returns only after that.
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        return true;
    });
    EXPECT_FALSE(window.OpenPaths({fifo})) << "the file never comes: only Cancel ends the wait";
    EXPECT_EQ(cancel.Seen, 1);
    EXPECT_EQ(label, "Opening slow.tessaline…");
    EXPECT_EQ(window.windowFilePath(), dir.File("current.tessaline"));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_FALSE(window.isWindowModified());
    // Opening the pipe for writing releases the blocked reader, and closing it at once gives that
    // reader an end of file with no data.
    const int writer = ::open(fifo.toLocal8Bit().constData(), O_WRONLY); // lets the cancelled read end
    ::close(writer);
    WaitForBackgroundWork();
    // After the work itself has ended, the event loop gets time to deliver a result that may still
    // be queued for the window.
    QTest::qWait(20);
    EXPECT_EQ(window.windowFilePath(), dir.File("current.tessaline")) << "its late end changes nothing";
}

TEST_F(Designer, TurnsASecondIsOneValueInTheWholeWindow)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    QStringList places;
    // The mnemonic's & may stand anywhere in the text, so it is removed from a copy before
    // comparing. A buddy marks a label that belongs to an input, so plain text about turns doesn't
    // count.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text().remove('&').startsWith("Turns a second") && label->buddy())
            places << label->parentWidget()->metaObject()->className();
    // Exactly one entry: a second input for the same value, even inside the helper, would make the
    // list longer.
    EXPECT_EQ(places, QStringList{"TimingHelper"});
}

// The window hides as it is destroyed, and the field holding the focus then
// commits what was typed in it: that change must reach no half-destroyed window
// (it did, and the test program died by a segmentation fault).
TEST(DesignerGoing, AValueStillBeingTypedWhenTheWindowGoesReachesNoHalfDestroyedWindow)
{
    // There is no fixture here, because the window has to be destroyed in the middle of the test
    // and not after it.
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    for (const QString& field : {QStringLiteral("Frames"), QStringLiteral("Ring's frames"), QStringLiteral("Diameter")}) {
        SCOPED_TRACE(field.toStdString());
        auto window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->OpenPaths({dir.File("ball.gif")}));
        auto* box = qobject_cast<QAbstractSpinBox*>(ControlNamed(window.get(), field));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        // Typed without Enter, so the value is still pending and the field has the focus when the
        // window goes.
        QTest::keyClicks(box, QStringLiteral("9"));
        // If the value had already been committed, the destruction would have nothing left to
        // commit and the test would prove nothing.
        ASSERT_EQ(window->Document()->UndoStack()->count(), 0) << "the value was taken before the window went";
        window->Document()->MarkSaved();
        // The destruction itself is the check: the test passes when the program survives it for
        // each of the three fields.
        window.reset();
    }
}
