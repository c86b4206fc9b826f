// The timing helper: it follows the design, shows whole slits with the exact
// figure in words, and puts its slits and turns a second on the disc as one step.
#include "designer/DesignDocument.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/TimingHelper.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"
#include "tests/support/Animations.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Timing : testing::Test {
    DesignDocument document;
    TimingHelper helper{&document};

    void SetUp() override
    {
        helper.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&helper));
    }
    void Open() { document.Reset(DiscDesign{{}, BouncingBall(12), {}}, QString()); }
    const DiscSettings& Settings() const { return document.Design().settings; }

    // Picks a preset with the keyboard, as a person does.
    static void Pick(QComboBox* box, int index)
    {
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
    }
};

} // namespace

TEST_F(Timing, UseAppliesTheSlitsAndTheTurnsASecondAsOneStep)
{
    Open();
    Pick(helper.Speeds, 1);  // 33 1/3 rpm
    Pick(helper.Cameras, 3); // 30 fps
    EXPECT_EQ(helper.Slits->value(), 54) << "60 x 30 / 33 1/3";
    EXPECT_EQ(helper.SlitsExactly->text(), "exactly 54.00");
    EXPECT_DOUBLE_EQ(Settings().turnsPerSecond, 1.5) << "nothing applied before Use";
    QTest::mouseClick(helper.UseSlits, Qt::LeftButton);
    EXPECT_EQ(SlitCount(Settings(), 12), 54);
    EXPECT_EQ(Settings().turnsPerSecond, 100.0 / 3 / 60);
    EXPECT_EQ(document.UndoStack()->count(), 1);
    EXPECT_EQ(helper.Speeds->currentText(), "33⅓ rpm") << "the design's turns are the preset's";
    EXPECT_EQ(helper.Cameras->currentText(), "30 fps");
    EXPECT_EQ(helper.Slits->value(), 54) << "no snapping back";
    document.UndoStack()->undo();
    EXPECT_EQ(SlitCount(Settings(), 12), 12);
    EXPECT_EQ(Settings().turnsPerSecond, 1.5);
    EXPECT_EQ(helper.Speeds->currentIndex(), 0) << "no stale preset";
    EXPECT_EQ(helper.Turns->text(), "1.5");
}

TEST_F(Timing, FollowsTheDesignAsItChanges)
{
    Open();
    Pick(helper.Speeds, 2); // 45 rpm, tried but not used
    DiscSettings walking = Settings();
    walking.slitCount = 13;
    ASSERT_EQ(document.ChangeSettings(walking, "Slits"), "");
    EXPECT_EQ(helper.Slits->value(), 13);
    EXPECT_EQ(helper.Turns->text(), "1.5");
    EXPECT_EQ(helper.Pictures->text(), "19.5");
    EXPECT_EQ(helper.Speeds->currentIndex(), 0);
    document.UndoStack()->undo();
    EXPECT_EQ(helper.Slits->value(), 12);
}

TEST_F(Timing, SlitsAreWholeWithTheExactFigureInWords)
{
    Open();
    EXPECT_EQ(helper.Slits->text(), "12");
    Pick(helper.Speeds, 3);  // 78 rpm
    Pick(helper.Cameras, 1); // 24 fps
    EXPECT_EQ(helper.Slits->text(), "18");
    EXPECT_EQ(helper.SlitsExactly->text(), "exactly 18.46");
}

TEST_F(Timing, WithoutADesignNothingCanBeUsed)
{
    EXPECT_FALSE(helper.UseSlits->isEnabled());
    Open();
    EXPECT_TRUE(helper.UseSlits->isEnabled());
}

TEST_F(Timing, SlitsTheDiscCannotTakeAreRefusedWithTheReason)
{
    Open();
    helper.Solve->setCurrentIndex(1); // work out pictures a second from the slits
    helper.Slits->setFocus();
    helper.Slits->selectAll();
    QTest::keyClicks(helper.Slits, "200");
    QTest::keyClick(helper.Slits, Qt::Key_Return);
    QTest::mouseClick(helper.UseSlits, Qt::LeftButton);
    EXPECT_EQ(helper.Problem->text(), DiscProblem([this] {
                  DiscSettings s = Settings();
                  s.slitCount = 200;
                  return s;
              }(), 12));
    EXPECT_FALSE(helper.Problem->text().isEmpty());
    EXPECT_EQ(document.UndoStack()->count(), 0);
}

// 12 frames of 80 ms: the loop takes 0.96 s; at 1.5 turns a second, 12 slits
// show it in 2/3 s, 1.44 times as fast.
TEST_F(Timing, TheAnimationsOwnSpeedComesFromItsFrameDelays)
{
    Open();
    EXPECT_EQ(helper.SpeedAgainst->text(), "") << "no timing: frames without delays";
    EXPECT_FALSE(helper.OwnSpeed->isEnabled());
    document.Reset(DiscDesign{{}, BouncingBall(12), {}}, QString(), {}, 12, QList<int>(12, 80));
    EXPECT_EQ(helper.SpeedAgainst->text(), "Plays at 1.4 x the animation's own speed.");
    ASSERT_TRUE(helper.OwnSpeed->isEnabled());
    QTest::mouseClick(helper.OwnSpeed, Qt::LeftButton);
    EXPECT_NEAR(helper.Turns->value(), 1 / 0.96, 1e-4);
    EXPECT_EQ(helper.Slits->value(), 12) << "the slits stay";
    EXPECT_EQ(helper.SpeedAgainst->text(), "Plays at the animation's own speed.");
    EXPECT_DOUBLE_EQ(Settings().turnsPerSecond, 1.5) << "nothing applied before Use";
    QTest::mouseClick(helper.UseSlits, Qt::LeftButton);
    EXPECT_NEAR(Settings().turnsPerSecond, 1 / 0.96, 1e-9);
    EXPECT_EQ(SlitCount(Settings(), 12), 12);
}

// A turntable disc has no slits: the helper shows its pictures a turn and
// what the camera makes of them, and tries slits from its picture count.
TEST_F(Timing, ATurntableDiscShowsItsOwnFigures)
{
    DiscDesign design{{}, BouncingBall(40), {}};
    design.settings.noSlits = true;
    design.settings.turntable.onTurntable = true;
    design.settings.turnsPerSecond = Rpm45 / 60;
    design.settings.turntable.cameraFps = 30;
    document.Reset(design, QString());
    EXPECT_TRUE(helper.TurntableFigures->isVisible());
    EXPECT_EQ(helper.TurntableFigures->text(),
              "No slits: 40 pictures a turn at 45 rpm, filmed at 30 fps. The figure moves on 1 picture a frame and "
              "stands in place. The figures below try slits instead.");
    EXPECT_EQ(helper.Slits->value(), 40) << "not 0";
    EXPECT_EQ(helper.Pictures->value(), 30);
    EXPECT_NE(helper.SlitsExactly->text(), "exactly 0.00");

    design.settings.turntable.cameraFps = 25; // 33 1/3 pictures a turn stand in place: 40 drift
    document.Reset(design, QString());
    EXPECT_EQ(helper.TurntableFigures->text(),
              "No slits: 40 pictures a turn at 45 rpm, filmed at 25 fps. The figure moves on 1 picture a frame and "
              "drifts 1.80 degrees a frame, round once every 8.0 s. The figures below try slits instead.");
    // The slits tried are put on the disc when used, not left off with only the speed taken.
    helper.Slits->setValue(40);
    QTest::mouseClick(helper.UseSlits, Qt::LeftButton);
    EXPECT_EQ(helper.Problem->text(), "");
    EXPECT_FALSE(Settings().noSlits);
    EXPECT_EQ(SlitCount(Settings(), 40), 40);
    EXPECT_FALSE(helper.TurntableFigures->isVisible());
    document.UndoStack()->undo();
    EXPECT_TRUE(Settings().noSlits);

    Open(); // slits again
    EXPECT_FALSE(helper.TurntableFigures->isVisible());
}
