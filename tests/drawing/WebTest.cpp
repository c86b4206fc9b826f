// The template's exact drawing calls, and what it looks like on an image.
#include "drawing/Web.h"
#include "platform/PaintCanvas.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Calls(int w, int h, int frames)
{
    TRecordingCanvas canvas;
    DrawWebTemplate(canvas, w, h, frames);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    return canvas.Calls;
}

std::string Ellipse(int x1, int y1, int x2, int y2)
{
    return "Ellipse(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) +
           "," + std::to_string(y2) + ") pen=000000 brush=FFFFFF";
}

std::string Spoke(int cx, int cy, int x, int y)
{
    return "Line(" + std::to_string(cx) + "," + std::to_string(cy) + "," + std::to_string(x) + "," +
           std::to_string(y) + ") pen=000000 brush=FFFFFF";
}

std::string Ground(int w, int h)
{
    return "Rectangle(0,0," + std::to_string(w) + "," + std::to_string(h) + ") pen=FFFFFF brush=FFFFFF";
}

std::vector<TPoint> SpokeEnds(int w, int h, int frames)
{
    std::vector<TPoint> ends;
    for (const std::string& call : Calls(w, h, frames)) {
        int cx, cy, x, y;
        if (std::sscanf(call.c_str(), "Line(%d,%d,%d,%d)", &cx, &cy, &x, &y) == 4)
            ends.push_back({x, y});
    }
    return ends;
}

} // namespace

TEST(DrawWeb, WorkedExample640x480With12FramesCallForCall)
{
    const std::vector<std::string> expected = {
        Ground(640, 480),
        Ellipse(80, 0, 560, 480),    Ellipse(110, 30, 530, 450), Ellipse(140, 60, 500, 420),
        Ellipse(170, 90, 470, 390),  Ellipse(200, 120, 440, 360), Ellipse(230, 150, 410, 330),
        Ellipse(260, 180, 380, 300), Ellipse(290, 210, 350, 270),
        Spoke(320, 240, 80, 240),    Spoke(320, 240, 112, 360),  Spoke(320, 240, 200, 448),
        Spoke(320, 240, 320, 480),   Spoke(320, 240, 440, 448),  Spoke(320, 240, 528, 360),
        Spoke(320, 240, 560, 240),   Spoke(320, 240, 528, 120),  Spoke(320, 240, 440, 32),
        Spoke(320, 240, 320, 0),     Spoke(320, 240, 200, 32),   Spoke(320, 240, 112, 120),
    };
    EXPECT_EQ(Calls(640, 480, 12), expected);
}

// The drawing keeps nothing from one call to the next and takes nothing from the
// canvas's pen and brush: drawn again on a canvas used since, it makes the same calls.
TEST(DrawWeb, SameInputGivesSameCalls)
{
    TRecordingCanvas canvas;
    DrawWebTemplate(canvas, 383, 304, 17);
    const std::vector<std::string> first = canvas.Calls;
    ASSERT_GT(first.size(), 17u) << "the ground, the rings and the spokes";
    DrawWebTemplate(canvas, 640, 480, 12);
    canvas.Pen.Color = RGB(255, 0, 0);
    canvas.Brush.Color = RGB(0, 0, 255);
    canvas.Calls.clear();
    DrawWebTemplate(canvas, 383, 304, 17);
    EXPECT_EQ(canvas.Calls, first);
}

TEST(DrawWeb, RingsForEachSurfaceShape)
{
    const struct {
        int w, h;
        std::string outer, inner;
    } cases[] = {
        // Odd width: the box is one unit wider than tall, margins equal on both sides.
        {383, 304, Ellipse(39, 0, 344, 304), Ellipse(172, 133, 211, 171)},
        // Portrait: the outer ring touches left and right, margins top and bottom.
        {300, 500, Ellipse(0, 100, 300, 400), Ellipse(126, 226, 174, 274)},
        {800, 600, Ellipse(100, 0, 700, 600), Ellipse(359, 259, 441, 341)},
        {1280, 960, Ellipse(160, 0, 1120, 960), Ellipse(580, 420, 700, 540)},
        {1600, 1200, Ellipse(200, 0, 1400, 1200), Ellipse(725, 525, 875, 675)},
        // Shorter side of 15 or less: step 0, all eight rings on the outer circle.
        {40, 15, Ellipse(13, 0, 27, 15), Ellipse(13, 0, 27, 15)},
        // Width 0 or 1: radius 0.
        {0, 0, Ellipse(0, 0, 0, 0), Ellipse(0, 0, 0, 0)},
        {1, 9, Ellipse(0, 4, 1, 5), Ellipse(0, 4, 1, 5)},
    };
    for (const auto& c : cases) {
        const auto calls = Calls(c.w, c.h, 0);
        ASSERT_EQ(calls.size(), 9u) << c.w << "x" << c.h;
        EXPECT_EQ(calls[0], Ground(c.w, c.h));
        EXPECT_EQ(calls[1], c.outer) << c.w << "x" << c.h;
        EXPECT_EQ(calls[8], c.inner) << c.w << "x" << c.h;
    }
}

TEST(DrawWeb, SpokeCountFollowsTheFrameCount)
{
    const struct {
        int frames;
        size_t spokes;
    } cases[] = {{-9, 0}, {-1, 0}, {0, 0}, {1, 1}, {9, 9}, {36, 36}, {99, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(SpokeEnds(383, 304, c.frames).size(), c.spokes) << "N=" << c.frames;
    EXPECT_EQ(SpokeEnds(383, 304, 1), (std::vector<TPoint>{{39, 152}})) << "one spoke, to the left";
    EXPECT_EQ(SpokeEnds(1, 1, 3), (std::vector<TPoint>{{0, 0}, {0, 0}, {0, 0}})) << "radius 0";
}

// At odd radii an end point can fall within a hair of a half; the angle and end
// point are computed with a 64-bit mantissa, which plain double arithmetic would
// round to the other pixel in these cases.
TEST(DrawWeb, SpokeEndsAtOddRadiiRoundInExtendedPrecision)
{
    const std::vector<TPoint> r151 = SpokeEnds(377, 303, 12); // cx 188, cy 151, r 151
    ASSERT_EQ(r151.size(), 12u);
    EXPECT_EQ(r151[1], (TPoint{57, 227}));  // 57.23, 226.500000000000007
    EXPECT_EQ(r151[2], (TPoint{113, 282})); // 112.500000000000014
    EXPECT_EQ(r151[7], (TPoint{319, 75}));  // 75.49999999999997997
    EXPECT_EQ(r151[8], (TPoint{263, 20}));  // 263.49999999999994
    EXPECT_EQ(r151[11], (TPoint{57, 76}));  // 75.500000000000048

    const std::vector<TPoint> r239 = SpokeEnds(552, 479, 3); // cx 276, cy 239, r 239
    EXPECT_EQ(r239, (std::vector<TPoint>{{37, 239}, {396, 446}, {395, 32}}));

    EXPECT_EQ(SpokeEnd(188, 151, 151, 15, 36), (TPoint{319, 226})); // 226.499999999999994
    EXPECT_EQ(SpokeEnd(188, 151, 151, 30, 36), (TPoint{112, 20}));  // 112.49999999999998797
}

TEST(DrawWeb, OnAnImageThePictureIsPureBlackAndWhite)
{
    QImage image = WhiteImage(640, 480);
    image.fill(Qt::red); // the ground must cover whatever was there
    TPaintCanvas canvas;
    ASSERT_TRUE(canvas.Attach(&image));
    DrawWebTemplate(canvas, 640, 480, 12);
    canvas.Detach();
    EXPECT_EQ(CountGreys(image), 0);
    // The outer ring spans columns 80 .. 559 and touches rows 0 and 479.
    EXPECT_TRUE(IsBlack(image, 80, 240));
    EXPECT_TRUE(IsBlack(image, 559, 240));
    EXPECT_FALSE(IsBlack(image, 560, 240));
    EXPECT_TRUE(IsBlack(image, 320, 0));
    EXPECT_TRUE(IsBlack(image, 320, 479));
    // Eight ring crossings along the spoke-free diagonal below the centre to the right.
    int crossings = 0;
    bool previous = false;
    for (int x = 325; x < 640; ++x) {
        const int y = 240 + (x - 320) * 3 / 10;
        const bool black = y < 480 && IsBlack(image, x, y);
        crossings += black && !previous;
        previous = black;
    }
    EXPECT_EQ(crossings, 8);
}

TEST(DrawWeb, AnotherFrameCountRepaintsTheWholeSurface)
{
    QImage twelve = WhiteImage(200, 150), five = WhiteImage(200, 150);
    TPaintCanvas canvas;
    ASSERT_TRUE(canvas.Attach(&twelve));
    DrawWebTemplate(canvas, 200, 150, 12);
    DrawWebTemplate(canvas, 200, 150, 5);
    ASSERT_TRUE(canvas.Attach(&five));
    DrawWebTemplate(canvas, 200, 150, 5);
    canvas.Detach();
    EXPECT_EQ(twelve, five);
}
