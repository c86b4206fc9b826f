// The timing helper's turntable part: the picture count follows the speed and
// the rate, and "Make a turntable disc" sets the design as one undo step.
#include "designer/DesignDocument.h"
#include "designer/settings/TurntableSection.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"
#include "tests/support/Animations.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the section against a real document: speed, rate and shutter go into its fields, the
// picture count and any refusal are read from its labels, and a click on Apply changes the
// document. The count is the rate times 60 over the turns a minute, so the tests pick rates that
// come out whole, fall between two counts, or pass the largest a disc takes. Tests that apply call
// Open first, to have a 12-picture design to return to.
struct Turntable : testing::Test {
    // Declared before the section, which holds a pointer to it and so must be destroyed first.
    DesignDocument document;
    TurntableSection section{&document};

    void SetUp() override
    {
        section.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    }
    void Open()
    {
        DiscDesign design{{}, BouncingBall(12), {}};
        for (const QImage& frame : design.frames)
            design.sequence.Append(frame);
        // Resetting adds no undo step; the counts of 1 and 0 checked later depend on that.
        document.Reset(design, QString());
    }
};

} // namespace

TEST_F(Turntable, ThePictureCountFollowsTheSpeedAndTheRate)
{
    struct Case { int speed; double rate; int pictures; const char* says; };
    // At 30 frames a second, 1800 / 33 1/3 = 54 and 1800 / 45 = 40 exactly. At 24 and 78 rpm it is
    // 1440 / 78 = 18.46, rounded to 18: each frame the disc turns 0.05417 of a turn against a
    // spacing of 0.05556, and that lag adds up to one turn in 30 s.
    const Case cases[] = {
        {0, 30, 54, "54 pictures: the figure animates in place"},
        {1, 30, 40, "40 pictures: the figure animates in place"},
        {2, 24, 18, "18 pictures (exactly 18.46): the figure walks round once every 30.0 s"},
    };
    for (const Case& c : cases) {
        section.Speed->setCurrentIndex(c.speed);
        section.Rate->setValue(c.rate);
        EXPECT_EQ(section.PictureCount(), c.pictures);
        EXPECT_EQ(section.Outcome->text(), c.says);
    }
}

TEST_F(Turntable, MakingATurntableDiscIsOneUndoStep)
{
    Open();
    const DiscDesign before = document.Design();
    section.Speed->setCurrentIndex(0);
    section.Rate->setValue(30);
    section.Shutter->setCurrentIndex(section.Shutter->findText("1/1000 s"));
    QTest::mouseClick(section.Apply, Qt::LeftButton);
    EXPECT_EQ(section.Problem->text(), "");
    const DiscSettings& s = document.Design().settings;
    EXPECT_EQ(document.Design().FrameCount(), 54);
    EXPECT_TRUE(s.noSlits);
    EXPECT_TRUE(s.turntable.onTurntable);
    EXPECT_DOUBLE_EQ(s.holeMm, SpindleHoleMm);
    EXPECT_DOUBLE_EQ(s.turnsPerSecond, Rpm33 / 60);
    EXPECT_DOUBLE_EQ(s.turntable.cameraFps, 30);
    EXPECT_DOUBLE_EQ(s.turntable.shutterSeconds, 1.0 / 1000);
    // Pictures, slits, hole, speed and camera all change under one step, so a single undo has to
    // restore both the settings and the 12 pictures.
    EXPECT_EQ(document.UndoStack()->count(), 1);
    document.UndoStack()->undo();
    EXPECT_EQ(document.Design().settings, before.settings);
    EXPECT_EQ(document.Design().FrameCount(), 12);
}

// 33 1/3 rpm filmed at 1000 frames a second needs 1,800 pictures: refused as
// on the command line, not cut to 360 pictures that would not animate.
TEST_F(Turntable, ARateThatNeedsMorePicturesThanADiscTakesIsRefused)
{
    Open();
    const DiscDesign before = document.Design();
    section.Speed->setCurrentIndex(0);
    section.Rate->setValue(1000);
    const QString refusal = "A camera at 1000 frames a second needs 1800 pictures at 33 1/3 rpm, and a disc takes at most 360.";
    EXPECT_EQ(section.Problem->text(), refusal) << "said before the button is pressed";
    QTest::mouseClick(section.Apply, Qt::LeftButton);
    EXPECT_EQ(section.Problem->text(), refusal);
    EXPECT_EQ(document.Design().settings, before.settings);
    EXPECT_EQ(document.Design().FrameCount(), 12);
    EXPECT_EQ(document.UndoStack()->count(), 0);
    section.Rate->setValue(200); // 360 pictures exactly: a disc takes them
    EXPECT_EQ(section.Problem->text(), "");
}
