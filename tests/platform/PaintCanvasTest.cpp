#include "platform/PaintCanvas.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

TEST(Explore, Shapes)
{
    QImage image = WhiteImage(12, 12);
    TPaintCanvas canvas;
    ASSERT_TRUE(canvas.Attach(&image));
    canvas.Rectangle(1, 1, 5, 4);
    canvas.Ellipse(5, 5, 11, 11);
    canvas.MoveTo(0, 11);
    canvas.LineTo(4, 7);
    canvas.Detach();
    std::cout << Picture(image);
}
