// Rings of pictures on one disc: where each lies, what the rules refuse, and how each moves against the slits.
#include "disc/design/RingGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Slits stay on, and they scale with the diameter: at 302 mm they are 37.75 mm long and their
// inner ends lie at 151 - 37.75 = 113.25 mm. Rings have to stay inside that.
DiscSettings TurntableSized(double diameterMm)
{
    DiscSettings s;
    s.diameterMm = diameterMm;
    return s;
}

// The outer edge of a ring's pictures: the corners farthest out.
double OuterEdge(const RingPlace& ring)
{
    // The top edge is straight, so its corners lie farther out than its middle. A 30 mm square
    // picture whose bottom is at 60 mm reaches 90 mm in the middle but hypot(90, 15) = 91.2 mm at
    // the corners.
    const PicturePlace& p = ring.place;
    return std::hypot(p.bottomRadius + p.size.height(), p.size.width() / 2);
}

} // namespace

// Radii and sizes are compared exactly, without a tolerance, so a lone ring has to come out of the
// same arithmetic as ComputeGeometry and PlaceFor. A design with one ring then keeps its pictures
// where they were.
TEST(RingGeometry, OneRingLiesExactlyAsADiscOfOneRing)
{
    for (int frames : {1, 9, 12, 36})
        for (double aspect : {0.5, 1.0, 2.0}) {
            const DiscSettings s;
            const QList<RingPlace> rings = PlaceRings(s, {RingShape{frames, aspect, {}}});
            ASSERT_EQ(rings.size(), 1);
            const DiscGeometry g = ComputeGeometry(s, frames);
            const PicturePlace alone = g.PlaceFor(aspect);
            EXPECT_EQ(rings[0].place.bottomRadius, alone.bottomRadius);
            EXPECT_EQ(rings[0].place.size, alone.size);
            EXPECT_EQ(rings[0].geometry.bandInnerRadius, g.bandInnerRadius);
            EXPECT_EQ(rings[0].geometry.bandOuterRadius, g.bandOuterRadius);
        }
}

TEST(RingGeometry, RingsStackInwardWithoutOverlapAndGivenSizesAreKept)
{
    // A RingShape holds the frames, the aspect (width over height) and a pair of outer radius and
    // picture height in mm. A 0 in the pair, or an empty pair, leaves that measure to be worked
    // out. Rings are listed from the rim inwards.
    struct Case {
        const char* name;
        QList<RingShape> rings;
        QList<double> outerEdges; // expected outer edge per ring; 0: not given
        QList<double> heights;    // expected picture height per ring; 0: not given
    };
    const QList<Case> cases = {
        {"three automatic rings", {{12, 1, {}}, {9, 1, {}}, {6, 1, {}}}, {0, 0, 0}, {0, 0, 0}},
        {"radius given", {{12, 1, {}}, {9, 1, {60, 0}}}, {0, 60}, {0, 0}},
        {"height given", {{12, 1, {0, 30}}, {9, 1.5, {0, 20}}, {8, 1, {}}}, {0, 0, 0}, {30, 20, 0}},
        {"both given", {{16, 1, {}}, {10, 1, {70, 18}}}, {0, 70}, {0, 18}},
    };
    const DiscSettings s = TurntableSized(302);
    // `hole` is the inner radius of the picture band, not the radius of the hole itself. It is
    // taken for 12 frames and used as the inner limit for every ring, whatever its own count.
    const double gap = BandGap(302), hole = ComputeGeometry(s, 12).bandInnerRadius;
    for (const Case& c : cases) {
        // RingsProblem is asked first, so PlaceRings gets just rings that passed, and a refusal
        // stops the test with its reason.
        ASSERT_TRUE(RingsProblem(s, c.rings).isEmpty()) << c.name << ": " << qPrintable(RingsProblem(s, c.rings));
        const QList<RingPlace> rings = PlaceRings(s, c.rings);
        ASSERT_EQ(rings.size(), c.rings.size()) << c.name;
        for (qsizetype i = 0; i < rings.size(); ++i) {
            const PicturePlace& p = rings[i].place;
            EXPECT_GE(p.size.height(), 1) << c.name << " ring " << i + 1;
            EXPECT_GE(p.bottomRadius, hole - 1e-9) << c.name << " ring " << i + 1;
            EXPECT_EQ(rings[i].geometry.frameAngles.size(), c.rings[i].frames) << c.name;
            if (c.outerEdges[i] > 0) {
                EXPECT_NEAR(OuterEdge(rings[i]), c.outerEdges[i], 1e-6) << c.name << " ring " << i + 1;
            }
            if (c.heights[i] > 0) {
                EXPECT_NEAR(p.size.height(), c.heights[i], 1e-9) << c.name << " ring " << i + 1;
            }
            if (i > 0) { // inside the ring outside it, with the usual gap
                // The outer ring's bottomRadius is its nearest point to the centre and OuterEdge
                // the inner ring's farthest. Comparing these two keeps the gap however the
                // pictures of two rings with different counts happen to face each other.
                EXPECT_LE(OuterEdge(rings[i]), rings[i - 1].place.bottomRadius - gap + 1e-6) << c.name << " ring " << i + 1;
            }
        }
        EXPECT_LE(OuterEdge(rings[0]), ComputeGeometry(s, c.rings[0].frames).bandOuterRadius + 1e-6) << c.name;
    }
}

// Messages are matched by their beginning, because several go on with computed figures. Each must
// name the ring at fault, counted from 1 at the rim.
TEST(RingGeometry, RingsThatCannotLieOnTheDiscAreRefusedByName)
{
    struct Case {
        const char* name;
        QList<RingShape> rings;
        const char* message;
    };
    // The bad radii differ in what they run into on this 302 mm disc. 140 mm is beyond the slits'
    // inner ends at 113.25 mm. 100 mm clears the slits but not ring 1, whose 30 mm pictures must
    // reach in to 83.25 mm or nearer. 4 mm is already within the hole and its margin, while 9 mm
    // is outside them but leaves no room for a picture.
    const QList<Case> cases = {
        {"into the slits", {{12, 1, {}}, {9, 1, {140, 0}}}, "Ring 2 reaches out to 140.0 mm, into the slits"},
        {"overlapping", {{12, 1, {0, 30}}, {9, 1, {100, 0}}}, "Ring 2 (out to 100.0 mm) overlaps ring 1, whose pictures "
                                                              "reach in to"},
        {"in the hole", {{12, 1, {}}, {9, 1, {4, 0}}}, "Ring 2 at 4.0 mm lies in the centre hole and its margin"},
        {"too tall", {{12, 1, {}}, {9, 1, {0, 90}}}, "Ring 2's pictures of 90.0 mm do not fit between"},
        {"no room left", {{12, 1, {}}, {9, 1, {9, 0}}}, "Ring 2 has no room left between 9.0 mm and the centre hole"},
        {"no room for many", QList<RingShape>{{24, 1, {}}} + QList<RingShape>(7, RingShape{360, 1, {}}),
         "Ring 8 has no room left between ring 7 and the centre hole"},
        {"no frames", {{12, 1, {}}, {0, 1, {}}}, "Ring 2 has 0 frames; a ring has 1 to 360."},
        {"a bad length", {{12, 1, {}}, {9, 1, {NAN, 0}}}, "Ring 2's radius and picture height must be lengths"},
        {"too many", QList<RingShape>(9, RingShape{12, 1, {}}), "A disc has 1 to 8 rings of pictures, not 9."},
        {"the disc's own", {{500, 1, {}}, {9, 1, {}}}, "Ring 1: A disc has 1 to 360 frames, not 500."},
    };
    const DiscSettings s = TurntableSized(302);
    for (const Case& c : cases)
        EXPECT_TRUE(RingsProblem(s, c.rings).startsWith(QString::fromUtf8(c.message)))
            << c.name << ": " << qPrintable(RingsProblem(s, c.rings));
}

TEST(RingGeometry, EachRingMovesAgainstTheDiscsSlits)
{
    // The walk's speed is turns x (slits / frames - 1). With 12 slits, 9 frames at 1.5 turns a
    // second give 1.5 x 1/3 = 0.5 forward, and 16 frames give 1.5 x -1/4 = -0.375, which is back.
    // The time once round is the inverse. Without slits there is nothing to move against and the
    // text is empty.
    struct Case {
        int slits, frames;
        double turns;
        const char* text;
    };
    const QList<Case> cases = {
        {12, 12, 1.5, "in place"},
        {12, 9, 1.5, "walks forward at 0.5 turns a second (once round in 2.0 s)"},
        {12, 16, 1.5, "walks back at 0.375 turns a second (once round in 2.7 s)"},
        {13, 12, 0.5, "walks forward at 0.0417 turns a second (once round in 24.0 s)"},
        {0, 12, 1.5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RingMotionText(c.slits, c.frames, c.turns), QString::fromUtf8(c.text)) << c.slits << "/" << c.frames;
    // The walk's time agrees with the one-ring disc's figure.
    DiscSettings walk;
    // The two functions must agree: 13 slits at half a turn a second give 6.5 glimpses a second,
    // and the 156 glimpses of a walk then take 24 s.
    walk.slitCount = 13;
    walk.turnsPerSecond = 0.5;
    EXPECT_NEAR(SecondsPerWalk(walk, 12), 24.0, 1e-9);
}
