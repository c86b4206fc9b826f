// The designer's rings of pictures, driven as a person would: a ring added
// from another animation, its count changed, undone and redone, moved and
// removed; saved and reopened; and design files of the versions before open.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RingsList.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/views/DiscView.h"
#include "disc/output/DiscFile.h"
#include "tests/support/Animations.h"
#include "tests/support/DesignerWindow.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Rings : DesignerWindow {
    void SetUp() override
    {
        DesignerWindow::SetUp();
        if (HasFatalFailure())
            return;
        WriteGif(dir.File("small.gif"), BouncingBall(9, QSize(24, 24)));
        OpenBall();
    }

    const DiscDesign& Design() { return window.Document()->Design(); }
    RingsList* List() { return window.Settings()->PictureRings; }
    QStringList Rows()
    {
        return List()->Motions->text().split(u'\n');
    }
};

} // namespace

TEST_F(Rings, ARingAddedIsOneUndoStepSavedAndReopened)
{
    const QImage discBefore = window.Disc()->Picture();
    ASSERT_TRUE(List()->AddRingFrom({dir.File("small.gif")}));
    ASSERT_EQ(Design().RingCount(), 2);
    EXPECT_EQ(Rows(), (QStringList{"1. 12 frames: in place",
                                   "2. 9 frames: walks forward at 0.5 turns a second (once round in 2.0 s)"}));
    EXPECT_NE(window.Disc()->Picture(), discBefore) << "the disc shows its new ring";
    EXPECT_EQ(window.ToyWords(), "Disc of 2 rings");

    // The chosen ring's count, typed as a person would.
    EXPECT_EQ(List()->Rings->currentIndex(), 1);
    List()->Frames->setFocus();
    List()->Frames->selectAll();
    QTest::keyClicks(List()->Frames, "12");
    QTest::keyClick(List()->Frames, Qt::Key_Return);
    EXPECT_EQ(Design().innerRings[0].FrameCount(), 12);
    EXPECT_TRUE(Rows().value(1).endsWith(": in place"));

    QUndoStack* undo = window.Document()->UndoStack();
    undo->undo();
    EXPECT_EQ(Design().innerRings[0].FrameCount(), 9);
    undo->undo();
    EXPECT_EQ(Design().RingCount(), 1);
    EXPECT_EQ(Rows().size(), 1);
    undo->redo();
    undo->redo();
    ASSERT_EQ(Design().RingCount(), 2);
    EXPECT_EQ(Design().innerRings[0].FrameCount(), 12);

    ASSERT_TRUE(window.SaveTo(dir.File("rings.tessaline")));
    MainWindow again;
    ASSERT_TRUE(again.OpenPaths({dir.File("rings.tessaline")}));
    ASSERT_EQ(again.Document()->Design().RingCount(), 2);
    EXPECT_EQ(again.Document()->Design().innerRings[0].frames, Design().innerRings[0].frames);
    EXPECT_EQ(again.Settings()->PictureRings->Rings->count(), 2);

    // Removed, the design is one ring again; the first ring cannot be removed.
    List()->Rings->setCurrentIndex(1);
    List()->Remove->click();
    EXPECT_EQ(Design().RingCount(), 1);
    EXPECT_FALSE(List()->Remove->isEnabled()) << "ring 1 is the design's own frames";
}

TEST_F(Rings, RingsThatCannotLieOnTheDiscAreRefusedWithTheReason)
{
    ASSERT_TRUE(List()->AddRingFrom({dir.File("small.gif")}));
    ASSERT_TRUE(List()->AddRingFrom({dir.File("small.gif")}));
    EXPECT_EQ(Design().RingCount(), 3);
    // Moved outward, the third ring becomes the second.
    const QList<QImage> third = Design().innerRings[1].frames;
    List()->Rings->setCurrentIndex(2);
    List()->Outward->click();
    EXPECT_EQ(Design().innerRings[0].frames, third);
    EXPECT_EQ(List()->Rings->currentIndex(), 1);
    // Pictures too tall for the room left are refused, and nothing changes.
    List()->PictureHeight->setValue(80);
    EXPECT_EQ(Design().innerRings[0].size.pictureHeightMm, 0);
    EXPECT_TRUE(List()->Problem->text().startsWith("Ring 2's pictures of 80.0 mm do not fit"))
        << List()->Problem->text().toStdString();
    // A drum's strip holds one ring.
    DiscSettings zoetrope = Design().settings;
    zoetrope.toy = Toy::Zoetrope;
    EXPECT_TRUE(window.Document()->ChangeSettings(zoetrope, "Toy").startsWith("A zoetrope's strip holds one ring"));
}

TEST_F(Rings, DesignFilesOfTheVersionsBeforeStillOpen)
{
    DiscDesign design = Design();
    WriteDiscFile(dir.File("two.tessaline"), design); // a design of one ring: version 2
    ASSERT_TRUE(List()->AddRingFrom({dir.File("small.gif")}));
    WriteDiscFile(dir.File("three.tessaline"), Design()); // rings: version 3
    const struct {
        const char* name;
        int rings;
    } files[] = {{"two.tessaline", 1}, {"three.tessaline", 2}};
    for (const auto& file : files) {
        MainWindow opened;
        ASSERT_TRUE(opened.OpenPaths({dir.File(file.name)})) << file.name;
        EXPECT_EQ(opened.Document()->Design().RingCount(), file.rings) << file.name;
        EXPECT_EQ(opened.Settings()->PictureRings->Rings->count(), file.rings) << file.name;
        EXPECT_EQ(opened.Document()->Design().settings.toy, Toy::Disc) << file.name;
    }
}
