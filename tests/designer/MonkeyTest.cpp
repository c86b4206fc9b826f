// A monkey run of the designer: random keys into the settings, undo and redo,
// for a while; after every step the window is alive and the design is one the
// disc can be made from. TESSALINE_MONKEY_SECONDS and _SEED as for the classic window.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/TimingHelper.h"
#include "disc/design/DiscProblem.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

// Feeds a shown designer window a random stream of key presses, undos and redos until the time is
// up, and stops at the first step that hides the window or leaves a design DiscProblem objects to.
// One generator picks both the action and its target, so a seed repeats the same sequence of
// choices, though the number of steps that fit in the time varies between runs. Failure messages
// carry the seed so that a failing run can be started again.
TEST(DesignerMonkey, RandomEditingKeepsAValidDesignAndAnAliveWindow)
{
    // Standard paths lead to test locations from here on, so this comes before the window is made;
    // otherwise the run could touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    const quint32 seed = qEnvironmentVariableIsSet("TESSALINE_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TESSALINE_MONKEY_SEED"))
                             : QRandomGenerator::global()->generate();
    // A value that is not a number reads as 0, and the loop below then takes no step.
    const int seconds = qEnvironmentVariableIsSet("TESSALINE_MONKEY_SECONDS")
                            ? qEnvironmentVariableIntValue("TESSALINE_MONKEY_SECONDS") : 10;
    QRandomGenerator random(seed);
    SettingsPanel* panel = window.Settings();
    const QList<QWidget*> controls = {panel->Diameter, panel->Frames, panel->Slits, panel->SlitMotion,
                                      panel->SlitWidth, panel->SlitLength, panel->Hole, panel->Mirror,
                                      panel->FrameNumbers, panel->GuideWeb, window.Timing()->Turns,
                                      window.Timing()->Slits, window.Timing()->UseSlits};
    const QList<Qt::Key> keys = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space,
                                 Qt::Key_Return, Qt::Key_Backspace, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9,
                                 Qt::Key_Period};
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    while (clock.elapsed() < seconds * 1000) {
        // 0 undoes, 1 redoes and 2 to 9 press a key, so about eight steps in ten can edit and give
        // the undo stack something to walk through.
        const int choice = int(random.bounded(10));
        if (choice == 0) {
            QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
        } else if (choice == 1) {
            QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        } else {
            QWidget* control = controls[int(random.bounded(qsizetype(controls.size())))];
            control->setFocus();
            QTest::keyClick(control, keys[int(random.bounded(qsizetype(keys.size())))]);
        }
        QApplication::processEvents();
        ++steps;
        const DiscDesign& design = window.Document()->Design();
        ASSERT_TRUE(window.isVisible()) << "seed " << seed;
        // An empty text means no problem. The assertion ends the test here, so the step in the
        // message is the first one that left a bad design.
        ASSERT_EQ(DiscProblem(design.settings, design.FrameCount()), "") << "seed " << seed << ", step " << steps;
    }
    // The count includes undone commands, so it stays above 0 even if the run ends on a string of
    // undos.
    EXPECT_GT(window.Document()->UndoStack()->count(), 0) << "the monkey changed the design";
    window.Document()->MarkSaved();
    std::printf("designer monkey: %d steps in %d s, seed %u\n", steps, seconds, seed);
}
