// The rings in the settings panel: each control writes only its own value, as
// one undo step, and follows the design.
#include "designer/DesignDocument.h"
#include "designer/settings/RingSettings.h"
#include "tests/support/Animations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>
#include <gtest/gtest.h>

// Sets four ring controls in turn and reads their values back from the design, then undoes two
// edits and checks the panel as well. The order of the edits matters, because the undos take them
// back from the last one.
TEST(RingSettings, EachControlIsOneUndoStepAndFollowsTheDesign)
{
    DesignDocument document;
    RingSettings rings(&document);
    DiscDesign design{{}, BouncingBall(12), {}};
    design.settings.noSlits = true;
    document.Reset(design, QString());
    rings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rings));

    rings.Strobe->setCurrentIndex(rings.Strobe->findData(60));
    EXPECT_EQ(document.Design().settings.turntable.strobeMainsHz, 60);
    rings.Sync->setChecked(true);
    // The panel works in percent and the design in fractions, so 25 here is read back as 0.25.
    rings.Duty->setValue(25);
    rings.Phase->setValue(50);
    const TurntableSettings& t = document.Design().settings.turntable;
    EXPECT_TRUE(t.syncRing);
    EXPECT_DOUBLE_EQ(t.syncDuty, 0.25);
    EXPECT_DOUBLE_EQ(t.syncPhase, 0.5);
    EXPECT_EQ(document.UndoStack()->count(), 4);

    // The first undo takes back the phase and the second the duty, from 25 to 10; the older strobe
    // step stays.
    document.UndoStack()->undo();
    document.UndoStack()->undo();
    EXPECT_DOUBLE_EQ(rings.Duty->value(), 10) << "the panel follows the design";
    EXPECT_DOUBLE_EQ(document.Design().settings.turntable.syncDuty, 0.1);
    EXPECT_EQ(document.Design().settings.turntable.strobeMainsHz, 60);
}
