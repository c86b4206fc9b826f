// The Disc Designer's first window on a laptop's and a desktop's screen (run at
// 1366 x 768, 1280 x 720 and 1920 x 1080, see tests/CMakeLists.txt), under a
// window manager, read from the widgets' geometry: its size, every input shown
// wholly inside its pane and the screen on every settings tab, a disc's and a
// zoetrope's main settings together, and the size a person gave it back at the
// next start.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/SettingsTabs.h"
#include "designer/settings/TimingHelper.h"
#include "designer/settings/ToySection.h"
#include "tests/keys/XServer.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

QString XServerProblem();

namespace {

constexpr int Patience = 10000;

std::unique_ptr<MainWindow> StartDesigner()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get(), Patience))
        return nullptr;
    // Framed by the window manager once the frame is taller than the window.
    if (!QTest::qWaitFor([&] { return window->windowHandle()->frameGeometry().height() > window->height(); },
                         3 * Patience))
        return nullptr;
    return window;
}

struct Layout : testing::Test {
    CurrentTempDir dir;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "No X server for the layout tests: " << XServerProblem().toStdString();
        QStandardPaths::setTestModeEnabled(true);
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
    }
};

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The pane a control shows in: its scroll area's viewport, else the window.
QRect PaneOf(const QWidget* control)
{
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<const QScrollArea*>(parent))
            return OnScreen(area->viewport());
    return OnScreen(control->window());
}

// Every input that shows, wholly inside its pane and the screen's room.
void ExpectEveryShownInputWhole(MainWindow* window, const char* where)
{
    const QRect screen = window->screen()->availableGeometry();
    int inputs = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QAbstractButton*>(control);
        if (!input || !control->isVisible() || qobject_cast<QToolBar*>(control->parentWidget()))
            continue;
        ++inputs;
        const QRect place = OnScreen(control);
        const std::string name = control->metaObject()->className() + (" " + control->accessibleName().toStdString());
        EXPECT_TRUE(PaneOf(control).contains(place)) << where << ": " << name << " at " << place.x() << ", "
                                                     << place.y() << ", " << place.width() << " x " << place.height();
        EXPECT_TRUE(screen.contains(place)) << where << ": " << name << " off the screen";
    }
    EXPECT_GE(inputs, 4) << where; // with the settings' own two buttons, Float and Close
}

void ExpectShownTogether(std::initializer_list<QWidget*> controls, const char* what)
{
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isVisible()) << what << ": " << control->metaObject()->className();
}

} // namespace

TEST_F(Layout, TheFirstWindowFitsTheScreenWithEverySettingWholeOnEveryTab)
{
    auto window = StartDesigner();
    ASSERT_TRUE(window) << "the window was not shown and framed (no window manager came up in 30 s?)";
    ASSERT_TRUE(window->OpenPaths({dir.File("ball.gif")}));
    // The settings' dock grows to the design's rows once the window has laid itself out again.
    SettingsTabs* tabs = window->SettingsPlace();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs->width() >= tabs->minimumSizeHint().width(); }, Patience))
        << tabs->width() << " of " << tabs->minimumSizeHint().width() << " pixels";
    const QRect screen = window->screen()->availableGeometry(), frame = window->windowHandle()->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "frame " << frame.width() << " x " << frame.height() << " at " << frame.x()
                                        << ", " << frame.y();
    if (screen.width() >= 1920) {
        EXPECT_GE(window->width(), 1600);
        EXPECT_GE(window->height(), 900);
    } else { // a laptop's screen: all of it
        EXPECT_GE(frame.width(), screen.width() - 32);
        EXPECT_GE(frame.height(), screen.height() - 64);
    }

    SettingsPanel* disc = window->Settings();
    ExpectShownTogether({disc->Frames, disc->Diameter, disc->Slits, disc->SlitWidth, disc->SlitLength, disc->Hole,
                         window->Timing()->Turns},
                        "a disc's main settings");
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        ExpectEveryShownInputWhole(window.get(), tabs->tabText(i).toUtf8().constData());
    }

    tabs->setCurrentIndex(SettingsTabs::ObjectPage);
    DiscSettings zoetrope = window->Document()->Design().settings;
    zoetrope.toy = Toy::Zoetrope;
    ASSERT_EQ(window->Document()->ChangeSettings(zoetrope, "Toy"), QString());
    QApplication::processEvents();
    ToySection* drum = disc->ToyRows;
    ExpectShownTogether({drum->Drum, drum->WallHeight, drum->SlitWidth, window->Timing()->Turns},
                        "a zoetrope's main settings");
    EXPECT_FALSE(window->Timing()->UseSlits->isVisible()) << "a drum's slits are as many as its pictures";
    EXPECT_FALSE(tabs->isTabVisible(SettingsTabs::TurntablePage));
    ExpectEveryShownInputWhole(window.get(), "a zoetrope");
    window->Document()->MarkSaved();
}

TEST_F(Layout, TheSizeAndPlaceAPersonGaveAreThereAtTheNextStartAndResetGoesBack)
{
    QSize first, given;
    {
        auto window = StartDesigner();
        ASSERT_TRUE(window);
        first = window->size();
        given = first - QSize(first.width() / 4, first.height() / 4);
        window->resize(given);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == given; }, Patience)) << "the window manager refused";
        ASSERT_TRUE(window->close());
    }
    auto again = StartDesigner();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), given) << "given " << given.width() << " x " << given.height();
    auto* reset = again->findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_TRUE(reset);
    for (QAction* action : reset->actions())
        if (action->text() == "&Reset Layout")
            action->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return again->size() == first; }, Patience))
        << "reset to " << again->width() << " x " << again->height();
}
