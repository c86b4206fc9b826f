// Pixel coverage of the canvas on an image: exclusive right and bottom bounds,
// one-unit lines without their end point, pure black on white.
#include "platform/PaintCanvas.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

// Draws with the canvas on a 12 x 12 white image and compares the result, mostly as text with one
// character per pixel and '#' for black. The fixture attaches the canvas before each test, and the
// image is read after the canvas has been detached. The tests without the fixture cover a canvas
// with no target and text output.
struct Canvas : testing::Test {
    QImage image = WhiteImage(12, 12);
    TPaintCanvas canvas;
    void SetUp() override { ASSERT_TRUE(canvas.Attach(&image)); }
    std::string Drawn()
    {
        // The canvas lets go of the image before it is read, so a test calls this once, after its
        // last drawing step.
        canvas.Detach();
        return Picture(image);
    }
};

} // namespace

TEST_F(Canvas, RectangleOutlineStopsBeforeRightAndBottomBounds)
{
    canvas.Pen.Color = clBlack;
    // Columns 1 to 4 and rows 1 to 3 are touched; column 5 and row 4 are the excluded bounds.
    canvas.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(Drawn(), "............\n"
                       ".####.......\n"
                       ".#..#.......\n"
                       ".####.......\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n");
}

TEST_F(Canvas, EllipseStaysInsideItsBoundsAndIsFilledWithTheBrush)
{
    // On a black ground the white fill shows up, and any fill spilling into column or row 10 would
    // too.
    image.fill(Qt::black);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(0, 0, 10, 10);
    canvas.Detach();
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(IsBlack(image, 10, i)) << "column 10 is outside, row " << i;
        EXPECT_TRUE(IsBlack(image, i, 10)) << "row 10 is outside, column " << i;
    }
    const std::string rows = Picture(image);
    // Touches every side of its box: columns 0 and 9, rows 0 and 9.
    EXPECT_TRUE(IsBlack(image, 0, 4) && IsBlack(image, 9, 4));
    EXPECT_TRUE(IsBlack(image, 4, 0) && IsBlack(image, 4, 9));
    EXPECT_FALSE(IsBlack(image, 4, 4)) << rows; // white inside
    // No grey pixel means the edge is drawn without smoothing.
    EXPECT_EQ(CountGreys(image), 0) << rows;
}

TEST_F(Canvas, LineLeavesItsEndPointUndrawnAndZeroLengthDrawsNothing)
{
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(0, 11);
    // Draws (0, 11), (1, 10), (2, 9) and (3, 8), and leaves (4, 7) white.
    canvas.LineTo(4, 7);
    canvas.MoveTo(6, 2);
    canvas.LineTo(11, 2);
    canvas.MoveTo(8, 8);
    canvas.LineTo(8, 8);
    // The pen position moves to the end point even when no pixel is drawn.
    EXPECT_EQ(canvas.PenPosX(), 8);
    EXPECT_EQ(Drawn(), "............\n"
                       "............\n"
                       "......#####.\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "............\n"
                       "...#........\n"
                       "..#.........\n"
                       ".#..........\n"
                       "#...........\n");
}

TEST_F(Canvas, EmptyOrReversedBoundsFollowTheSameRule)
{
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(3, 3, 3, 9); // empty: nothing
    canvas.Ellipse(5, 5, 5, 5);
    canvas.Rectangle(5, 4, 1, 1); // the same box as (1, 1, 5, 4)
    // Twelve rows of 12 pixels and a line break, so pixel (x, row) stands at row * 13 + x.
    std::string expected(12 * 13, '.');
    for (int row = 0; row < 12; ++row)
        expected[row * 13 + 12] = '\n';
    // The top and bottom edges, rows 1 and 3; the two sides in row 2 follow.
    for (int x = 1; x <= 4; ++x)
        expected[1 * 13 + x] = expected[3 * 13 + x] = '#';
    expected[2 * 13 + 1] = expected[2 * 13 + 4] = '#';
    EXPECT_EQ(Drawn(), expected);
}

TEST(CanvasTarget, DrawingWithoutATargetIsAnErrorNotACrash)
{
    TPaintCanvas canvas;
    try {
        canvas.Rectangle(0, 0, 4, 4);
        // Reached when nothing was thrown, so a silent return fails the test as well.
        FAIL() << "expected an exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Canvas does not allow drawing");
    }
}

TEST(CanvasTarget, TextStandsOnAnOpaqueBandOfTheBrushColour)
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    TPaintCanvas canvas;
    ASSERT_TRUE(canvas.Attach(&image));
    canvas.Font.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.TextOut(10, 10, QStringLiteral("Mm"));
    canvas.Detach();
    // The band starts at x = 10, so column 9 must keep the grey ground.
    EXPECT_EQ(image.pixel(9, 12), QColor(Qt::gray).rgb()) << "left of the band";
    EXPECT_EQ(image.pixel(11, 10), qRgb(255, 255, 255)) << "top-left corner of the band";
    int black = 0;
    // Counts dark pixels where the text stands. The limit of 64 leaves out pale smoothed edges,
    // and the low total asked for does not tie the test to one font.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 40; ++x)
            black += qGray(image.pixel(x, y)) < 64;
    EXPECT_GT(black, 10) << "the glyphs are drawn";
}
