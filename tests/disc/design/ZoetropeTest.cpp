// A zoetrope's strips worked out: lengths from the drum, the scaled defaults,
// the narrowing seen through the slits, and what makes no zoetrope.
#include "disc/design/Zoetrope.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

// Checks the strips of a drum toy: ComputeZoetrope turns a ZoetropeSettings and a frame count into
// lengths, and ZoetropeProblem says in words why a combination is refused. A length of 0 in the
// settings is filled in from the drum's diameter. A zoetrope shares its wall between slits and
// pictures, while a praxinoscope has mirrors instead, so its pictures take the whole wall and a
// second strip follows the mirror faces.
TEST(Zoetrope, StripsFollowTheDrum)
{
    // With 0 given, the wall is 0.4 of the drum, the slits take 0.4 of the wall, and a slit is
    // 1/60 of the drum wide up to 5 mm. A 200 mm drum gives 80, 32 and 3.33 mm; a 600 mm drum
    // would give slits of 10 mm and is held to 5.
    struct Case {
        double drum, height, slitHeight, slitWidth;
        int frames;
        double frameWidth, wall, pictures, slitDepth, slit;
    } cases[] = {
        {200, 0, 0, 0, 12, 52.3599, 80, 48, 32, 3.3333},        // the defaults, scaled from the drum
        {150, 0, 0, 0, 15, 31.4159, 60, 36, 24, 2.5},           // the narrowest default slit
        {300, 120, 40, 4, 13, 72.4983, 120, 80, 40, 4},         // every length given
        {600, 0, 0, 0, 24, 78.5398, 240, 144, 96, 5},           // the widest default slit
    };
    for (const Case& c : cases) {
        ZoetropeSettings s;
        s.drumDiameterMm = c.drum, s.drumHeightMm = c.height, s.slitHeightMm = c.slitHeight, s.slitWidthMm = c.slitWidth;
        const ZoetropeStrips z = ComputeZoetrope(s, c.frames);
        EXPECT_NEAR(z.circumferenceMm, std::numbers::pi * c.drum, 1e-9) << c.drum;
        EXPECT_NEAR(z.frameWidthMm, c.frameWidth, 1e-4) << c.drum;
        EXPECT_NEAR(z.frameWidthMm * c.frames, z.circumferenceMm, 1e-9) << c.drum;
        EXPECT_DOUBLE_EQ(z.wallHeightMm, c.wall) << c.drum;
        EXPECT_DOUBLE_EQ(z.pictureHeightMm, c.pictures) << c.drum;
        EXPECT_DOUBLE_EQ(z.slitHeightMm, c.slitDepth) << c.drum;
        EXPECT_NEAR(z.slitWidthMm, c.slit, 1e-4) << c.drum;
        // The loop below indexes by frame, so a wrong size has to end the test here. Its tolerance
        // is looser because the table's frame width is rounded to four decimals and that error
        // grows with k.
        ASSERT_EQ(z.slitCentresMm.size(), c.frames) << c.drum;
        // One slit a picture, evenly round, none across the wall's seam.
        for (int k = 0; k < c.frames; ++k)
            EXPECT_NEAR(z.slitCentresMm[k], (k + 0.5) * c.frameWidth, 1e-3) << c.drum << " slit " << k;
    }
}

TEST(Zoetrope, FiguresLookNarrowerThroughTheSlitsTheFurtherTheEye)
{
    // (d + D) / (2d + D): the eye at the slit sees them as drawn, from far off half as wide.
    EXPECT_DOUBLE_EQ(ApparentWidth(0, 200), 1);
    EXPECT_DOUBLE_EQ(ApparentWidth(100, 200), 0.75);
    EXPECT_NEAR(ApparentWidth(200, 200), 2.0 / 3, 1e-12);
    EXPECT_NEAR(ApparentWidth(1e9, 200), 0.5, 1e-6);
    // The default eye distance is half the drum's diameter, the one ratio for which the formula
    // gives 0.75: (0.5 + 1) / (1 + 1).
    ZoetropeSettings s;
    EXPECT_DOUBLE_EQ(ComputeZoetrope(s, 12).apparentWidth, 0.75);
}

TEST(Zoetrope, WhatMakesNoZoetropeIsSaid)
{
    // The later rows each break a relation between lengths: 500 mm is over 2 x 200, 80 - 75 leaves
    // 5 mm for pictures, and slits of 20 mm exceed half of the 26.2 mm that 24 frames get on a 200
    // mm drum.
    struct Case {
        double drum, height, slitHeight, slitWidth;
        int frames;
        const char* problem;
    } cases[] = {
        {200, 0, 0, 0, 12, ""},
        {40, 0, 0, 0, 12, "A zoetrope's drum is 50 mm to 1000 mm across."},
        {2000, 0, 0, 0, 12, "A zoetrope's drum is 50 mm to 1000 mm across."},
        {200, 0, 0, 0, 0, "A zoetrope has 1 to 360 frames, not 0."},
        {200, 0, 0, 0, 400, "A zoetrope has 1 to 360 frames, not 400."},
        {200, 500, 0, 0, 12, "The drum's wall (500 mm) is at most twice the drum's diameter."},
        {200, 80, 75, 0, 12,
         "The slits (75 mm) leave the pictures less than 10 mm of the wall (80 mm): give a taller drum or shorter slits."},
        {200, 0, 0, 20, 24,
         "Slits 20 mm wide take half of each picture's 26.2 mm: give fewer frames or narrower slits."},
    };
    for (const Case& c : cases) {
        ZoetropeSettings s;
        s.drumDiameterMm = c.drum, s.drumHeightMm = c.height, s.slitHeightMm = c.slitHeight, s.slitWidthMm = c.slitWidth;
        EXPECT_EQ(ZoetropeProblem(s, c.frames), QString::fromUtf8(c.problem)) << c.drum << " " << c.frames;
    }
}

TEST(Zoetrope, APraxinoscopesMirrorsStandAtHalfTheRadius)
{
    struct Case {
        double drum;
        int frames;
        double face; // 2 (D / 4) tan(pi / N)
    } cases[] = {{200, 12, 26.7949}, {200, 3, 173.2051}, {160, 16, 15.9130}};
    for (const Case& c : cases) {
        ZoetropeSettings s;
        s.toy = DrumToy::Praxinoscope;
        s.drumDiameterMm = c.drum;
        const ZoetropeStrips z = ComputeZoetrope(s, c.frames);
        EXPECT_NEAR(z.mirrorFaceMm, c.face, 1e-4) << c.frames;
        // Strip 1 goes round the mirrors and strip 0 round the drum, each with one glue tab. The
        // table's face is rounded, and multiplying by the frame count multiplies that error, hence
        // 1e-3.
        EXPECT_NEAR(StripLengthMm(z, 1), c.frames * c.face + GlueTabMm, 1e-3) << c.frames;
        EXPECT_NEAR(StripLengthMm(z, 0), std::numbers::pi * c.drum + GlueTabMm, 1e-9);
        EXPECT_DOUBLE_EQ(z.pictureHeightMm, c.drum / 4); // no slits: the whole wall
        EXPECT_DOUBLE_EQ(StripHeightMm(z, 1), z.pictureHeightMm);
        EXPECT_TRUE(z.slitCentresMm.isEmpty());
        EXPECT_DOUBLE_EQ(z.apparentWidth, 1);
    }
    // Two faces enclose nothing, and tan(pi / 2) has no finite value. The wall is then tested with
    // 12 frames so that the frame count cannot be what is refused.
    ZoetropeSettings s;
    s.toy = DrumToy::Praxinoscope;
    EXPECT_EQ(ZoetropeProblem(s, 2), "A praxinoscope's mirrors make a prism: give 3 frames or more.");
    s.drumHeightMm = 8;
    EXPECT_EQ(ZoetropeProblem(s, 12), "The drum's wall (8 mm) is at least 10 mm tall.");
}
