// The simulated view: S = N shows each frame in turn in place, S = N + 1 walks,
// the picture is mirrored, the GIF keeps true time, and on a disc of rings an
// inner ring's figure moves through the shared slits as its motion text says.
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/RingGeometry.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/GifWriter.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/simulate/ViewSimulation.h"
#include "tests/support/GifFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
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

TEST(ViewSimulation, GifDelaysAddUpToTheTrueTime)
{
    EXPECT_EQ(GifDelays(3, 1.0 / 15), (QList<int>{7, 6, 7}));
    EXPECT_EQ(GifDelays(4, 0.5), (QList<int>{50, 50, 50, 50}));
}

TEST(ViewSimulation, TheGifShowsEveryStepthGlimpseInTrueTimeAndLoopsOnWholeTurns)
{
    // Players show no delay under 2 hundredths: above 50 glimpses a second the
    // GIF shows every step-th glimpse, as a camera would.
    struct Case { int frames, slits; double turnsPerSecond; int step, gifFrames; };
    const Case cases[] = {
        {12, 12, 1.5, 1, 12},    {12, 13, 100.0 / 13 / 8, 1, 13}, {12, 36, 1.5, 2, 18},
        {12, 120, 1.5, 4, 30},   {12, 13, 5, 2, 13},              {12, 360, 100, 720, 1},
    };
    for (const Case& c : cases) {
        DiscDesign design = Coloured(c.frames, c.slits);
        design.settings.turnsPerSecond = c.turnsPerSecond;
        design.settings.slitWidthMm = 0.5;
        ASSERT_TRUE(DiscProblem(design.settings, c.frames).isEmpty()) << c.slits;
        const std::string name = std::to_string(c.slits) + " slits at " + std::to_string(c.turnsPerSecond);
        EXPECT_EQ(ViewGifGlimpseStep(design), c.step) << name;
        const GifFile gif = ReadGif(ViewGif(design, 60));
        ASSERT_EQ(gif.frames.size(), c.gifFrames) << name;
        EXPECT_EQ(c.gifFrames * c.step % c.slits, 0) << name << ": the loop ends on a whole turn";
        const double trueCs = 100.0 * c.gifFrames * c.step / (c.slits * c.turnsPerSecond);
        int sum = 0;
        for (int delay : gif.delaysCs) {
            EXPECT_GE(delay, 2) << name;
            sum += delay;
        }
        EXPECT_NEAR(sum, trueCs, 1) << name;
        // The second frame is the step-th glimpse.
        const ViewSimulation view(design, 60);
        const int second = 1 % c.gifFrames;
        EXPECT_LT(CompareColours(gif.frames[second], view.Glimpse(second * c.step)).mean, 2) << name;
    }
}

TEST(ViewSimulation, TheGifLoopsForever)
{
    QBuffer gif;
    gif.setData(ViewGif(Coloured(12, 13), 120));
    gif.open(QIODevice::ReadOnly);
    QImageReader reader(&gif, "gif");
    EXPECT_EQ(reader.loopCount(), -1);
    QImage frame;
    ASSERT_TRUE(reader.read(&frame));
    EXPECT_EQ(frame.size(), QSize(120, 120));
}

namespace {

// A disc of 12 slits whose first ring is blank and whose second, of `frames`
// pictures, has picture `k` red: where the red is shows where that ring's figure is.
DiscDesign InnerSolo(int frames, int k)
{
    DiscDesign design = Solo(12, 12, -1);
    InnerRing ring{Solo(frames, 12, k).frames, {}, {}};
    design.innerRings << ring;
    return design;
}

double InnerRingRadius(const DiscDesign& design, int side)
{
    const PicturePlace place = PlaceRings(design.settings, RingShapes(design))[1].place;
    return (place.bottomRadius + place.size.height() / 2) * side / design.settings.diameterMm;
}

} // namespace

TEST(ViewSimulation, AnInnerRingsFigureMovesAsItsMotionTextSays)
{
    for (const int frames : {9, 13}) {
        SCOPED_TRACE(frames);
        const QString text = RingMotionText(12, frames, 1.5);
        static const QRegularExpression motion(QStringLiteral("^walks (forward|back) at ([0-9.]+) turns a second"));
        const QRegularExpressionMatch m = motion.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        // Glimpse g shows the ring's picture g; where it stands says how far the figure has gone in g glimpses.
        const int g = frames == 9 ? 3 : 6;
        const DiscDesign design = InnerSolo(frames, g);
        ASSERT_TRUE(RingsProblem(design).isEmpty()) << RingsProblem(design).toStdString();
        const ViewSimulation view(design, 300);
        EXPECT_EQ(view.GlimpsesPerLoop(), 12) << "the slits are the disc's";
        const double moved = std::remainder(WhereRedIs(view.Glimpse(g), InnerRingRadius(design, 300)) -
                                                std::numbers::pi / 2, 2 * std::numbers::pi);
        // Forward is clockwise in the mirror, as the first ring's figure walks with one slit more.
        const double sign = m.captured(1) == u"forward" ? -1 : 1;
        const double said = sign * m.captured(2).toDouble() * g * view.SecondsPerGlimpse() * 2 * std::numbers::pi;
        EXPECT_NEAR(moved, said, 0.012) << text.toStdString();
    }
    // The view of a disc of rings keeps the slits' time: one turn is 12 glimpses of 1/18 s.
    const GifFile gif = ReadGif(ViewGif(InnerSolo(9, 0), 60));
    EXPECT_EQ(gif.frames.size(), 12);
    int sum = 0;
    for (int delay : gif.delaysCs)
        sum += delay;
    EXPECT_NEAR(sum, 100 / 1.5, 1);
}
