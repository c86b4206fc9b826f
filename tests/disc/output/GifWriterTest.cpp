// The GIF encoder read back with giflib: one palette made from the frames'
// own colours, close to them on smooth pictures, and no dither along edges.
#include "disc/output/GifWriter.h"
#include "tests/support/GifFile.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A shaded ball on a sky that fades from top to bottom, the ball at `x`.
QImage Ball(int side, int x)
{
    QImage image(side, side, QImage::Format_ARGB32);
    const double radius = side * 0.3;
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            const double v = double(py) / side;
            QRgb colour = qRgb(int(90 + 140 * v), int(140 + 100 * v), int(220 + 35 * v));
            const double nx = (px - x) / radius, ny = (py - side / 2.0) / radius, r2 = nx * nx + ny * ny;
            if (r2 < 1) {
                // Lit from the upper left.
                const double light = std::max(0.0, (-nx - ny + std::sqrt(1 - r2)) / std::sqrt(3.0));
                const double shade = 0.15 + 0.85 * light;
                colour = qRgb(int(230 * shade), int(60 * shade), int(40 * shade));
            }
            image.setPixel(px, py, colour);
        }
    return image;
}

// Smooth shading over most of the colour cube, shifted from frame to frame.
QImage Rainbow(int side, int shift)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double u = double(x) / side, v = double(y) / side;
            image.setPixel(x, y, qRgb(int(255 * u), int(40 + 180 * v), int(127 + 127 * std::sin(6 * (u + v) + shift))));
        }
    return image;
}

// Two flat colours side by side, the edge between them smoothed over two pixels.
QImage Edge(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    const QColor left(200, 30, 60), right(20, 120, 220);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double t = std::clamp((x - side / 2.0 + y * 0.3 - side * 0.15) / 2, 0.0, 1.0);
            image.setPixel(x, y, qRgb(int(left.red() + t * (right.red() - left.red())),
                                      int(left.green() + t * (right.green() - left.green())),
                                      int(left.blue() + t * (right.blue() - left.blue()))));
        }
    return image;
}

} // namespace

TEST(GifWriter, OnePaletteFromTheFramesKeepsTheirColours)
{
    struct Case { const char* name; QList<QImage> frames; double meanError; int largestError; };
    // A palette of a fixed 6 x 6 x 6 cube is off by 12 on average and up to 25.
    const Case cases[] = {
        {"a shaded ball on a sky", {Ball(96, 40), Ball(96, 56)}, 1, 4},
        {"flat colours and an edge", {Edge(64), Edge(64).mirrored(true, false)}, 0.1, 2},
        {"smooth shading over most colours", {Rainbow(96, 0), Rainbow(96, 1), Rainbow(96, 2)}, 9, 40},
    };
    for (const Case& c : cases) {
        const GifFile gif = ReadGif(EncodeGif(c.frames, QList<int>(c.frames.size(), 5)));
        ASSERT_EQ(gif.frames.size(), c.frames.size()) << c.name;
        EXPECT_EQ(gif.globalColours, 256) << c.name;
        EXPECT_EQ(gif.localColourMaps, 0) << c.name << ": one palette for the whole animation";
        for (int f = 0; f < c.frames.size(); ++f) {
            const ColourError error = CompareColours(gif.frames[f], c.frames[f]);
            EXPECT_LT(error.mean, c.meanError) << c.name << ", frame " << f;
            EXPECT_LE(error.largest, c.largestError) << c.name << ", frame " << f;
        }
    }
}

TEST(GifWriter, FlatColoursComeBackExactlyWithoutADitherPattern)
{
    const QImage edge = Edge(64);
    const GifFile gif = ReadGif(EncodeGif({edge}, {5}));
    ASSERT_EQ(gif.frames.size(), 1);
    // Away from the edge every pixel is its flat colour: no pattern along it.
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x : {0, 10, 20, 44, 54, 63})
            differing += gif.frames[0].pixel(x, y) != edge.pixel(x, y);
    EXPECT_EQ(differing, 0);
}
