#include "disc/CameraSimulation.h"
#include "disc/Angles.h"
#include "disc/PainterDiscCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QRgb Platter = qRgb(40, 40, 40);

// Slices of the exposure under flickering light, each weighted by the light
// at its middle: enough that a slice is an eighth of a flicker at most.
int LightSlices(const CameraShot& shot)
{
    if (shot.mainsHz == 0)
        return 1;
    const double flicker = 1.0 / (2.0 * shot.mainsHz);
    return std::clamp(int(std::ceil(shot.shutterSeconds / (flicker / 8))), 1, 64);
}

// Mains light's brightness, 1 on average: it follows the square of the mains voltage.
double MainsLight(int mainsHz, double seconds)
{
    return 1 - std::cos(4 * Pi * mainsHz * seconds);
}

} // namespace

CameraShot CameraShotFor(const DiscSettings& s, double rpmErrorPercent)
{
    CameraShot shot;
    shot.fps = s.turntable.cameraFps;
    shot.shutterSeconds = s.turntable.shutterSeconds;
    shot.rollingShutterMs = s.turntable.rollingShutterMs;
    shot.trueTurnsPerSecond = s.turnsPerSecond * (1 + rpmErrorPercent / 100);
    shot.mainsHz = s.turntable.strobeMainsHz;
    return shot;
}

CameraSimulation::CameraSimulation(const DiscDesign& design, int side, const CameraShot& shot)
    : Camera(shot), FilmSide(side)
{
    QImage disc(side, side, QImage::Format_RGB32);
    disc.fill(Platter);
    PaintDiscFilling(disc, design, false);

    Radii = std::max(1, int(std::ceil(side / 2.0)));
    Angles = std::max(64, int(std::ceil(2 * Pi * Radii)));
    Running.resize(size_t(Radii) * size_t(Angles + 1));
    const double centre = side / 2.0;
    for (int r = 0; r < Radii; ++r) {
        Sums* sums = Running.data() + size_t(r) * size_t(Angles + 1);
        for (int a = 0; a < Angles; ++a) {
            const double angle = 2 * Pi * (a + 0.5) / Angles, radius = r + 0.5;
            const int x = std::clamp(int(centre + radius * std::cos(angle)), 0, side - 1);
            const int y = std::clamp(int(centre - radius * std::sin(angle)), 0, side - 1);
            const QRgb c = reinterpret_cast<const QRgb*>(disc.constScanLine(y))[x];
            sums[a + 1] = {sums[a].r + qRed(c), sums[a].g + qGreen(c), sums[a].b + qBlue(c)};
        }
    }

    RowOf.assign(size_t(side) * size_t(side), -1);
    AngleOf.assign(size_t(side) * size_t(side), 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - centre, dy = centre - (y + 0.5);
            const double radius = std::hypot(dx, dy);
            if (radius >= Radii)
                continue;
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * Pi;
            const size_t at = size_t(y) * size_t(side) + size_t(x);
            RowOf[at] = int(radius) * (Angles + 1);
            AngleOf[at] = float(std::min(angle / (2 * Pi) * Angles, Angles - 1e-3));
        }
}

double CameraSimulation::TurnedSamples(double seconds) const
{
    // Spun clockwise: what lies at angle a now lay at a + turn before.
    const double turns = Camera.trueTurnsPerSecond * seconds;
    return (turns - std::floor(turns)) * Angles;
}

namespace {

struct LightSum {
    double r = 0, g = 0, b = 0;
};

} // namespace

// The running sum of a radius row from the angle `from` (0 to Angles) on by
// `length` samples (less than a turn), read between samples as the integral
// of a step function.
static inline LightSum SumAlong(const CameraSimulation::Sums* sums, int angles, double from, double length)
{
    const int i = int(from);
    const double part = from - i;
    double to = from + length;
    double wrapped = 0;
    if (to >= angles)
        to -= angles, wrapped = 1;
    const int j = int(to);
    const double partTo = to - j;
    const CameraSimulation::Sums &a = sums[i], &a1 = sums[i + 1], &b = sums[j], &b1 = sums[j + 1];
    const CameraSimulation::Sums& total = sums[angles];
    // Whole sums as integers (exact), the parts between samples as fractions.
    const double r = double(std::int64_t(b.r) - a.r) + wrapped * total.r + partTo * double(b1.r - b.r) -
                     part * double(a1.r - a.r);
    const double g = double(std::int64_t(b.g) - a.g) + wrapped * total.g + partTo * double(b1.g - b.g) -
                     part * double(a1.g - a.g);
    const double bl = double(std::int64_t(b.b) - a.b) + wrapped * total.b + partTo * double(b1.b - b.b) -
                      part * double(a1.b - a.b);
    return {r, g, bl};
}

void CameraSimulation::RenderRow(int y, double start, QRgb* line) const
{
    // The exposure in slices of equal length, each under its own light.
    const int slices = LightSlices(Camera);
    const double sliceSeconds = Camera.shutterSeconds / slices;
    // A slice shorter than a quarter of a sample is read as a quarter: a point, near enough.
    const double length = std::max(0.25, Camera.trueTurnsPerSecond * sliceSeconds * Angles);
    const double wholeTurns = std::floor(length / Angles), rest = length - wholeTurns * Angles;
    double offsets[64], weights[64];
    for (int k = 0; k < slices; ++k) {
        const double at = start + k * sliceSeconds;
        offsets[k] = TurnedSamples(at);
        weights[k] = Camera.mainsHz ? MainsLight(Camera.mainsHz, at + sliceSeconds / 2) : 1;
    }
    const double scale = 1.0 / (length * slices);
    const std::int32_t* rows = RowOf.data() + size_t(y) * size_t(FilmSide);
    const float* angles = AngleOf.data() + size_t(y) * size_t(FilmSide);
    for (int x = 0; x < FilmSide; ++x) {
        if (rows[x] < 0) {
            line[x] = Platter;
            continue;
        }
        const Sums* sums = Running.data() + rows[x];
        const Sums& total = sums[Angles];
        double r = wholeTurns * total.r, g = wholeTurns * total.g, b = wholeTurns * total.b;
        r *= slices, g *= slices, b *= slices; // whole turns look the same under any light, on average
        for (int k = 0; k < slices; ++k) {
            double from = angles[x] + offsets[k];
            if (from >= Angles)
                from -= Angles;
            const LightSum c = SumAlong(sums, Angles, from, rest);
            r += weights[k] * c.r, g += weights[k] * c.g, b += weights[k] * c.b;
        }
        line[x] = qRgb(std::min(255, int(r * scale + 0.5)), std::min(255, int(g * scale + 0.5)),
                       std::min(255, int(b * scale + 0.5)));
    }
}

void CameraSimulation::RenderAt(double seconds, QImage& target) const
{
    const double readout = Camera.rollingShutterMs / 1000;
    for (int y = 0; y < FilmSide; ++y)
        RenderRow(y, seconds + readout * y / FilmSide, reinterpret_cast<QRgb*>(target.scanLine(y)));
}

QImage CameraSimulation::Frame(int frame) const
{
    QImage film(FilmSide, FilmSide, QImage::Format_RGB32);
    RenderAt(frame / Camera.fps, film);
    return film;
}
