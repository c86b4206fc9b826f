// The Disc Designer on a laptop's screen (run once at 1366 x 768 and once at
// 1280 x 720, see tests/CMakeLists.txt), under a window manager: the whole
// window is on the screen, with a video's trim bar too, and a field reached by
// its Alt letter is scrolled into view.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/NumberBox.h"
#include "designer/settings/RingSettings.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/TurntableSection.h"
#include "designer/trim/CropPicture.h"
#include "designer/trim/TrimBar.h"
#include "designer/trim/TrimHandle.h"
#include "designer/trim/TrimStrip.h"
#include "designer/views/DiscView.h"
#include "tests/keys/XServer.h"
#include "tests/support/Controls.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

QString XServerProblem();

namespace {

constexpr int Patience = 10000;

struct Screen : testing::Test {
    CurrentTempDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "No X server for the screen tests: " << XServerProblem().toStdString();
        QStandardPaths::setTestModeEnabled(true);
        const QString input = Input();
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Patience));
        ASSERT_TRUE(window->OpenPaths({input}));
        // The window manager's frame is known once it has framed the window. The window's own
        // frame is asked for: a widget keeps the margins it last saw until it is moved again,
        // and on busy cores the frame's extents can come after the last move.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().height() > window->geometry().height(); }, 3 * Patience))
            << "no window manager framed the window";
    }
    void TearDown() override
    {
        if (window)
            window->Document()->MarkSaved();
    }

    QRect Available() const { return window->screen()->availableGeometry(); }
    QRect Frame() const { return window->windowHandle()->frameGeometry(); }
    // What the window opens: an animation.
    virtual QString Input()
    {
        WriteGif(dir.File("ball.gif"), BouncingBall(12));
        return dir.File("ball.gif");
    }
};

// The window with a video open, and so its trim bar.
struct VideoScreen : Screen {
    QString Input() override
    {
        WriteMovingBox(dir.File("box.mp4"), 1);
        return dir.File("box.mp4");
    }
};

// The part of `widget` its scroll area shows, in the area's viewport.
QRect ShownPart(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            return place.intersected(area->viewport()->rect());
        }
    return widget->rect();
}

} // namespace

TEST_F(Screen, IsALaptopsScreen)
{
    EXPECT_LE(window->screen()->geometry().width(), 1366);
    EXPECT_LE(window->screen()->geometry().height(), 768);
}

TEST_F(Screen, TheWholeWindowStatusBarIncludedIsOnTheScreen)
{
    const QRect available = Available();
    EXPECT_TRUE(available.contains(Frame()))
        << "frame " << Frame().width() << " x " << Frame().height() << " at "
        << Frame().x() << ", " << Frame().y() << " on " << available.width()
        << " x " << available.height();
    QStatusBar* status = window->statusBar();
    ASSERT_TRUE(status->isVisible());
    const QRect statusOnScreen(status->mapToGlobal(QPoint(0, 0)), status->size());
    EXPECT_TRUE(available.contains(statusOnScreen))
        << "the status bar's top at " << statusOnScreen.top() << ", the screen's bottom at " << available.bottom();
    // Room is left for the disc and its view, not only the docks.
    EXPECT_GT(window->centralWidget()->width(), window->width() / 3);
}

TEST_F(Screen, AFieldReachedByItsLetterIsScrolledIntoView)
{
    NumberBox* hole = window->Settings()->Hole;
    window->Settings()->Diameter->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Settings()->Diameter->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"alt+o"})); // H&ole
    ASSERT_TRUE(QTest::qWaitFor([&] { return hole->hasFocus(); }, Patience));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPart(hole).size() == hole->size(); }, Patience))
        << "shown: " << ShownPart(hole).height() << " of " << hole->height() << " pixels";
}

// The turntable's and the rings' letters, pressed as a person presses them.
TEST_F(Screen, EachTurntableAndRingControlIsReachedByItsOwnLetter)
{
    auto* turntable = window->findChild<TurntableSection*>();
    auto* rings = window->findChild<RingSettings*>();
    ASSERT_TRUE(turntable && rings);
    window->Settings()->Diameter->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Settings()->Diameter->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"alt+b"})); // Make a turnta&ble disc
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Document()->Design().settings.noSlits; }, Patience));
    const struct {
        const char* keys;
        QWidget* control;
    } cases[] = {
        {"alt+r", turntable->Speed},  {"alt+c", turntable->Rate}, {"alt+x", turntable->Shutter},
        {"alt+i", rings->Strobe},     {"alt+y", rings->Sync},     {"alt+z", rings->Duty},
        {"alt+k", rings->Phase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_TRUE(PressKeys({c.keys}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.control->hasFocus(); }, Patience))
            << "the focus is on " << QApplication::focusWidget()->metaObject()->className();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPart(c.control).size() == c.control->size(); }, Patience))
            << "shown: " << ShownPart(c.control).height() << " of " << c.control->height() << " pixels";
        if (c.control == rings->Sync) { // ticked, which lets the mark's size and phase be set
            ASSERT_TRUE(QTest::qWaitFor([&] { return rings->Duty->isEnabled(); }, Patience))
                << "Alt+Y ticks the sync ring";
        }
    }
}

// Tab goes round every field the window shows, and back to the first; each one
// it reaches is scrolled into view whole.
TEST_F(Screen, EveryFieldTheTabKeyReachesIsShown)
{
    window->Settings()->Diameter->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Settings()->Diameter->hasFocus(); }, Patience));
    QWidget* first = QApplication::focusWidget();
    QSet<QWidget*> fields; // what a person can Tab to now (a spin box's line hands its focus on)
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            fields.insert(widget);
    ASSERT_GT(fields.size(), 10) << "the settings, the timing and the views' tabs";
    const auto name = [](QWidget* widget) {
        return widget->metaObject()->className() + (" '" + ControlName(widget).toStdString() + "'");
    };
    QSet<QWidget*> reached{first};
    QWidget* now = first;
    for (qsizetype presses = 0; presses <= fields.size(); ++presses) {
        SCOPED_TRACE(name(now));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPart(now).size() == now->size(); }, 2000))
            << "shown: " << ShownPart(now).height() << " of " << now->height() << " pixels";
        ASSERT_TRUE(PressKeys({"Tab"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != now; }, Patience))
            << "Tab moved the focus no further, after " << reached.size() << " of " << fields.size() << " fields";
        now = QApplication::focusWidget();
        if (now == first)
            break;
        reached.insert(now);
    }
    EXPECT_EQ(now, first) << "Tab did not come back round to the first field";
    for (QWidget* missed : fields - reached)
        ADD_FAILURE() << "Tab never reached " << name(missed);
}

TEST_F(VideoScreen, TheTrimBarFitsWithTheWholeWindowAndTheDiscKeepsItsRoom)
{
    TrimBar* bar = window->Trim();
    ASSERT_TRUE(bar->isVisible());
    const QRect available = Available();
    EXPECT_TRUE(available.contains(Frame()))
        << "frame " << Frame().height() << " high on " << available.height();
    const QRect status(window->statusBar()->mapToGlobal(QPoint(0, 0)), window->statusBar()->size());
    EXPECT_TRUE(available.contains(status)) << "the status bar's top at " << status.top();
    for (QWidget* part : std::initializer_list<QWidget*>{bar->Strip, bar->Times, bar->Apply, bar->FindLoop, bar->Crop,
                                                             bar->CropShown}) {
        SCOPED_TRACE(part->metaObject()->className());
        const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
        EXPECT_TRUE(available.contains(onScreen)) << onScreen.left() << ", " << onScreen.top();
        EXPECT_GE(part->width(), part->minimumSizeHint().width());
    }
    EXPECT_TRUE(bar->Times->text().startsWith("Trim: 0:00.00 to 0:01.00")) << "the times are shown whole";
    EXPECT_GE(bar->Times->width(), bar->Times->sizeHint().width());
    EXPECT_GT(bar->Strip->width(), window->centralWidget()->width() / 2);
    EXPECT_GT(window->Disc()->height(), window->height() / 2) << "the disc keeps most of the height";
}

// Tab reaches both handles, the bar's buttons and the crop, and the arrows move a handle.
TEST_F(VideoScreen, TheHandlesAreReachedByTabAndMovedByTheArrows)
{
    TrimStrip* strip = window->Trim()->Strip;
    strip->Start->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->Start->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"Right", "Right"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->Start->value() == 2; }, Patience)) << strip->Start->value();
    ASSERT_TRUE(PressKeys({"Tab"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->End->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"Left"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->End->value() == 24; }, Patience)) << strip->End->value();
    ASSERT_TRUE(PressKeys({"Tab"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Trim()->Apply->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"Tab"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Trim()->FindLoop->hasFocus(); }, Patience));
    ASSERT_TRUE(PressKeys({"Tab"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Trim()->Crop->hasFocus(); }, Patience));
}
