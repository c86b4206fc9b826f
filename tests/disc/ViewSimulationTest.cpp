// The simulated view: S = N shows each frame in turn in place, S = N + 1 walks,
// the picture is mirrored, and the GIF keeps true time.
#include "disc/DiscGeometry.h"
#include "disc/DiscOutputs.h"
#include "disc/GifWriter.h"
#include "disc/ViewSimulation.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

DiscDesign Coloured(int frames, int slits)
{
    DiscDesign design;
    design.settings.slitCount = slits;
    for (int k = 0; k < frames; ++k) {
        QImage frame(40, 40, QImage::Format_ARGB32_Premultiplied);
        frame.fill(QColor::fromHsv(k * 300 / frames, 255, 255));
        design.frames << frame;
    }
    return design;
}

// White frames but frame `k`, which is red.
DiscDesign Solo(int frames, int slits, int k)
{
    DiscDesign design = Coloured(frames, slits);
    for (int i = 0; i < frames; ++i)
        design.frames[i].fill(i == k ? Qt::red : Qt::white);
    return design;
}

// The angle (radians, y up, as seen in the view) of the middle of the red on a ring.
double WhereRedIs(const QImage& view, double radiusPx)
{
    double x = 0, y = 0;
    for (int step = 0; step < 3600; ++step) {
        const double a = step * 2 * std::numbers::pi / 3600;
        const QColor c = view.pixelColor(int(view.width() / 2.0 + radiusPx * std::cos(a)),
                                         int(view.height() / 2.0 - radiusPx * std::sin(a)));
        const double redness = std::max(0, c.red() - c.green());
        x += redness * std::cos(a), y += redness * std::sin(a);
    }
    return std::atan2(y, x);
}

double PictureRing(const DiscDesign& design, int side)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    const PicturePlace place = g.PlaceFor(1.0);
    return (place.bottomRadius + place.size.height() / 2) * side / design.settings.diameterMm;
}

} // namespace

TEST(ViewSimulation, AsManySlitsAsFramesShowsEachFrameInPlaceInTurn)
{
    EXPECT_EQ(ViewSimulation(Coloured(12, 0), 100).GlimpsesPerLoop(), 12);
    EXPECT_DOUBLE_EQ(ViewSimulation(Coloured(12, 0), 100).PicturesPerSecond(), 18);
    for (int k : {0, 1, 4, 11}) {
        const DiscDesign design = Solo(12, 0, k);
        const ViewSimulation view(design, 300);
        // Glimpse k shows frame k at the top, where frame 0 stood at glimpse 0.
        EXPECT_NEAR(WhereRedIs(view.Glimpse(k), PictureRing(design, 300)), std::numbers::pi / 2, 0.01) << k;
    }
}

TEST(ViewSimulation, OneSlitMoreWalksTheFigureRoundTheDiscInTheMirror)
{
    // Frame k, seen at glimpse k, has moved on by k (1/12 - 1/13) of a turn;
    // spun clockwise and seen in the mirror, that is clockwise in the view.
    const double step = 2 * std::numbers::pi * (1.0 / 12 - 1.0 / 13);
    for (int k : {1, 3, 5}) {
        const DiscDesign design = Solo(12, 13, k);
        const ViewSimulation view(design, 300);
        EXPECT_EQ(view.GlimpsesPerLoop(), 13);
        EXPECT_NEAR(WhereRedIs(view.Glimpse(k), PictureRing(design, 300)), std::numbers::pi / 2 - k * step, 0.02) << k;
    }
}

TEST(ViewSimulation, TheGifLoopsOneTurnInTrueTime)
{
    EXPECT_EQ(GifDelays(3, 1.0 / 15), (QList<int>{7, 6, 7}));
    EXPECT_EQ(GifDelays(4, 0.5), (QList<int>{50, 50, 50, 50}));
    DiscDesign design = Coloured(12, 13);
    design.settings.turnsPerSecond = 100.0 / 13 / 8; // one glimpse every 8 hundredths
    QBuffer gif;
    gif.setData(ViewGif(design, 120));
    gif.open(QIODevice::ReadOnly);
    QImageReader reader(&gif, "gif");
    EXPECT_EQ(reader.imageCount(), 13);
    EXPECT_EQ(reader.loopCount(), -1) << "forever";
    QImage frame;
    ASSERT_TRUE(reader.read(&frame));
    EXPECT_EQ(frame.size(), QSize(120, 120));
    EXPECT_EQ(reader.nextImageDelay(), 80);
}
