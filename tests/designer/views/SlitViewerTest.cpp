// The view through the slits: what is seen fills the pane, and above 60
// glimpses a second it shows 1 in k of them, evenly, and says so.
#include "designer/views/SlitViewer.h"
#include "disc/design/Turntable.h"
#include "tests/support/Animations.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the viewer in a real window and reads back its pixels, its glimpse numbers and its
// description. Ball makes a design of 12 pictures, so the glimpses a second are 12 times the turns
// a second it is given. The window must be exposed before the view is grabbed or its glimpses are
// sampled.
DiscDesign Ball(double turnsPerSecond = 1.5)
{
    DiscDesign design;
    design.frames = BouncingBall(12);
    design.settings.turnsPerSecond = turnsPerSecond;
    return design;
}

// Pixels across the middle row that are not the dark surround.
int SeenWidth(const QImage& view)
{
    const int y = view.height() / 2;
    // -1 means nothing seen yet; a row that is surround throughout keeps it and gives width 0.
    int first = -1, last = -1;
    for (int x = 0; x < view.width(); ++x)
        if (view.pixel(x, y) != qRgb(40, 40, 40)) {
            first = first < 0 ? x : first;
            last = x;
        }
    // Both ends count, and surround-coloured pixels between them are included: from 10 to 289 the
    // width is 280.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST(SlitViewer, WhatIsSeenFillsThePane)
{
    // Tall, wide and square panes, so that either side can be the one that limits the view: 315,
    // 400 and 300 pixels.
    for (const QSize pane : {QSize(315, 575), QSize(600, 400), QSize(300, 300)}) {
        SCOPED_TRACE(pane.width());
        SlitViewer viewer;
        viewer.resize(pane);
        viewer.SetDesign(Ball());
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        // RGB32 makes every pixel opaque, which the comparison with qRgb in SeenWidth needs.
        const QImage view = viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int shorter = std::min(pane.width(), pane.height());
        EXPECT_GE(SeenWidth(view), 0.9 * shorter);
        EXPECT_LE(SeenWidth(view), shorter);
    }
}

TEST(SlitViewer, AboveSixtyGlimpsesASecondItShowsOneInKAndSaysSo)
{
    const struct {
        double turns;
        int step;
        QString said;
    } cases[] = {
        {1.5, 1, "18 pictures a second; the figure moves in place"},
        {5, 1, "60 pictures a second; the figure moves in place"},
        {6, 2, "72 pictures a second; the figure moves in place; the view shows 1 in 2 glimpses"},
        {20, 4, "240 pictures a second; the figure moves in place; the view shows 1 in 4 glimpses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        SlitViewer viewer;
        viewer.resize(200, 200);
        viewer.SetDesign(Ball(c.turns));
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        EXPECT_EQ(viewer.GlimpseStep(), c.step);
        EXPECT_EQ(viewer.Description(), c.said);
        // Every glimpse the view shows while it plays, until three different ones
        // have shown (a second at most on a quiet machine; the cap is for a busy one).
        QSet<int> shown;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            shown.insert(viewer.CurrentGlimpse());
            return shown.size() >= 3;
        }, 20000)) << "the view played only " << shown.size() << " different glimpses";
        for (const int glimpse : shown)
            EXPECT_EQ(glimpse % c.step, 0) << glimpse;
    }
}

TEST(SlitViewer, ADiscWithoutSlitsHasNoViewThroughThem)
{
    SlitViewer viewer;
    viewer.resize(300, 300);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    DiscDesign design{{}, BouncingBall(54), {}};
    design.settings.noSlits = true;
    design.settings.turnsPerSecond = Rpm33 / 60;
    viewer.SetDesign(design);
    // The viewer is visible and has a design with pictures, so -1 here comes from the missing
    // slits.
    EXPECT_EQ(viewer.CurrentGlimpse(), -1);
    EXPECT_EQ(viewer.Description(), "No slits: a camera or a strobe light does their work");
}
