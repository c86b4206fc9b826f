// Turntable discs: frame counts for each speed and camera rate, the figure's
// drift, record sizes, "no slits", the strobe ring's bar count and drift, the
// rings as printed, and the settings in a design file.
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/RimGeometry.h"
#include "disc/design/Turntable.h"
#include "disc/output/DiscOutputs.h"

#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>

namespace {

// Without arguments this is a 12 inch record's disc at 33 1/3 rpm. The speed is stored in turns a
// second, so rpm is divided by 60. Strobe and sync rings are left to the tests that need them.
DiscSettings TurntableDisc(double rpm = Rpm33, double diameterMm = 302)
{
    DiscSettings s;
    s.diameterMm = diameterMm;
    s.noSlits = true;
    s.holeMm = SpindleHoleMm;
    s.turnsPerSecond = rpm / 60;
    s.turntable.onTurntable = true;
    return s;
}

// Black runs met going once round the circle of `radiusMm` on a disc image of `dpi`.
int BlackRunsAround(const QImage& disc, double radiusMm, int dpi)
{
    // The centre is taken from the width alone, so the image must be square with the disc in its
    // middle.
    const double radiusPx = radiusMm / 25.4 * dpi, centre = disc.width() / 2.0;
    int runs = 0;
    bool wasBlack = false, firstBlack = false;
    // For 216 bars this gives about 92 samples to a bar and its gap, enough to meet each of them
    // many times. Far fewer steps could jump over bars and count too low.
    constexpr int steps = 20000;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        const QColor c = disc.pixelColor(int(centre + radiusPx * std::cos(a)), int(centre - radiusPx * std::sin(a)));
        // Alpha is tested as well because a transparent pixel can have black as its colour and
        // would otherwise count as ink.
        const bool black = c.alpha() > 128 && c.lightness() < 128;
        if (i == 0)
            firstBlack = black;
        else if (black && !wasBlack)
            ++runs;
        wasBlack = black;
    }
    // A run is counted where it starts, but step 0 has no step before it. If the circle starts
    // black and ends white, a run starts right at step 0 and is added here. If it also ends black,
    // the first run is the tail of one already counted. A circle black all round has no start and
    // gives 0.
    return runs + (firstBlack && !wasBlack ? 1 : 0);
}

} // namespace

TEST(Turntable, FrameCountsFollowSixtyTimesTheRateOverTheSpeed)
{
    // The exact figure is 60 x fps / rpm, the camera frames in one turn: 60 x 30 / 45 = 40. The
    // count used is the nearest whole number, so 33.333 gives 33, and it stops at the 360 frames a
    // disc can have. The exact figure is not cut off, hence 1800 beside 360.
    struct Case { double rpm, fps; int frames; double exact; };
    const Case cases[] = {
        {Rpm33, 30, 54, 54},     {Rpm45, 30, 40, 40},     {Rpm78, 30, 23, 23.077},
        {Rpm33, 25, 45, 45},     {Rpm45, 25, 33, 33.333}, {Rpm78, 25, 19, 19.231},
        {Rpm33, 24, 43, 43.2},   {Rpm45, 24, 32, 32},     {Rpm78, 24, 18, 18.462},
        {Rpm33, 60, 108, 108},   {Rpm45, 60, 80, 80},     {Rpm78, 60, 46, 46.154},
        {Rpm33, 1000, 360, 1800}, // no more than a disc can take
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 rpm at %2 fps").arg(RpmText(c.rpm)).arg(c.fps);
        EXPECT_EQ(TurntableFrameCount(c.rpm, c.fps), c.frames) << qPrintable(name);
        EXPECT_NEAR(ExactTurntableFrames(c.rpm, c.fps), c.exact, 0.001) << qPrintable(name);
    }
}

TEST(Turntable, TheFigureStandsInPlaceOrDriftsByTheTurnLessTheNearestPictures)
{
    // The disc turns 6 x rpm / fps degrees between camera frames. The drift is that turn less the
    // nearest whole number of picture steps: at 33 1/3 rpm and 25 fps it turns 8 degrees, one step
    // of 54 pictures is 6.6667, and 1.3333 is left over. A walk takes 360 / 1.3333 = 270 frames,
    // or 10.8 s. With 27 pictures the turn is just half a step of 13.3333, and the tie goes to one
    // picture, so the drift is negative. A walk of 0 s means the figure stands.
    struct Case { double rpm, fps; int frames; double degreesPerFrame; int pictures; double drift, walk; };
    const Case cases[] = {
        {Rpm33, 30, 54, 6.6667, 1, 0, 0},
        {Rpm45, 30, 40, 9, 1, 0, 0},
        {Rpm33, 25, 54, 8, 1, 1.3333, 10.8},     // 270 frames a walk round, with the spin
        {Rpm78, 24, 18, 19.5, 1, -0.5, 30},      // 720 frames, against it
        {Rpm33, 30, 27, 6.6667, 1, -6.6667, 1.8},
        {Rpm33, 30, 108, 6.6667, 2, 0, 0},       // every other picture
    };
    for (const Case& c : cases) {
        const CameraTiming t = TimeCamera(c.rpm, c.fps, c.frames);
        const QString name = QStringLiteral("%1 pictures, %2 rpm, %3 fps").arg(c.frames).arg(RpmText(c.rpm)).arg(c.fps);
        EXPECT_NEAR(t.degreesPerFrame, c.degreesPerFrame, 1e-3) << qPrintable(name);
        EXPECT_EQ(t.picturesPerFrame, c.pictures) << qPrintable(name);
        EXPECT_NEAR(t.driftDegrees, c.drift, 1e-3) << qPrintable(name);
        EXPECT_NEAR(t.secondsPerWalk, c.walk, 1e-3) << qPrintable(name);
    }
}

TEST(Turntable, RecordsAreMeasuredByTheirNames)
{
    // The sizes are not plain conversions, since 12 x 25.4 would be 304.8 and not 302. Upper and
    // lower case are alike, and a name that is not known gives an empty result, even one like
    // "302mm" that spells out a length.
    EXPECT_EQ(RecordDiameterMm("12in"), 302);
    EXPECT_EQ(RecordDiameterMm("10IN"), 250);
    EXPECT_EQ(RecordDiameterMm("7in"), 175);
    EXPECT_FALSE(RecordDiameterMm("11in"));
    EXPECT_FALSE(RecordDiameterMm("302mm"));
    EXPECT_EQ(RpmText(Rpm33), "33 1/3");
    EXPECT_EQ(RpmText(45), "45");
}

TEST(Turntable, ADiscWithoutSlitsHasNoneAndItsPicturesMayUseTheRim)
{
    const DiscSettings s = TurntableDisc();
    EXPECT_EQ(DiscProblem(s, 54), "");
    EXPECT_EQ(SlitCount(s, 54), 0);
    EXPECT_FALSE(SlitsOverlap(s, 360));
    EXPECT_EQ(SecondsPerWalk(s, 54), 0);
    const DiscGeometry g = ComputeGeometry(s, 54);
    EXPECT_TRUE(g.slitAngles.isEmpty());
    // The pictures may reach to one BandGap from the edge at 302 / 2 = 151 mm.
    EXPECT_DOUBLE_EQ(g.bandOuterRadius, 151 - BandGap(302));

    // The copy differs in `noSlits` alone, so that switch accounts for both differences below. Its
    // slits would be 4.53 mm wide, while 360 of them have only 2 pi 113.25 / 360 = 2 mm each at
    // their inner ends.
    DiscSettings slitted = s;
    slitted.noSlits = false;
    EXPECT_NE(DiscProblem(slitted, 360), "") << "360 slits would overlap";
    EXPECT_EQ(DiscProblem(s, 360), "");
    EXPECT_LT(ComputeGeometry(slitted, 54).bandOuterRadius, g.bandOuterRadius);
}

TEST(Turntable, StrobeBarsStandStillAtAWholeNumberOfBarsPerFlicker)
{
    // Mains light flickers twice a cycle, so a ring needs 120 x mains / rpm bars to move on by one
    // bar a flicker: 120 x 50 / 45 = 133.33, rounded to 133. The drift is the bars passing each
    // second less the flickers: 133 x 0.75 - 100 = -0.25. Below zero the bars seem to creep back
    // against the spin.
    struct Case { double rpm; int mains, bars; double drift; };
    const Case cases[] = {
        {Rpm33, 50, 180, 0}, {Rpm33, 60, 216, 0}, {Rpm45, 50, 133, -0.25},
        {Rpm45, 60, 160, 0}, {Rpm78, 50, 77, 0.1},  {Rpm78, 60, 92, -0.4},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1 rpm under %2 Hz").arg(RpmText(c.rpm)).arg(c.mains);
        EXPECT_EQ(StrobeBarCount(c.rpm, c.mains), c.bars) << qPrintable(name);
        EXPECT_NEAR(StrobeDriftBarsPerSecond(c.bars, c.rpm, c.mains), c.drift, 1e-9) << qPrintable(name);
    }
    // A turntable 1 % fast moves 180 bars on by 1.01 bars a flicker: one bar a second at 50 Hz.
    EXPECT_NEAR(StrobeDriftBarsPerSecond(180, Rpm33 * 1.01, 50), 1, 1e-9);
}

TEST(Turntable, TheRingsArePrintedWithOneBarPerPeriodAndOneMarkPerPicture)
{
    DiscDesign design;
    design.settings = TurntableDisc(Rpm33, 175);
    design.settings.turntable.strobeMainsHz = 60;
    design.settings.turntable.syncRing = true;
    design.settings.turntable.syncDuty = 0.3;
    // The frames are plain white so that the pictures bring no black of their own into the image.
    for (int k = 0; k < 54; ++k) {
        QImage white(20, 20, QImage::Format_RGB32);
        white.fill(Qt::white);
        design.frames << white;
    }
    ASSERT_EQ(DiscProblem(design.settings, 54), "");
    const RimRings rings = PlaceRimRings(design.settings);
    // Both rings are optional, so the test stops here if one is missing instead of reading an
    // empty value below.
    ASSERT_TRUE(rings.strobe && rings.sync);
    // From the 87.5 mm edge inwards come the strobe ring, the sync ring and the picture band, none
    // touching the next.
    EXPECT_LT(rings.strobe->outer, 87.5);
    EXPECT_LT(rings.sync->outer, rings.strobe->inner);
    EXPECT_LT(ComputeGeometry(design.settings, 54).bandOuterRadius, rings.sync->inner);
    const int dpi = 400;
    const QImage disc = DiscImage(design, dpi);
    // Each circle runs along the middle of its ring, clear of the edges. The strobe ring has 120 x
    // 60 / 33 1/3 = 216 bars, and the sync ring one mark for each of the 54 frames.
    EXPECT_EQ(BlackRunsAround(disc, (rings.strobe->inner + rings.strobe->outer) / 2, dpi), 216);
    EXPECT_EQ(BlackRunsAround(disc, (rings.sync->inner + rings.sync->outer) / 2, dpi), 54);
}

TEST(Turntable, RingsThatLeaveNoRoomForPicturesAreAProblem)
{
    // From the hole's edge at 10 mm to the rim at 20 mm there are just 10 mm for both rings, their
    // gaps and the pictures.
    DiscSettings s = TurntableDisc(Rpm33, 40);
    s.holeMm = 20;
    s.turntable.strobeMainsHz = 50;
    s.turntable.syncRing = true;
    EXPECT_EQ(DiscProblem(s, 54), "The rings at the rim leave no room for pictures on a 40 mm disc with a 20 mm hole.");
    // Settings are built afresh for each case, as DiscProblem returns one message and an earlier
    // fault left in place could hide the one being tested.
    s = TurntableDisc();
    s.turntable.cameraFps = 0;
    EXPECT_EQ(DiscProblem(s, 54), "The camera films 1 to 1000 frames a second.");
    s = TurntableDisc();
    s.turntable.strobeMainsHz = 55;
    EXPECT_EQ(DiscProblem(s, 54), "A strobe ring is for mains light of 50 or 60 Hz.");
}

TEST(Turntable, TheSettingsGoIntoTheDesignFileAndOlderFilesReadAsBefore)
{
    DiscSettings s = TurntableDisc(Rpm45);
    // The braces fill the members in the order they are declared, so reordering them would
    // silently shift these values. A setting that was not written or not read back would show in
    // the comparison wherever its value here differs from the default.
    s.turntable = {true, 25, 1.0 / 1000, 12.5, 60, true, 0.25, 0.5};
    EXPECT_EQ(SettingsFromJson(SettingsToJson(s)), s);

    // The default settings write neither key, and reading without them gives the defaults again.
    // This is what keeps files written without turntable settings readable.
    const QJsonObject plain = SettingsToJson(DiscSettings());
    EXPECT_FALSE(plain.contains("turntable"));
    EXPECT_FALSE(plain.contains("noSlits"));
    EXPECT_EQ(SettingsFromJson(plain), DiscSettings());

    struct Bad { const char* key; QJsonValue value; const char* message; };
    const Bad cases[] = {
        {"cameraFps", 0, "\"cameraFps\" must be a number from 1 to 1000."},
        {"shutterSeconds", 2, "\"shutterSeconds\" must be a number from 1e-05 to 1."},
        {"rollingShutterMs", -1, "\"rollingShutterMs\" must be a number from 0 to 1000."},
        {"strobeMainsHz", 55, "\"strobeMainsHz\" must be 0, 50 or 60."},
        {"syncDuty", 1, "\"syncDuty\" must be a number from 0.001 to 0.999."},
        {"syncPhase", "half", "\"syncPhase\" must be a number from 0 to 1."},
        {"syncRing", 1, "\"syncRing\" must be true or false."},
    };
    for (const Bad& c : cases) {
        // toObject returns a copy, so the changed object has to be put back into `json` below or
        // the bad value would never reach SettingsFromJson. Each case starts again from good
        // settings, so the message can only be about the one key changed.
        QJsonObject json = SettingsToJson(s), turntable = json["turntable"].toObject();
        turntable[c.key] = c.value;
        json["turntable"] = turntable;
        try {
            // A bad value must throw and not be clamped or replaced by a default. If the call
            // returns, the next line records the failure.
            SettingsFromJson(json);
            ADD_FAILURE() << c.key << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(QString(error.what()), c.message);
        }
    }
}
