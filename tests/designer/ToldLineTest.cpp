// What the window says under the view and in the status bar follows the design
// as it is now, on a real window: a new count, a setting, a crop, a save, undo
// and redo each leave no word of a design that is gone, and bring back the words
// of the step they return to.
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/trim/TrimBar.h"
#include "designer/trim/TrimHandle.h"
#include "designer/trim/TrimStrip.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Told : testing::Test {
    CurrentTempDir dir;
    MainWindow window;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        window.Document()->MarkSaved();
        WaitForBackgroundWork();
    }
    QString Status() { return window.statusBar()->currentMessage(); }
    QUndoStack* Undo() { return window.Document()->UndoStack(); }
};

} // namespace

TEST_F(Told, ANewCountOrSettingLeavesNoWordOfTheFramesBeforeAndUndoBringsItBack)
{
    WriteGif(dir.File("ball.gif"), BouncingBall(15));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    ASSERT_EQ(window.Notice(), "15 frames");
    ASSERT_EQ(Status(), "15 frames");
    window.Settings()->Frames->setValue(12);
    EXPECT_EQ(window.Notice(), "") << "the disc has 12 frames now";
    EXPECT_EQ(Status(), "");
    Undo()->undo();
    EXPECT_EQ(window.Notice(), "15 frames") << "the design is as opened again";
    Undo()->redo();
    EXPECT_EQ(window.Notice(), "");
    Undo()->undo();
    window.Settings()->Diameter->setValue(150); // a change after the undo drops the 12 frames' step
    EXPECT_EQ(window.Notice(), "");
    Undo()->undo();
    EXPECT_EQ(window.Notice(), "15 frames");
}

TEST_F(Told, ASaveIsToldUnderTheViewUntilTheNextChange)
{
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    ASSERT_TRUE(window.SaveTo(dir.File("ball.tessaline")));
    EXPECT_EQ(window.Notice(), "Saved ball.tessaline");
    QTest::qWait(50); // the window runs on: the words stay
    EXPECT_EQ(window.Notice(), "Saved ball.tessaline");
    EXPECT_TRUE(window.findChild<QWidget*>("notice")->isVisible());
    window.Settings()->Diameter->setValue(150);
    EXPECT_EQ(window.Notice(), "") << "the design is no longer the one saved";
    EXPECT_FALSE(window.findChild<QWidget*>("notice")->isVisible());
    EXPECT_EQ(Status(), "");
    Undo()->undo();
    EXPECT_EQ(window.Notice(), "Saved ball.tessaline") << "it is again";
    WriteGif(dir.File("other.gif"), BouncingBall(9));
    ASSERT_TRUE(window.OpenPaths({dir.File("other.gif")}));
    Undo()->undo(); // nothing to undo in a new design: nothing of the old one comes back
    EXPECT_EQ(window.Notice(), "9 frames");
}

TEST_F(Told, ANewCropSaysItsOwnAndFindLoopLeavesApplyTrimOff)
{
    WriteSwingingBox(dir.File("swing.mp4"), 0.8, 2.4); // 60 frames, 20 to a swing
    ASSERT_TRUE(window.OpenPaths({dir.File("swing.mp4")}));
    TrimBar* bar = window.Trim();
    EXPECT_FALSE(bar->Apply->isEnabled());
    bar->Strip->Start->setValue(5);
    EXPECT_TRUE(bar->Apply->isEnabled()) << "a handle moved";
    QTest::mouseClick(bar->FindLoop, Qt::LeftButton);
    ASSERT_TRUE(window.Notice().startsWith("Found a loop")) << window.Notice().toStdString();
    EXPECT_FALSE(bar->Apply->isEnabled()) << "the handles stand where the loop was found within";
    bar->Crop->activated(1); // the centre square
    EXPECT_TRUE(window.Notice().startsWith("Cropped to ")) << window.Notice().toStdString();
    EXPECT_FALSE(window.Notice().contains("Found")) << window.Notice().toStdString();
    EXPECT_TRUE(window.Document()->Cut().loop) << "the loop is kept, not searched again";
    Undo()->undo();
    EXPECT_TRUE(window.Notice().startsWith("Found a loop")) << window.Notice().toStdString();
    EXPECT_FALSE(bar->Apply->isEnabled());
}
