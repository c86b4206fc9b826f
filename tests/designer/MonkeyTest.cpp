// A monkey run of the designer on a video's frames: random keys and clicks into
// every field and button the window shows (the disc's settings, the Object
// choice, the rings list, the trim bar, the timing and turntable sections, the
// views' tabs), rings added, undo and redo. After every step the window is
// alive and the design is one the disc can be made from, by the gate the panel
// uses and by a check of its own geometry here. Its steps are counted, not
// timed, so a seed replays its run step for step:
//   TESSALINE_MONKEY_SEED=S TESSALINE_MONKEY_STEPS=N
// A time cap stops a run that is much slower than usual, and says so.
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/settings/RingsList.h"
#include "designer/settings/TurntableSection.h"
#include "designer/trim/TrimBar.h"
#include "designer/views/DiscView.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Zoetrope.h"
#include "tests/support/Animations.h"
#include "tests/support/Controls.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/MonkeySeed.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

// g++ says __SANITIZE_ADDRESS__; clang says it through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSALINE_UNDER_ASAN 1
#endif
#endif
#if !defined(TESSALINE_UNDER_ASAN) && defined(__SANITIZE_ADDRESS__)
#define TESSALINE_UNDER_ASAN 1
#endif
#ifndef TESSALINE_UNDER_ASAN
#define TESSALINE_UNDER_ASAN 0
#endif

namespace {

// A few seconds in either build on a quiet machine.
constexpr int DefaultSteps = TESSALINE_UNDER_ASAN ? 200 : 500;
constexpr int CapSeconds = 10; // the time the monkey had when it counted seconds
constexpr double Slack = 1e-6;

// What is wrong with the design, found from its geometry rather than by the
// gate the panel uses: the parts of a disc lie in order from the hole out and
// the slits do not touch; a drum's pictures and slits have room.
QString GeometryProblem(const DiscDesign& design)
{
    const int n = design.FrameCount();
    if (n < MinDiscFrames || n > MaxDiscFrames)
        return QStringLiteral("%1 frames").arg(n);
    for (const QImage& frame : design.frames)
        if (frame.isNull() || frame.size() != design.frames.first().size())
            return QStringLiteral("frames of different sizes");
    for (const InnerRing& ring : design.innerRings)
        if (ring.frames.isEmpty())
            return QStringLiteral("a ring without frames");
    const DiscSettings& s = design.settings;
    if (s.toy != Toy::Disc) {
        const ZoetropeStrips z = ComputeZoetrope(DrumOf(s), n);
        if (!(z.frameWidthMm > 0 && z.pictureHeightMm > 0 && z.slitWidthMm < z.frameWidthMm))
            return QStringLiteral("a drum whose pictures or slits have no room");
        if (z.slitCentresMm.size() != n && DrumOf(s).toy == DrumToy::Zoetrope)
            return QStringLiteral("%1 slits for %2 pictures").arg(z.slitCentresMm.size()).arg(n);
        return QString();
    }
    if (!(s.diameterMm >= MinDiscDiameterMm && s.diameterMm <= MaxDiscDiameterMm))
        return QStringLiteral("a diameter of %1 mm").arg(s.diameterMm);
    const DiscGeometry g = ComputeGeometry(s, n);
    if (!(g.holeRadius < g.bandInnerRadius && g.bandInnerRadius < g.bandOuterRadius &&
          g.bandOuterRadius <= g.radius + Slack))
        return QStringLiteral("hole %1, pictures %2 to %3, rim %4 mm")
            .arg(g.holeRadius).arg(g.bandInnerRadius).arg(g.bandOuterRadius).arg(g.radius);
    if (g.frameAngles.size() != n)
        return QStringLiteral("%1 sectors for %2 frames").arg(g.frameAngles.size()).arg(n);
    const int slits = int(g.slitAngles.size());
    if (slits != SlitCount(s, n))
        return QStringLiteral("%1 slits drawn, %2 asked").arg(slits).arg(SlitCount(s, n));
    if (slits > 0 && !(g.slitInnerRadius < g.radius && g.bandOuterRadius <= g.slitInnerRadius + Slack &&
                       slits * g.slitWidth < 2 * M_PI * g.slitInnerRadius))
        return QStringLiteral("%1 slits %2 mm wide from %3 mm to the rim at %4 mm, pictures out to %5 mm")
            .arg(slits).arg(g.slitWidth).arg(g.slitInnerRadius).arg(g.radius).arg(g.bandOuterRadius);
    const QSize frame = design.frames.first().size();
    const PicturePlace place = g.PlaceFor(double(frame.width()) / frame.height());
    if (!(place.size.width() > 0 && place.size.height() > 0 && place.bottomRadius >= g.bandInnerRadius - Slack &&
          place.bottomRadius + place.size.height() <= g.bandOuterRadius + Slack))
        return QStringLiteral("a picture %1 x %2 mm from %3 mm, outside the pictures' ring")
            .arg(place.size.width()).arg(place.size.height()).arg(place.bottomRadius);
    return QString();
}

struct DesignerMonkey : testing::Test {
    CurrentTempDir dir;
    MainWindow window;
    QRandomGenerator random;
    QList<std::pair<QString, QWidget*>> areas; // what the run must have driven, by name
    QMap<QString, int> driven, unoffered;
    int visits = 0;

    int Pick(int n) { return int(random.bounded(qsizetype(n))); }

    // Every field, choice, box and button the window shows now, in the window's own order.
    QList<QWidget*> Controls()
    {
        QList<QWidget*> controls;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window) || !widget->isEnabled())
                continue;
            auto* button = qobject_cast<QPushButton*>(widget);
            // A button that opens a file chooser or a dialog waits for a person.
            if (button && button->text().endsWith(QStringLiteral("…")))
                continue;
            if (button || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
                qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
                qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QTabBar*>(widget))
                controls << widget;
        }
        return controls;
    }

    void Note(QWidget* control)
    {
        for (const auto& [name, root] : areas)
            if (root == control || root->isAncestorOf(control))
                ++driven[name];
    }

    // One key into a field, one choice along a list, one click of a button: the step in words.
    QString Act(QWidget* control)
    {
        static const QList<Qt::Key> typed = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Return, Qt::Key_Backspace, Qt::Key_0, Qt::Key_1,
                                             Qt::Key_5, Qt::Key_9, Qt::Key_Period, Qt::Key_Minus};
        static const QList<Qt::Key> moved = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Home, Qt::Key_End, Qt::Key_Return};
        const QString name = ControlName(control) + QStringLiteral(" (") + control->metaObject()->className() +
                             QStringLiteral(")");
        control->setFocus();
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return QStringLiteral("click ") + name;
        }
        if (auto* choice = qobject_cast<QComboBox*>(control)) {
            const int next = choice->currentIndex() + (Pick(2) ? 1 : -1);
            // A choice that ends in "…" opens a dialog: a person's, not the monkey's.
            if (next < 0 || next >= choice->count() || choice->itemText(next).endsWith(QStringLiteral("…")))
                return QStringLiteral("nothing at ") + name;
            QTest::keyClick(choice, next > choice->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            return QStringLiteral("choose %1 in ").arg(next) + name;
        }
        if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            QTest::keyClick(control, Qt::Key_Space);
            return QStringLiteral("tick ") + name;
        }
        const bool field = qobject_cast<QAbstractSpinBox*>(control);
        const Qt::Key key = field ? typed[Pick(int(typed.size()))] : moved[Pick(int(moved.size()))];
        QTest::keyClick(control, key);
        return QStringLiteral("key %1 into ").arg(QKeySequence(key).toString()) + name;
    }

    // The next of the areas in turn: its settings tab clicked, then one of its
    // controls used; an area the design does not offer (a drum has no turntable
    // and no rings) is noted as such.
    QString VisitNextArea()
    {
        const auto& [name, root] = areas[visits++ % areas.size()];
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(root) && tabs->isTabVisible(i) && tabs->isVisibleTo(&window) &&
                    tabs->currentIndex() != i)
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        QList<QWidget*> inside;
        for (QWidget* control : Controls())
            if (root == control || root->isAncestorOf(control))
                inside << control;
        if (inside.isEmpty()) {
            ++unoffered[name];
            return QStringLiteral("the ") + name + QStringLiteral(" not offered");
        }
        QWidget* control = inside[Pick(int(inside.size()))];
        Note(control);
        return Act(control);
    }

    QString Step(RingsList* rings)
    {
        const int choice = Pick(40);
        if (choice < 3) {
            QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Z")));
            return QStringLiteral("undo");
        }
        if (choice < 5) {
            QTest::keySequence(&window, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
            return QStringLiteral("redo");
        }
        if (choice == 5 && rings->isVisibleTo(&window) && window.Document()->Design().RingCount() < 3) {
            ++driven[QStringLiteral("rings list")];
            rings->AddRingFrom({dir.File(QStringLiteral("ring.gif"))});
            return QStringLiteral("add a ring");
        }
        if (choice >= 9 && choice < 13) // a tenth of the steps: every area several times, even in the shortest run
            return VisitNextArea();
        if (choice < 9) { // a tab of the settings or of the views, clicked
            QList<QTabBar*> bars;
            for (QTabBar* bar : window.findChildren<QTabBar*>())
                if (bar->isVisibleTo(&window) && bar->count() > 1)
                    bars << bar;
            if (!bars.isEmpty()) {
                QTabBar* bar = bars[Pick(int(bars.size()))];
                const int tab = Pick(bar->count());
                if (bar->isTabVisible(tab) && bar->isTabEnabled(tab)) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                    return QStringLiteral("click tab ") + bar->tabText(tab);
                }
            }
        }
        // The trim bar's controls are one in six steps: each of its commands reads the clip again.
        QList<QWidget*> trim, others;
        for (QWidget* control : Controls())
            (window.Trim()->isAncestorOf(control) ? trim : others) << control;
        const QList<QWidget*>& controls = trim.isEmpty() || (!others.isEmpty() && Pick(6) != 0) ? others : trim;
        QWidget* control = controls[Pick(int(controls.size()))];
        Note(control);
        return Act(control);
    }
};

} // namespace

TEST_F(DesignerMonkey, RandomEditingKeepsAValidDesignAndAnAliveWindow)
{
    const std::optional<quint32> given = MonkeySeed();
    ASSERT_TRUE(given) << "TESSALINE_MONKEY_SEED is not a whole number from 0 to 4294967295";
    const quint32 seed = *given;
    const int steps = qEnvironmentVariableIsSet("TESSALINE_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("TESSALINE_MONKEY_STEPS") : DefaultSteps;
    std::printf("designer monkey: seed %u, %d steps (TESSALINE_MONKEY_SEED=%u TESSALINE_MONKEY_STEPS=%d "
                "repeats this run)\n", seed, steps, seed, steps);
    std::fflush(stdout);
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    random.seed(seed);
    QStandardPaths::setTestModeEnabled(true);
    WriteMovingBox(dir.File(QStringLiteral("box.mp4")), 1);
    WriteGif(dir.File(QStringLiteral("ring.gif")), BouncingBall(8));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.OpenPaths({dir.File(QStringLiteral("box.mp4"))}));
    auto* rings = window.findChild<RingsList*>();
    auto* turntable = window.findChild<TurntableSection*>();
    QWidget* object = ControlNamed(&window, QStringLiteral("Object"));
    ASSERT_TRUE(rings) << "no rings list";
    ASSERT_TRUE(turntable) << "no turntable section";
    ASSERT_TRUE(object) << "no control called Object";
    areas = {{QStringLiteral("rings list"), rings}, {QStringLiteral("Object choice"), object},
             {QStringLiteral("trim bar"), window.Trim()}, {QStringLiteral("turntable section"), turntable}};
    ASSERT_TRUE(window.Trim()->isVisibleTo(&window)) << "a video's frames show the trim bar";

    DialogWatcher refusals; // a trim or crop the disc cannot take is told in a box, and answered
    QElapsedTimer clock;
    clock.start();
    QCryptographicHash trail(QCryptographicHash::Sha1); // the steps taken, to see that a replay took the same
    int step = 0;
    for (; step < steps && clock.elapsed() < CapSeconds * 1000; ++step) {
        const QString action = Step(rings);
        QApplication::processEvents();
        // A box told a refusal, or a slow command showed its progress: the window is
        // active again before the next step, or where the focus goes (and what a field
        // commits as it leaves) would follow the clock.
        if (!window.isActiveWindow()) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "after step " << step + 1;
        }
        trail.addData(action.toUtf8());
        const std::string at = QStringLiteral("step %1 (%2)").arg(step + 1).arg(action).toStdString();
        ASSERT_TRUE(window.isVisible()) << at;
        const DiscDesign& design = window.Document()->Design();
        ASSERT_EQ(DiscProblem(design.settings, design.FrameCount()), "") << at;
        ASSERT_EQ(GeometryProblem(design), "") << at;
        if (step % 25 == 0) {
            ASSERT_FALSE(window.Disc()->Picture().isNull()) << at << ": the disc is not drawn";
        }
    }
    if (step < steps)
        std::printf("designer monkey: stopped by the %d s cap after %d of %d steps "
                    "(TESSALINE_MONKEY_STEPS=%d repeats what ran)\n", CapSeconds, step, steps, step);
    std::printf("designer monkey: %d steps in %.1f s (their trail %s), %d refusals told; driven:", step,
                clock.elapsed() / 1000.0, trail.result().toHex().left(12).constData(), refusals.Seen);
    for (const auto& [name, root] : areas) {
        std::printf(" %s %d,", qPrintable(name), driven.value(name));
        if (step == steps && steps >= DefaultSteps) {
            EXPECT_GT(driven.value(name) + unoffered.value(name), 0) << "the monkey never visited the " << name.toStdString();
        }
    }
    std::printf("\n");
    EXPECT_GT(window.Document()->UndoStack()->count(), 0) << "the monkey changed the design";
    window.Document()->MarkSaved();
    WaitForBackgroundWork();
}
