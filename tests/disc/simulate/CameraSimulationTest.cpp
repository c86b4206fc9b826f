// What the camera films: the picture in place from frame to frame at
// N = 60 F / rpm and drifting by the stated rate otherwise (read back from the
// GIF), the smear's length against the exposure, the rolling shutter's lean
// against the readout time, and the strobe ring standing still at the true
// speed and drifting at a wrong one.
#include "disc/design/DiscGeometry.h"
#include "disc/design/RimGeometry.h"
#include "disc/design/Turntable.h"
#include "disc/output/CameraFilm.h"
#include "disc/simulate/CameraSimulation.h"
#include "tests/support/GifFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// A turntable disc of `frames` white pictures but frame `red`, which is red
// (and `blue`, when given, blue).
DiscDesign Marked(int frames, double rpm, int red, int blue = -1)
{
    DiscDesign design;
    design.settings.diameterMm = 302;
    design.settings.noSlits = true;
    design.settings.turnsPerSecond = rpm / 60;
    design.settings.turntable.onTurntable = true;
    for (int k = 0; k < frames; ++k) {
        QImage frame(40, 40, QImage::Format_RGB32);
        frame.fill(k == red ? Qt::red : k == blue ? Qt::blue : Qt::white);
        design.frames << frame;
    }
    return design;
}

double PictureRingPx(const DiscDesign& design, int side)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    const PicturePlace place = g.PlaceFor(1.0);
    return (place.bottomRadius + place.size.height() / 2) * side / design.settings.diameterMm;
}

// How strongly a pixel is of one colour: red or blue over green.
int Redness(QColor c) { return std::max(0, c.red() - c.green()); }
int Blueness(QColor c) { return std::max(0, c.blue() - c.green()); }

// Samples round the circle of `radiusPx`: angle (radians, counter-clockwise
// from the right, as seen from above) and colour.
template <class Weight>
double CentreOfColour(const QImage& film, double radiusPx, Weight weight)
{
    double x = 0, y = 0;
    for (int step = 0; step < 3600; ++step) {
        const double a = step * 2 * Pi / 3600;
        const int w = weight(film.pixelColor(int(film.width() / 2.0 + radiusPx * std::cos(a)),
                                             int(film.height() / 2.0 - radiusPx * std::sin(a))));
        x += w * std::cos(a), y += w * std::sin(a);
    }
    return std::atan2(y, x);
}

// The angle, in degrees, round the circle that has any red at all.
double RedSpanDegrees(const QImage& film, double radiusPx)
{
    int red = 0;
    for (int step = 0; step < 7200; ++step) {
        const double a = step * 2 * Pi / 7200;
        red += Redness(film.pixelColor(int(film.width() / 2.0 + radiusPx * std::cos(a)),
                                       int(film.height() / 2.0 - radiusPx * std::sin(a)))) > 0;
    }
    return red / 20.0;
}

double Degrees(double radians)
{
    return std::remainder(radians * 180 / Pi, 360);
}

CameraShot Shot(double fps, double shutter, double rollingMs, double turnsPerSecond)
{
    CameraShot shot;
    shot.fps = fps, shot.shutterSeconds = shutter, shot.rollingShutterMs = rollingMs;
    shot.trueTurnsPerSecond = turnsPerSecond;
    return shot;
}

} // namespace

TEST(CameraSimulation, TheFilmShowsEachPictureInPlaceOrDriftingByTheStatedRate)
{
    constexpr int side = 240;
    struct Case { double fps; };
    for (const double fps : {30.0, 25.0}) {
        const int frames = 54; // 60 x 30 / 33 1/3, the nearest count at 30 fps only
        const CameraTiming timing = TimeCamera(Rpm33, fps, frames);
        for (const int f : {0, 1, 5, 20}) {
            // Picture f is the one the figure shows in camera frame f.
            DiscDesign design = Marked(frames, Rpm33, f);
            design.settings.turntable.cameraFps = fps;
            const CameraShot shot = CameraShotFor(design.settings);
            const GifFile gif = ReadGif(CameraGif(design, side, shot));
            ASSERT_GT(gif.frames.size(), f);
            const double seen = Degrees(CentreOfColour(gif.frames[f], PictureRingPx(design, side), Redness));
            EXPECT_NEAR(seen, Degrees(Pi / 2) - f * timing.driftDegrees, 0.8)
                << fps << " fps, frame " << f << " (drift " << timing.driftDegrees << " degrees a frame)";
        }
    }
}

TEST(CameraSimulation, TheSmearIsTheArcTurnedWhileTheShutterIsOpen)
{
    constexpr int side = 400;
    const DiscDesign design = Marked(4, 60, 0); // one turn a second
    const double ring = PictureRingPx(design, side);
    const double sharp = RedSpanDegrees(CameraSimulation(design, side, Shot(30, 1e-5, 0, 1)).Frame(0), ring);
    for (const double shutter : {1.0 / 40, 1.0 / 20, 1.0 / 10}) {
        const double span = RedSpanDegrees(CameraSimulation(design, side, Shot(30, shutter, 0, 1)).Frame(0), ring);
        EXPECT_NEAR(span - sharp, 360 * shutter, 2) << "shutter 1/" << 1 / shutter;
    }
}

TEST(CameraSimulation, ARollingShutterLeansTheDiscByTheTurnDuringTheReadout)
{
    constexpr int side = 400;
    // Red at the top of the film, blue at the bottom: read out later by the
    // share of the height between them.
    const DiscDesign design = Marked(12, 60, 0, 6);
    const double ring = PictureRingPx(design, side);
    const auto lean = [&](double readoutMs) {
        const QImage film = CameraSimulation(design, side, Shot(30, 1e-5, readoutMs, 1)).Frame(0);
        return Degrees(CentreOfColour(film, ring, Blueness) - CentreOfColour(film, ring, Redness) - Pi);
    };
    EXPECT_NEAR(lean(0), 0, 0.5);
    for (const double readout : {10.0, 20.0, 40.0}) {
        // Clockwise is negative; the bottom has turned on by 2 r / side of the readout.
        const double expected = -360 * readout / 1000 * (2 * ring / side);
        EXPECT_NEAR(lean(readout), expected, 0.6) << readout << " ms";
    }
}

namespace {

// The phase, in degrees of a bar period, of the strobe ring's bars in a frame.
double BarPhase(const QImage& film, const DiscDesign& design, int bars)
{
    const RimRings rings = PlaceRimRings(design.settings);
    const double radius = (rings.strobe->inner + rings.strobe->outer) / 2 * film.width() / design.settings.diameterMm;
    double c = 0, s = 0;
    for (int step = 0; step < 7200; ++step) {
        const double a = step * 2 * Pi / 7200;
        const double light = QColor(film.pixel(int(film.width() / 2.0 + radius * std::cos(a)),
                                               int(film.height() / 2.0 - radius * std::sin(a)))).lightnessF();
        c += light * std::cos(bars * a), s += light * std::sin(bars * a);
    }
    return std::atan2(s, c) * 180 / Pi;
}

} // namespace

TEST(CameraSimulation, TheStrobeRingStandsStillAtTheTrueSpeedAndDriftsAtAWrongOne)
{
    constexpr int side = 600;
    DiscDesign design = Marked(54, Rpm33, 0);
    design.settings.turntable.strobeMainsHz = 50;
    const int bars = StrobeBarCount(Rpm33, 50);
    ASSERT_EQ(bars, 180);
    for (const double error : {0.0, 1.0, -0.5}) {
        CameraShot shot = CameraShotFor(design.settings, error);
        shot.shutterSeconds = 1.0 / 100; // one flicker of the light
        shot.rollingShutterMs = 0;
        const CameraSimulation camera(design, side, shot);
        const double first = BarPhase(camera.Frame(0), design, bars);
        // Bar periods a frame, turned into degrees of the bars' phase (counter-clockwise positive).
        const double perFrame = -StrobeDriftBarsPerSecond(bars, Rpm33 * (1 + error / 100), 50) / shot.fps * 360;
        for (const int f : {1, 2, 3}) {
            const double moved = std::remainder(BarPhase(camera.Frame(f), design, bars) - first, 360);
            EXPECT_NEAR(moved, perFrame * f, 3) << error << " % fast, frame " << f;
        }
    }
}

TEST(CameraSimulation, TheGifLoopsWhereTheDiscComesBackAndKeepsTrueTime)
{
    struct Case {
        double fps, turnsPerSecond;
        int mains;
        int step, frames;
        bool loops;
        int backFrames, backTurns; // camera frames and whole turns until the disc and light come back
        double backSeconds;
    };
    const Case cases[] = {
        {30, Rpm33 / 60, 0, 1, 54, true, 54, 1, 1.8},   // one turn
        {25, Rpm33 / 60, 0, 1, 45, true, 45, 1, 1.8},   // one turn in 45 frames, the figure walking
        {30, Rpm33 / 60, 50, 1, 54, true, 54, 1, 1.8},  // 54 frames is also 180 flickers
        {60, Rpm45 / 60, 0, 2, 40, true, 80, 1, 4.0 / 3}, // 1 in 2 of 60 a second: 80 camera frames
        {30, Rpm78 / 60, 0, 1, 300, true, 300, 13, 10}, // 78 rpm: 13 turns in 10 s
        {25, Rpm78 / 60, 0, 1, 250, true, 250, 13, 10},
        {50, Rpm78 / 60, 0, 1, 500, true, 500, 13, 10},
        {30, Rpm78 / 60, 60, 1, 300, true, 300, 13, 10}, // 60 Hz light: 1200 flickers
        {24, Rpm45 / 60, 50, 1, 96, true, 96, 3, 4}, // the disc back in 32 frames, the flicker in 6
        {30, Rpm33 / 60 * 1.01, 0, 1, MaxCameraGifFrames, false, 5400, 101, 180}, // 1 % fast
        {30, Rpm78 / 60 * 1.01, 0, 1, MaxCameraGifFrames, false, 30000, 1313, 1000},
        {30, Rpm45 / 60 * std::sqrt(2.0), 0, 1, MaxCameraGifFrames, false, 0, 0, 0}, // never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.turnsPerSecond * 60 << " rpm, " << c.mains << " Hz");
        CameraShot shot = Shot(c.fps, 0.002, 20, c.turnsPerSecond);
        shot.mainsHz = c.mains;
        const CameraGifPlan plan = PlanCameraGif(shot);
        EXPECT_EQ(plan.step, c.step) << c.fps;
        EXPECT_EQ(plan.frames, c.frames) << c.fps;
        EXPECT_EQ(plan.loops, c.loops) << c.fps;
        EXPECT_EQ(plan.comesBackFrames, c.backFrames);
        EXPECT_EQ(plan.comesBackTurns, c.backTurns);
        EXPECT_NEAR(plan.comesBackSeconds, c.backSeconds, 1e-9);
        int total = 0;
        for (int d : plan.delaysCs)
            total += d;
        EXPECT_NEAR(total, 100.0 * c.frames * c.step / c.fps, 0.5) << c.fps;
    }
}

// A long exposure under mains light (a 1 s shutter takes in 120 flickers) is
// what the flickering light adds up of the very short exposures inside it:
// the strobe ring standing still shows through, and nothing is sliced away.
TEST(CameraSimulation, ALongExposureUnderALightThatFlickersIsTheSumOfShortOnes)
{
    DiscDesign design = Marked(54, Rpm33, 0, 20);
    design.settings.turntable.strobeMainsHz = 60;
    // A smear shorter than a quarter of an angle sample is read as a quarter
    // (RenderRow): a short shutter is compared on a larger film, in pieces
    // no shorter than that, a long one in pieces short against a flicker.
    struct Case { double shutter; int side, pieces; };
    for (const auto& [shutter, side, pieces] : {Case{1.0 / 500, 480, 6}, Case{1.0 / 30, 96, 256}, Case{1.0, 96, 7680}}) {
        CameraShot shot = CameraShotFor(design.settings);
        shot.shutterSeconds = shutter;
        shot.rollingShutterMs = 0;
        const QImage long_ = CameraSimulation(design, side, shot).Frame(3);

        // The same light, steady, in short exposures each weighted by the light at its moment.
        CameraShot brief = shot;
        brief.mainsHz = 0;
        brief.shutterSeconds = shutter / pieces;
        const CameraSimulation steady(design, side, brief);
        std::vector<double> sum(size_t(side) * side * 3, 0);
        QImage piece(side, side, QImage::Format_RGB32);
        for (int k = 0; k < pieces; ++k) {
            const double at = 3 / shot.fps + (k + 0.5) * brief.shutterSeconds;
            const double light = 1 - std::cos(4 * Pi * 60 * at);
            steady.RenderAt(at - brief.shutterSeconds / 2, piece);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb c = piece.pixel(x, y);
                    double* s = &sum[(size_t(y) * side + x) * 3];
                    s[0] += light * qRed(c), s[1] += light * qGreen(c), s[2] += light * qBlue(c);
                }
        }
        double worst = 0, total = 0;
        int counted = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The platter round the disc is drawn as it is, not lit.
                if (std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) > side / 2.0 - 1)
                    continue;
                ++counted;
                const QRgb c = long_.pixel(x, y);
                const double* s = &sum[(size_t(y) * side + x) * 3];
                for (const auto& [got, want] : {std::pair(qRed(c), s[0]), std::pair(qGreen(c), s[1]),
                                                std::pair(qBlue(c), s[2])}) {
                    const double off = std::abs(got - std::min(255.0, want / pieces));
                    worst = std::max(worst, off), total += off;
                }
            }
        EXPECT_LT(total / (counted * 3), 1.0) << "shutter " << shutter << " s";
        EXPECT_LT(worst, 24) << "shutter " << shutter << " s";
    }
}
