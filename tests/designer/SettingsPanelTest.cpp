// The settings panel as a person uses it: each control changes its one value,
// at full precision, as one undo step; values show as they are; a value out
// of range is refused where it is typed, with the reason.
#include "designer/DesignDocument.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "disc/design/DiscProblem.h"
#include "tests/support/Animations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Figures a file may hold that a box of fewer decimals would round.
DiscDesign Precise()
{
    DiscDesign design;
    design.frames = BouncingBall(12);
    // Rounded to one decimal this would become 180.3, and the comparisons with the original
    // settings would fail.
    design.settings.diameterMm = 180.34;
    design.settings.slitWidthMm = 2.54;
    design.settings.slitLengthMm = 22.25;
    design.settings.holeMm = 7.25;
    design.settings.turnsPerSecond = 0.555;
    return design;
}

// The document is declared before the panel, which is built with its address, so it also outlives
// the panel. Type and Press are static so that the tables' lambdas can call them without capturing
// the fixture.
struct Panel : testing::Test {
    DesignDocument document;
    SettingsPanel panel{&document};

    void SetUp() override
    {
        // The starting design has to be valid, or a refusal in a later test could come from these
        // figures and not from the typed value.
        ASSERT_EQ(DiscProblem(Precise().settings, 12), "");
        document.Reset(Precise(), QString());
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    const DiscSettings& Settings() const { return document.Design().settings; }

    // Types a value into a box and confirms it with Enter, as a person would.
    static void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // With everything selected, the typed text replaces the old value and isn't added to it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void Press(QWidget* control, Qt::Key key)
    {
        // Down moves a list on by one entry and Space toggles a check box, so one key press makes
        // one change.
        control->setFocus();
        QTest::keyClick(control, key);
    }
};

} // namespace

TEST_F(Panel, EachControlChangesOnlyItsOwnValueAsOneUndoStep)
{
    // Each row names the undo step, the edit made on the panel, and the same change made directly
    // to the settings. Slits has two rows because the count can be typed or stepped through the
    // motion list. With 12 frames, one step down gives 13 slits.
    const struct {
        const char* step;
        std::function<void(SettingsPanel&)> edit;
        std::function<void(DiscSettings&)> expected;
    } cases[] = {
        {"Diameter", [](SettingsPanel& p) { Type(p.Diameter, "170"); }, [](DiscSettings& s) { s.diameterMm = 170; }},
        {"Slit width", [](SettingsPanel& p) { Type(p.SlitWidth, "3"); }, [](DiscSettings& s) { s.slitWidthMm = 3; }},
        {"Slit length", [](SettingsPanel& p) { Type(p.SlitLength, "20"); }, [](DiscSettings& s) { s.slitLengthMm = 20; }},
        {"Hole", [](SettingsPanel& p) { Type(p.Hole, "6.5"); }, [](DiscSettings& s) { s.holeMm = 6.5; }},
        {"Slits", [](SettingsPanel& p) { Type(p.Slits, "13"); }, [](DiscSettings& s) { s.slitCount = 13; }},
        {"Slits", [](SettingsPanel& p) { Press(p.SlitMotion, Qt::Key_Down); }, [](DiscSettings& s) { s.slitCount = 13; }},
        {"Mirror pictures", [](SettingsPanel& p) { Press(p.Mirror, Qt::Key_Space); }, [](DiscSettings& s) { s.mirror = true; }},
        {"Frame numbers", [](SettingsPanel& p) { Press(p.FrameNumbers, Qt::Key_Space); },
         [](DiscSettings& s) { s.frameNumbers = true; }},
        {"Guide web", [](SettingsPanel& p) { Press(p.GuideWeb, Qt::Key_Space); }, [](DiscSettings& s) { s.guideWeb = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Starting afresh keeps the rows apart and puts the undo count back to 0, so the count of
        // 1 below belongs to this edit.
        document.Reset(Precise(), QString());
        DiscSettings expected = Precise().settings;
        c.expected(expected);
        c.edit(panel);
        // The whole settings are compared, so a control that rounds or rewrites a neighbouring
        // value fails too: typing a hole of 6.5 must leave the diameter at 180.34.
        EXPECT_TRUE(Settings() == expected) << "diameter " << Settings().diameterMm << ", slit width "
                                            << Settings().slitWidthMm << ", turns " << Settings().turnsPerSecond;
        // The steps below read and undo the latest entry, so they make sense only when there is
        // exactly one.
        ASSERT_EQ(document.UndoStack()->count(), 1);
        EXPECT_EQ(document.UndoStack()->undoText(), c.step);
        document.UndoStack()->undo();
        EXPECT_TRUE(Settings() == Precise().settings) << "undo brings back every figure exactly";
    }
}

TEST_F(Panel, ValuesShowAsTheyAreWholeNumbersWithoutDecimals)
{
    EXPECT_EQ(panel.Diameter->text(), "180.34 mm");
    EXPECT_EQ(panel.SlitWidth->text(), "2.54 mm");
    EXPECT_EQ(panel.SlitLength->text(), "22.25 mm");
    EXPECT_EQ(panel.Hole->text(), "7.25 mm");
    EXPECT_EQ(panel.Frames->text(), "12");
    EXPECT_EQ(panel.Slits->text(), "12");
    // Default settings replace the precise ones: 180 and 7 lose their decimals, and a slit width
    // nobody has set shows as a word.
    document.Reset(DiscDesign{{}, BouncingBall(12), {}}, QString());
    EXPECT_EQ(panel.Diameter->text(), "180 mm");
    EXPECT_EQ(panel.SlitWidth->text(), "automatic");
    EXPECT_EQ(panel.Hole->text(), "7 mm");
}

TEST_F(Panel, AValueOutOfRangeIsRefusedWhereItIsTypedWithTheReason)
{
    // The rows go past both ends of a range where it has two, such as 0 and 400 for 1 to 360
    // frames. The 99999 rows show that a box takes a far larger figure and leaves the refusal to
    // the panel. Reasons print lengths to one decimal, so the slit length of 22.25 reads 22.3.
    const struct {
        const char* control;
        QAbstractSpinBox* box;
        QString typed, shown, reason;
    } cases[] = {
        {"Frames", panel.Frames, "400", "400", "A disc has 1 to 360 frames, not 400."},
        {"Frames", panel.Frames, "0", "0", "A disc has 1 to 360 frames, not 0."},
        {"Diameter", panel.Diameter, "15", "15 mm", "The diameter must be 20 to 2000 mm."},
        {"Diameter", panel.Diameter, "2500", "2500 mm", "The diameter must be 20 to 2000 mm."},
        {"Slits", panel.Slits, "0", "0", "A disc has 1 to 360 slits."},
        {"Slits", panel.Slits, "400", "400", "A disc has 1 to 360 slits."},
        {"Slits", panel.Slits, "99999", "99999", "A disc has 1 to 360 slits."},
        {"Hole", panel.Hole, "99999", "99999 mm",
         "A hole of 99999.0 mm is bigger than the picture band allows: at most 107.0 mm with slits of 22.3 mm."},
        {"Slit width", panel.SlitWidth, "99999", "99999 mm", "Slits of 99999.0 mm are wider than the disc allows."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control + (" " + c.typed).toStdString());
        // Puts a valid design back, so one row's refused value has no part in the next.
        document.Reset(Precise(), QString());
        Type(c.box, c.typed);
        EXPECT_EQ(panel.Problem->text(), c.reason);
        EXPECT_EQ(c.box->text(), c.shown) << "what was typed stays in sight";
        EXPECT_EQ(c.box->toolTip(), c.reason);
        // A refused value stays in the box alone: settings, frame count and undo history are as
        // they were.
        EXPECT_TRUE(Settings() == Precise().settings);
        EXPECT_EQ(document.Design().FrameCount(), 12);
        EXPECT_EQ(document.UndoStack()->count(), 0);
    }
    // The last row left the slit width refused and there was no reset since, so a good value in
    // another box is enough to clear the reason.
    Type(panel.Diameter, "170");
    EXPECT_EQ(panel.Problem->text(), "") << "a good value clears the reason";
    EXPECT_DOUBLE_EQ(Settings().diameterMm, 170);
}
