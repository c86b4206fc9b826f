// Where things lie: every picture inside its sector and the band, slits between pictures.
#include "disc/design/DiscGeometry.h"

#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The picture's four corners on the disc, in mm (y up).
QPolygonF Corners(const DiscGeometry& g, int k, const PicturePlace& p)
{
    // `out` points from the centre through the middle of the picture and `across` is `out` turned
    // a quarter clockwise. For frame 0 at the top they are (0, 1) and (1, 0), so the corners come
    // as bottom left, bottom right, top right, top left.
    const double a = g.frameAngles[k];
    const QPointF out(std::cos(a), std::sin(a)), across(std::sin(a), -std::cos(a));
    const double w = p.size.width() / 2, b = p.bottomRadius, t = b + p.size.height();
    return {out * b - across * w, out * b + across * w, out * t + across * w, out * t - across * w};
}

} // namespace

TEST(DiscGeometry, EveryPictureFitsItsSectorAndTheBand)
{
    // One and two frames give the widest sectors and 120 very narrow ones, and the aspects cover
    // tall, square and wide pictures, so both the band and the sector's borders get to limit the
    // size.
    for (int frames : {1, 2, 3, 8, 12, 16, 36, 120})
        for (double aspect : {0.5, 1.0, 2.0}) {
            const DiscGeometry g = ComputeGeometry(DiscSettings{}, frames);
            const PicturePlace place = g.PlaceFor(aspect);
            EXPECT_NEAR(place.size.width() / place.size.height(), aspect, 1e-9);
            EXPECT_GT(place.size.height(), 0);
            // The middle of the bottom edge is the picture's nearest point to the centre, so this
            // one radius keeps the whole picture off the inner border. Outwards the corners reach
            // farthest, which is why they are measured one by one.
            EXPECT_GE(place.bottomRadius, g.bandInnerRadius - 1e-9);
            for (int k = 0; k < frames; ++k)
                for (const QPointF& corner : Corners(g, k, place)) {
                    EXPECT_LE(std::hypot(corner.x(), corner.y()), g.bandOuterRadius + 1e-6) << frames;
                    if (frames > 2) { // within the sector's two borders
                        const double a = g.frameAngles[k], half = g.sectorAngle / 2;
                        double off = std::atan2(corner.y(), corner.x()) - a;
                        // atan2 answers from -pi to pi while the frame angles run on past pi.
                        // Frame 6 of 12 stands at 270 degrees and its corners come back near -90,
                        // so the raw difference is about -360 until remainder folds it to about 0.
                        off = std::remainder(off, 2 * std::numbers::pi);
                        EXPECT_LE(std::abs(off), half + 1e-9) << frames << " frames, aspect " << aspect;
                    }
                }
        }
}

TEST(DiscGeometry, FramesGoCounterClockwiseFromTheTopAndSlitsLieBetweenThem)
{
    // Twelve frames stand 30 degrees apart from 90 degrees on, and slit 0 lies half a step
    // further, at 105 degrees.
    const DiscGeometry g = ComputeGeometry(DiscSettings{}, 12);
    EXPECT_NEAR(g.frameAngles[0], std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(g.frameAngles[1] - g.frameAngles[0], 2 * std::numbers::pi / 12, 1e-12);
    ASSERT_EQ(g.slitAngles.size(), 12);
    EXPECT_NEAR(g.slitAngles[0] - g.frameAngles[0], std::numbers::pi / 12, 1e-12);
    EXPECT_DOUBLE_EQ(g.radius, 90);
    EXPECT_DOUBLE_EQ(g.slitInnerRadius, 90 - 22.5);
    EXPECT_LT(g.bandOuterRadius, g.slitInnerRadius);
    DiscSettings walk;
    walk.slitCount = 13;
    EXPECT_EQ(ComputeGeometry(walk, 12).slitAngles.size(), 13);
}
