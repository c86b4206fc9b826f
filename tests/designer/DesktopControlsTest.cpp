// The Disc Designer's controls as desktop people expect them: the wheel changes
// only the focused field, every input has a name a screen reader says and is
// reached by Tab, the empty window offers the ways to start, and the toolbar
// and the View menu do what they say.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/StartPage.h"
#include "designer/ZoomPane.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RangeControl.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/SettingsTabs.h"
#include "designer/settings/ToySection.h"
#include "designer/views/DiscView.h"
#include "designer/views/SlitViewer.h"
#include "tests/support/Accessible.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

// Drives a real MainWindow through its widgets and reads the outcome from the document, the scroll
// bars and the labels. The fixture gives each test its own directory and window, shown and active
// before the test body starts; OpenBall then fills the design with twelve frames where a test
// needs one. Wheel imitates a mouse notch from the window system, and IsInput picks the widgets
// that the naming and Tab rules apply to. The directory is declared before the window, so the
// window is destroyed first, while its files still exist.
struct Controls : testing::Test {
    CurrentTempDir dir;
    MainWindow window;

    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        window.show();
        // Keyboard focus exists only in the active window, so the tests that wait for hasFocus
        // depend on this. A fatal failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Leaves no unsaved changes behind, whatever the test did to the design.
    void TearDown() override { window.Document()->MarkSaved(); }

    void OpenBall()
    {
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
        // On failure ASSERT_TRUE returns from this helper only; the calling test goes on.
        ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    }
};

// One notch of the wheel, down, over the widget as the mouse sends it: from the
// window system, so that Qt hands it on to the pane when the widget leaves it.
void Wheel(QWidget* over)
{
    // The mouse over a spin box is really over the line edit inside it, so the event starts there
    // and reaches the box by propagation. A widget without a line edit gets the event itself.
    QWidget* under = over->findChild<QLineEdit*>() ? over->findChild<QLineEdit*>() : over;
    const QPointF centre = QRectF(under->rect()).center();
    QWheelEvent event(centre, under->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // For an event without this flag QApplication stops at the target widget and does not offer an
    // ignored wheel to the parents, so the scroll area would never move.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(under, &event); // sendEvent would make it one the program sent itself
}

// A control a person uses, not a part of Qt's frames (a dock's title buttons,
// the tab bars' scroll arrows, the toolbar's buttons: the menus hold those).
bool IsInput(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    // The dock's title button is a class private to Qt, with no header to cast to, hence the
    // comparison by class name. A control without a parent passes through the casts as null.
    if (qobject_cast<QTabBar*>(parent) || qobject_cast<QToolBar*>(parent) ||
        QByteArray(control->metaObject()->className()) == "QDockWidgetTitleButton")
        return false;
    return qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
           qobject_cast<QAbstractButton*>(control);
}

} // namespace

TEST_F(Controls, TheWheelChangesOnlyTheFocusedFieldAndOtherwiseScrollsThePane)
{
    OpenBall();
    window.resize(900, 380); // smaller than the settings, so that their page scrolls
    auto* page = qobject_cast<QScrollArea*>(window.SettingsPlace()->widget(SettingsTabs::ObjectPage));
    ASSERT_TRUE(page);
    // The scroll range is known only after the layout has run. With a maximum of 0 the pane could
    // not scroll and the checks below would say nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->verticalScrollBar()->maximum() > 0; }));
    SettingsPanel* panel = window.Settings();
    // Hole is not among the cases below, so each of them is tried without the focus.
    panel->Hole->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Hole->hasFocus(); }));

    struct {
        QWidget* field;
        std::function<int()> value;
    } cases[] = {
        {panel->Frames, [&] { return panel->Frames->value(); }},
        {panel->ToyRows->Choice, [&] { return panel->ToyRows->Choice->currentIndex(); }},
        {panel->Diameter, [&] { return int(panel->Diameter->value()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->metaObject()->className());
        // Back to the top before each notch, so a value above 0 can come only from this one.
        page->verticalScrollBar()->setValue(0);
        const int before = c.value();
        Wheel(c.field);
        EXPECT_EQ(c.value(), before) << "a field without the focus keeps its value";
        EXPECT_GT(page->verticalScrollBar()->value(), 0) << "the pane scrolls instead";
    }
    panel->Frames->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Frames->hasFocus(); }));
    page->verticalScrollBar()->setValue(0);
    Wheel(panel->Frames);
    // 12 frames less one notch is 11. It is read from the document, so the wheel has changed the
    // design and not just the number shown.
    EXPECT_EQ(window.Document()->Design().FrameCount(), 11) << "the focused field takes the wheel";
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
}

TEST_F(Controls, EveryInputHasANameAScreenReaderSaysAndIsReachedByTab)
{
    WriteMovingBox(dir.File("box.mp4"), 1);
    ASSERT_TRUE(window.OpenPaths({dir.File("box.mp4")})); // with its trim bar
    QSet<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the window. It is taken
    // once, before the toy changes, so controls made later for another toy would be missing from
    // it and fail below.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        chain.insert(w);
    SettingsTabs* tabs = window.SettingsPlace();
    int inputs = 0;
    for (Toy toy : {Toy::Disc, Toy::Zoetrope, Toy::Praxinoscope}) {
        DiscSettings settings = window.Document()->Design().settings;
        settings.toy = toy;
        ASSERT_EQ(window.Document()->ChangeSettings(settings, "Toy"), QString());
        for (int i = 0; i < tabs->count(); ++i) {
            // Which tabs are visible can depend on the toy; a hidden one holds nothing a person
            // can reach.
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            for (QWidget* control : window.findChildren<QWidget*>()) {
                // Controls outside the tabs stay visible on each page and are checked and counted
                // again there.
                if (!IsInput(control) || !control->isVisible())
                    continue;
                ++inputs;
                const std::string what = ToyName(toy).toStdString() + ", " + tabs->tabText(i).toStdString() + ": " +
                                         control->metaObject()->className() + " " + SaidName(control).toStdString();
                EXPECT_FALSE(SaidName(control).isEmpty()) << what;
                EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << what;
                EXPECT_TRUE(chain.contains(control)) << what;
            }
        }
    }
    // Guards against an empty pass: if the filters let nothing through, the loop would check
    // nothing and still succeed.
    EXPECT_GT(inputs, 60);
    EXPECT_EQ(SaidName(window.FrameRange()->First), "First frame");
    EXPECT_EQ(SaidName(window.FrameRange()->Last), "Last frame");
}

TEST_F(Controls, TheEmptyWindowOffersTheWaysToStartAndTheFilesOpenedLately)
{
    StartPage* start = window.Starts();
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(window.Disc()->isVisible());
    EXPECT_TRUE(start->Open->isVisible() && start->BlankDisc->isVisible() && start->Scan->isVisible());
    // Starting a blank disc makes the document non-empty, and that swaps the start page for the
    // disc.
    start->BlankDisc->click();
    EXPECT_FALSE(window.Document()->IsEmpty()) << "a blank disc to draw in";
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(window.Disc()->isVisible());

    OpenBall();
    ASSERT_TRUE(window.SaveTo(dir.File("ball.tessaline"))); // a design file is a recent file
    // A second window shares no objects with the first, so it can know the file only from what the
    // first one stored.
    MainWindow next;
    next.show();
    ASSERT_FALSE(next.Starts()->Recent().isEmpty());
    next.Starts()->Recent().first()->click();
    EXPECT_EQ(next.Document()->FilePath(), dir.File("ball.tessaline")) << "the file opened lately, opened again";
    // TearDown looks after the fixture's window only.
    next.Document()->MarkSaved();
}

TEST_F(Controls, TheToolbarHoldsTheMainActionsAndTheViewMenuZoomsTheDisc)
{
    OpenBall();
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    ASSERT_TRUE(bar && bar->isVisible());
    QStringList words;
    for (QAction* action : bar->actions())
        if (!action->isSeparator())
            words << action->iconText();
    EXPECT_EQ(words, QStringList({"Open", "Save", "Print", "Export", "Pause the View"}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Viewer()->IsPlaying(); }));
    // One action both pauses and plays; its text names what the next trigger will do, so it must
    // flip together with the viewer.
    window.PlayAction()->trigger();
    EXPECT_FALSE(window.Viewer()->IsPlaying());
    EXPECT_EQ(window.PlayAction()->text(), "Play the View");
    window.PlayAction()->trigger();
    EXPECT_TRUE(window.Viewer()->IsPlaying());

    ZoomPane* zoom = window.DiscZoom();
    const int fitted = window.Disc()->width();
    zoom->ZoomIn();
    zoom->ZoomIn();
    EXPECT_EQ(zoom->Zoom(), 2);
    EXPECT_GT(window.Disc()->width(), zoom->viewport()->width()) << "drawn larger, the pane scrolls over it";
    zoom->Fit();
    // Lets pending layout events run before the width is compared with the one at the start.
    QApplication::processEvents();
    EXPECT_EQ(window.Disc()->width(), fitted);
}
