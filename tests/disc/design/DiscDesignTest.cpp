// What a disc may be: the scaled defaults, timing, and every refusal by message.
#include "disc/design/DiscDesign.h"
#include "disc/design/DiscProblem.h"

#include <gtest/gtest.h>
#include <limits>

// Pins the numbers a disc is worked out from: slit sizes and count, picture speed, refusal
// messages, and the frame count chosen for the maker. Each test fills a DiscSettings, leaves the
// other fields at their defaults and passes it on with a frame count. The last two tests feed the
// result of AutomaticFrameCount back into DiscProblem, which ties the choice to the same rules as
// the refusals. An empty string means no problem.
TEST(DiscDesign, DefaultsScaleWithTheDiameter)
{
    DiscSettings s;
    s.diameterMm = 200;
    EXPECT_DOUBLE_EQ(SlitWidthMm(s), 3);
    EXPECT_DOUBLE_EQ(SlitLengthMm(s), 25);
    EXPECT_EQ(SlitCount(s, 12), 12);
    s.slitCount = 13;
    s.slitWidthMm = 2;
    EXPECT_EQ(SlitCount(s, 12), 13);
    EXPECT_DOUBLE_EQ(SlitWidthMm(s), 2);
    EXPECT_EQ(DiscProblem(DiscSettings{}, 12), "") << "the defaults make a disc";
}

TEST(DiscDesign, PicturesPerSecondAndTheWalk)
{
    DiscSettings s; // 1.5 turns a second
    EXPECT_DOUBLE_EQ(PicturesPerSecond(s, 12), 18);
    EXPECT_DOUBLE_EQ(SecondsPerWalk(s, 12), 0) << "in place";
    // One slit more than frames makes the figures walk. A turn takes 13/12 of a second, so the 12
    // turns that bring 13 slits and 12 frames back together last 13 seconds.
    s.slitCount = 13;
    s.turnsPerSecond = 12.0 / 13; // 12 glimpses a second
    EXPECT_NEAR(SecondsPerWalk(s, 12), 13, 1e-9) << "156 glimpses at 12 a second";
}

TEST(DiscDesign, ProblemsAreNamedWithWhatWouldWork)
{
    // Comparisons with NaN are false, so a range test written as "below 20 or above 2000" would
    // let it pass; the rows using it demand a refusal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limits follow from the 90 mm radius with 14.4 mm kept free: 90 - 3.5 - 14.4 gives slits
    // of 72.1 mm, and 180 - 2 x (22.5 + 14.4) a hole of 106.2 mm. Slits count as overlapping
    // before they touch: their inner ends lie on a circle of 424.1 mm, where 104 is the most that
    // leaves each 1.5 times its 2.7 mm.
    const struct {
        DiscSettings settings;
        int frames;
        const char* problem;
    } cases[] = {
        {{}, 0, "A disc has 1 to 360 frames, not 0."},
        {{}, 361, "A disc has 1 to 360 frames, not 361."},
        {{.diameterMm = 10}, 12, "The diameter must be 20 to 2000 mm."},
        {{.diameterMm = nan}, 12, "The diameter must be 20 to 2000 mm."},
        {{.holeMm = -1}, 12, "Slit width, slit length and hole must be positive lengths in millimetres."},
        {{.slitWidthMm = nan}, 12, "Slit width, slit length and hole must be positive lengths in millimetres."},
        {{.turnsPerSecond = 0}, 12, "The disc turns 0.001 to 100 times a second."},
        {{.slitLengthMm = 80}, 12,
         "Slits of 80.0 mm are longer than the picture band allows: at most 72.1 mm on a 180.0 mm disc with a 7.0 mm hole."},
        {{.holeMm = 150}, 12, "A hole of 150.0 mm is bigger than the picture band allows: at most 106.2 mm with slits of 22.5 mm."},
        {{.slitCount = 120}, 12,
         "120 slits of 2.7 mm overlap: their inner ends are only 3.5 mm apart; at most 104 fit."},
        {{.slitCount = 1, .slitWidthMm = 80, .slitLengthMm = 72}, 12,
         "1 slit of 80.0 mm overlaps itself: its inner end has only 113.1 mm of room; at most 0 fit."},
        {{.slitWidthMm = 100}, 12, "Slits of 100.0 mm are wider than the disc allows."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscProblem(c.settings, c.frames), c.problem) << c.problem;
}

TEST(DiscDesign, TheAutomaticCountKeepsPicturesAndCardAtSizesMakersCanCutAndSee)
{
    const struct {
        DiscSettings settings;
        int available;
        int automatic;
    } cases[] = {
        {{}, 12, 12},                         // the classic disc keeps them all: pictures of 21 mm
        {{}, 100, 19},                        // not 100 slits with 1.5 mm of card between them and 3.5 mm pictures
        {{}, 19, 19},
        {{}, 24, 19},
        {{.diameterMm = 100}, 12, 8},         // a small disc has room for fewer
        {{.diameterMm = 300}, 100, 35},
        {{.diameterMm = 600}, 100, MaxAutomaticFrames},
        {{.diameterMm = 2000}, 100, 100},     // all of them, when even 100 are large enough
        {{.diameterMm = 2000}, 400, MaxAutomaticFrames},
        {{.noSlits = true, .holeMm = 7.24}, 100, 27}, // without slits the pictures reach nearer the rim
    };
    for (const auto& c : cases) {
        const int frames = AutomaticFrameCount(c.settings, c.available);
        const QString name = QStringLiteral("%1 mm disc, %2 frames").arg(c.settings.diameterMm).arg(c.available);
        EXPECT_EQ(frames, c.automatic) << name.toStdString();
        EXPECT_EQ(DiscProblem(c.settings, frames), "") << name.toStdString();
        EXPECT_GE(PictureAcrossMm(c.settings, frames), MinPictureAcrossMm) << name.toStdString();
        EXPECT_GE(CardBetweenSlitsMm(c.settings, frames), MinCardBetweenSlitsMm) << name.toStdString();
        // Below both limits the count must also be the largest: 24 frames give 19, so 20 has to
        // fail. At a limit there is no next count to try.
        if (frames < std::min(c.available, MaxAutomaticFrames)) {
            EXPECT_FALSE(CuttableAndVisible(c.settings, frames + 1)) << name.toStdString() << ": one more would do";
        }
    }
    // The sizes themselves, on the default 180 mm disc.
    EXPECT_NEAR(PictureAcrossMm(DiscSettings{}, 100), 3.5, 0.1);
    // The circle through the slits' inner ends is 424.1 mm round, so 100 slits leave 4.24 - 2.7 =
    // 1.54 mm of card and 19 leave 22.32 - 2.7 = 19.62 mm.
    EXPECT_NEAR(CardBetweenSlitsMm(DiscSettings{}, 100), 1.5, 0.1);
    EXPECT_NEAR(CardBetweenSlitsMm(DiscSettings{}, 19), 19.6, 0.1);
}

TEST(DiscDesign, ADiscTooSmallForLargePicturesGetsAtMostTheClassicTwelve)
{
    // When no count meets both minimum sizes, the choice falls back to 12, or to what is available
    // if that is less. The minimums are therefore not checked here, but the disc must still be one
    // that can be made.
    const struct {
        DiscSettings settings;
        int available;
        int automatic;
    } cases[] = {
        {{.diameterMm = 50}, 100, 12},        // no count gives 15 mm pictures on it
        {{.diameterMm = 50}, 5, 5},
        {{.slitCount = 100}, 100, 12},        // a hundred slits leave 1.5 mm of card, whatever the count
    };
    for (const auto& c : cases) {
        const int frames = AutomaticFrameCount(c.settings, c.available);
        EXPECT_EQ(frames, c.automatic) << c.settings.diameterMm << " mm, " << c.available << " frames";
        EXPECT_EQ(DiscProblem(c.settings, frames), "");
    }
}
