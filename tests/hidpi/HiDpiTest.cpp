// The window at a scale factor of 2: layout in logical pixels, the preview at
// the screen's device pixels with lines one device pixel wide.
#include "tests/support/Pixels.h"
#include "tests/ui/WindowFixture.h"

TEST_F(Window, PreviewIsDrawnAtDevicePixelsWithOnePixelLines)
{
    ASSERT_EQ(form.Widget()->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(form.ClientWidth(), 382);
    EXPECT_EQ(form.Panel1->Widget()->geometry(), QRect(277, 0, 105, 304));

    Type("9"); // no spoke points right or straight up
    const QImage surface = form.SurfaceImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(surface.size(), QSize(764, 608));
    EXPECT_EQ(CountGreys(surface), 0) << "pure black and white, no smoothing";

    // Right of the centre (382, 304) the ray crosses the eight rings, each one pixel wide.
    std::vector<int> runs;
    for (int x = 385, run = 0; x < 764; ++x) {
        if (IsBlack(surface, x, 304)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(runs, std::vector<int>(8, 1));
    // The outer ring touches the top and bottom device rows.
    EXPECT_TRUE(IsBlack(surface, 382, 0));
    EXPECT_TRUE(IsBlack(surface, 382, 607));
    // Spoke 0, to the left, is one device row tall.
    for (int x = 100; x < 370; x += 37) {
        EXPECT_TRUE(IsBlack(surface, x, 304)) << x;
        EXPECT_FALSE(IsBlack(surface, x, 303)) << x;
        EXPECT_FALSE(IsBlack(surface, x, 305)) << x;
    }
    // What the window shows is that surface, pixel for pixel.
    const QImage shown = form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(0, 0, 554, 608), surface.copy(0, 0, 554, 608));
}
