// The Disc Designer's window driven as a person would: open, change settings
// with the keyboard, undo and redo, save and reopen, export, and every error.
#include "designer/DesignDocument.h"
#include "designer/DiscView.h"
#include "designer/MainWindow.h"
#include "designer/SettingsPanel.h"
#include "designer/SlitViewer.h"
#include "designer/TimingHelper.h"
#include "disc/DiscFile.h"
#include "tests/support/Animations.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Designer : testing::Test {
    CurrentTempDir dir;
    MainWindow window;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true); // recent files stay out of the user's settings
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { window.Document()->MarkSaved(); }

    const DiscSettings& Settings() { return window.Document()->Design().settings; }

    // Types a value into a spin box and confirms it with Enter, as a person would.
    void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace

TEST_F(Designer, AnEmptyDesignSaysWhatToDropAndAnAnimationFillsTheDisc)
{
    EXPECT_TRUE(window.Document()->IsEmpty());
    EXPECT_TRUE(window.Disc()->Picture().isNull());
    EXPECT_FALSE(window.Settings()->isEnabled());
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    EXPECT_FALSE(window.Disc()->Picture().isNull());
    EXPECT_TRUE(window.Settings()->isEnabled());
    EXPECT_EQ(window.Settings()->Frames->value(), 12);
    EXPECT_EQ(window.windowFilePath(), "Untitled");
    EXPECT_TRUE(window.isWindowModified()) << "not saved anywhere yet";
    EXPECT_EQ(window.Viewer()->Description(), "18 pictures a second; the figure moves in place");
}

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
    EXPECT_FALSE(window.Settings()->Mirror->isChecked()) << "the panel follows the design";
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 180);
    EXPECT_DOUBLE_EQ(window.Settings()->Diameter->value(), 180);
    QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 150);
}

TEST_F(Designer, AValueTheDiscCannotTakeIsRefusedWithTheReason)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    const int steps = window.Document()->UndoStack()->count();
    Type(window.Settings()->Hole, "150");
    EXPECT_DOUBLE_EQ(Settings().holeMm, 7) << "nothing applied";
    EXPECT_EQ(window.Document()->UndoStack()->count(), steps);
    EXPECT_EQ(window.Settings()->Problem->text(),
              "A hole of 150.0 mm is bigger than the picture band allows: at most 106.2 mm with slits of 22.5 mm.");
    Type(window.Settings()->Hole, "5");
    EXPECT_DOUBLE_EQ(Settings().holeMm, 5);
    EXPECT_EQ(window.Settings()->Problem->text(), "");
}

TEST_F(Designer, TheSlitChoiceWalksTheFigureAndTheTimingHelperWorksOutSlits)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    QComboBox* motion = window.Settings()->SlitMotion;
    motion->setFocus();
    QTest::keyClick(motion, Qt::Key_Down); // "walks forward"
    EXPECT_EQ(SlitCount(Settings(), 12), 13);
    EXPECT_EQ(window.Settings()->Slits->value(), 13);
    EXPECT_EQ(window.Viewer()->Description(), "19.5 pictures a second; the figure walks forward round the disc in 8.0 s");

    TimingHelper* timing = window.Timing();
    timing->Speeds->setCurrentIndex(2); // 45 rpm
    emit timing->Speeds->activated(2);
    timing->Cameras->setCurrentIndex(3); // 30 fps
    emit timing->Cameras->activated(3);
    EXPECT_DOUBLE_EQ(timing->Slits->value(), 40) << "60 x 30 / 45";
    QTest::mouseClick(timing->UseSlits, Qt::LeftButton);
    EXPECT_EQ(SlitCount(Settings(), 12), 40);
}

TEST_F(Designer, TheViewerPlaysWhileShownAndStopsWhenHidden)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_TRUE(window.Viewer()->IsPlaying());
    const int first = window.Viewer()->CurrentGlimpse();
    QTest::qWait(200); // at 18 glimpses a second, several pass
    EXPECT_NE(window.Viewer()->CurrentGlimpse(), first);
    window.Viewer()->hide();
    EXPECT_FALSE(window.Viewer()->IsPlaying());
}

TEST_F(Designer, SavedDesignsReopenTheSameAndTheTitleFollows)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    Type(window.Settings()->Slits, "11");
    ASSERT_TRUE(window.SaveTo(dir.File("walk.tessaline")));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(window.windowFilePath(), dir.File("walk.tessaline"));
    EXPECT_EQ(window.RecentFiles().value(0), dir.File("walk.tessaline"));

    MainWindow again;
    ASSERT_TRUE(again.OpenPaths({dir.File("walk.tessaline")}));
    EXPECT_TRUE(again.Document()->Design().settings == Settings());
    EXPECT_EQ(again.Document()->Design().FrameCount(), 12);
    EXPECT_FALSE(again.isWindowModified());
    Type(window.Settings()->Diameter, "170");
    EXPECT_TRUE(window.isWindowModified());
}

TEST_F(Designer, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    {
        DialogWatcher watcher(Qt::Key_Escape);
        EXPECT_FALSE(window.close());
        EXPECT_EQ(watcher.Seen, 1);
        EXPECT_EQ(watcher.Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_TRUE(window.isVisible());
    }
    DialogWatcher watcher;
    watcher.BeforeAnswer = [] {
        static_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Discard)->click();
    };
    EXPECT_TRUE(window.close());
}

TEST_F(Designer, ExportsReadBackInEachFormat)
{
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    ASSERT_TRUE(window.ExportTo(dir.File("disc.pdf")));
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "595 x 842 pts (A4)");
    ASSERT_TRUE(window.ExportTo(dir.File("disc.svg")));
    EXPECT_TRUE(ReadAll(dir.File("disc.svg")).contains("inkscape:label=\"Cut\""));
    ASSERT_TRUE(window.ExportTo(dir.File("disc.png")));
    EXPECT_EQ(QImage(dir.File("disc.png")).size(), QSize(2126, 2126)) << "180 mm at 300 dpi";
    ASSERT_TRUE(window.ExportViewTo(dir.File("view.gif")));
    EXPECT_EQ(QImageReader(dir.File("view.gif")).imageCount(), 12);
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
        EXPECT_EQ(watcher.Text, dir.File("bad.tessaline") + ": not a Tessaline design file (Not a zip archive).");
    }
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 160) << "the design is untouched";

    WriteAll(dir.File("kept.tessaline"), "the old file");
    QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        AsNobody nobody;
        DialogWatcher watcher;
        EXPECT_FALSE(window.SaveTo(dir.File("kept.tessaline")));
        EXPECT_EQ(watcher.Text, "Cannot create file \"" + dir.File("kept.tessaline") + "\". Permission denied.");
    }
    EXPECT_EQ(ReadAll(dir.File("kept.tessaline")), "the old file");
    EXPECT_EQ(window.windowFilePath(), dir.File("current.tessaline")) << "still the design it was";
    Type(window.Settings()->Diameter, "170");
    {
        AsNobody nobody;
        DialogWatcher watcher;
        EXPECT_FALSE(window.SaveTo(dir.File("current.tessaline")));
    }
    EXPECT_TRUE(window.isWindowModified()) << "still unsaved, still open";
}

TEST_F(Designer, DroppedFilesAreOpened)
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(dir.File("ball.gif"))});
    // As a drag arrives: it enters, and the window that took it gets the drop.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QTest::qWait(50);
    EXPECT_EQ(window.Document()->Design().FrameCount(), 12);
    delete data;
}
