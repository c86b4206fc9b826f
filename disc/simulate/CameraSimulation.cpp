#include "disc/simulate/CameraSimulation.h"
#include "disc/design/Angles.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/simulate/PolarDisc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QRgb Platter = qRgb(40, 40, 40);

using Phase = std::complex<double>;
using PhaseF = std::complex<float>;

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
    SampleRings(disc, Radii, Angles, 0.5, [&](int r, int a, QRgb c) {
        Sums* sums = Running.data() + size_t(r) * size_t(Angles + 1);
        sums[a + 1] = {sums[a].r + qRed(c), sums[a].g + qGreen(c), sums[a].b + qBlue(c)};
    });

    RowOf.assign(size_t(side) * size_t(side), -1);
    AngleOf.assign(size_t(side) * size_t(side), 0);
    MapViewToRings(side, Radii, Angles, false, [&](int x, int y, double radius, double sample) {
        const size_t at = size_t(y) * size_t(side) + size_t(x);
        RowOf[at] = int(radius) * (Angles + 1);
        AngleOf[at] = float(std::min(sample, Angles - 1e-3));
    });
    if (Camera.mainsHz != 0)
        PrepareLight();
}

// The light flickers as 1 - cos(W t) (W = 4 pi mains): its integral against the
// smear is the plain smear less the real part of a phased one, which running
// sums of the colour times e^(i k a) along the angle give at any length.
void CameraSimulation::PrepareLight()
{
    const double samplesPerSecond = std::max(Camera.trueTurnsPerSecond * Angles, 1e-9);
    const double k = LightPerSample = 4 * Pi * Camera.mainsHz / samplesPerSecond;
    // The light turns its phase within a sample too (by radians at a small
    // film side): each sample's colour is weighted by its integral.
    PartOf.resize(PartSteps + 1);
    for (int i = 0; i <= PartSteps; ++i) {
        const double f = double(i) / PartSteps;
        PartOf[size_t(i)] = PhaseF(k * f < 1e-9 ? Phase(f) : (std::polar(1.0, k * f) - 1.0) / Phase(0, k));
    }
    PhaseAt.resize(size_t(Angles) + 1);
    for (int a = 0; a <= Angles; ++a)
        PhaseAt[size_t(a)] = PhaseF(std::polar(1.0, k * a));
    const Phase wholeSample(PartOf[PartSteps]);
    Phased.resize(Running.size());
    for (int r = 0; r < Radii; ++r) {
        const Sums* sums = Running.data() + size_t(r) * size_t(Angles + 1);
        PhasedSums* phased = Phased.data() + size_t(r) * size_t(Angles + 1);
        Phase red, green, blue;
        for (int a = 0; a < Angles; ++a) {
            const Phase weight = Phase(PhaseAt[size_t(a)]) * wholeSample;
            red += weight * double(sums[a + 1].r - sums[a].r);
            green += weight * double(sums[a + 1].g - sums[a].g);
            blue += weight * double(sums[a + 1].b - sums[a].b);
            phased[a + 1] = {PhaseF(red), PhaseF(green), PhaseF(blue)};
        }
    }
    PhaseOf.resize(AngleOf.size());
    for (size_t i = 0; i < AngleOf.size(); ++i)
        PhaseOf[i] = PhaseF(std::polar(1.0, -k * AngleOf[i]));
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

namespace {

using PhasedColour = CameraSimulation::PhasedColour;

PhasedColour operator+(const PhasedColour& a, const PhasedColour& b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

PhasedColour operator-(const PhasedColour& a, const PhasedColour& b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}

PhasedColour operator*(Phase z, const PhasedColour& a)
{
    return {z * a.r, z * a.g, z * a.b};
}

} // namespace

// The phased running sum at `at` (0 to Angles samples): the sums up to its
// sample, and the part of that sample's colour the light's phase weights.
CameraSimulation::PhasedColour CameraSimulation::PhasedAt(int row, double at) const
{
    const int i = std::clamp(int(at), 0, Angles);
    const PhasedSums& a = Phased[size_t(row) + size_t(i)];
    const PhasedColour whole{Phase(a.r), Phase(a.g), Phase(a.b)};
    const double f = at - i;
    if (i >= Angles || f <= 0)
        return whole;
    const double step = f * PartSteps;
    const int j = std::min(int(step), PartSteps - 1);
    const Phase part = Phase(PartOf[size_t(j)]) + (step - j) * Phase(PartOf[size_t(j) + 1] - PartOf[size_t(j)]);
    const Phase weight = Phase(PhaseAt[size_t(i)]) * part;
    const Sums &s = Running[size_t(row) + size_t(i)], &s1 = Running[size_t(row) + size_t(i) + 1];
    return whole + PhasedColour{weight * double(s1.r - s.r), weight * double(s1.g - s.g), weight * double(s1.b - s.b)};
}

void CameraSimulation::RenderRow(int y, double start, QRgb* line) const
{
    // A smear shorter than a quarter of a sample is read as a quarter: a point, near enough.
    const double length = std::max(0.25, Camera.trueTurnsPerSecond * Camera.shutterSeconds * Angles);
    const double wholeTurns = std::floor(length / Angles), rest = length - wholeTurns * Angles;
    const double offset = TurnedSamples(start);
    const double scale = 1.0 / length;
    // Under mains light: the light's phase at the exposure's start, less the
    // phase the sums give its first angle (see PrepareLight), and the light's
    // turn of phase per turn of the disc, summed over the whole turns.
    const bool flicker = Camera.mainsHz != 0;
    const Phase rowPhase = flicker ? std::polar(1.0, 4 * Pi * Camera.mainsHz * start - LightPerSample * offset) : 0.0;
    const Phase perTurn = std::polar(1.0, LightPerSample * Angles);
    Phase turns = 0, afterTurns = 1;
    for (int m = 0; flicker && m < int(wholeTurns); ++m)
        turns += afterTurns, afterTurns *= perTurn;

    const std::int32_t* rows = RowOf.data() + size_t(y) * size_t(FilmSide);
    const float* angles = AngleOf.data() + size_t(y) * size_t(FilmSide);
    for (int x = 0; x < FilmSide; ++x) {
        if (rows[x] < 0) {
            line[x] = Platter;
            continue;
        }
        const Sums* sums = Running.data() + rows[x];
        const Sums& total = sums[Angles];
        double from = angles[x] + offset;
        const bool wrapped = from >= Angles;
        if (wrapped)
            from -= Angles;
        const LightSum c = SumAlong(sums, Angles, from, rest);
        double r = wholeTurns * total.r + c.r, g = wholeTurns * total.g + c.g, b = wholeTurns * total.b + c.b;
        if (flicker) {
            const PhasedColour atFrom = PhasedAt(rows[x], from), all = PhasedAt(rows[x], Angles);
            // One whole turn from `from`: to the end of the row, then round from 0 a turn later.
            const PhasedColour turn = all - atFrom + perTurn * atFrom;
            const double end = from + rest;
            const PhasedColour part = end < Angles ? PhasedAt(rows[x], end) - atFrom
                                                   : all - atFrom + perTurn * PhasedAt(rows[x], end - Angles);
            const PhasedColour sum = turns * turn + afterTurns * part;
            const Phase phase = rowPhase * Phase(PhaseOf[size_t(y) * size_t(FilmSide) + size_t(x)]) *
                                (wrapped ? perTurn : Phase(1));
            r -= (phase * sum.r).real(), g -= (phase * sum.g).real(), b -= (phase * sum.b).real();
        }
        const auto level = [scale](double v) { return std::clamp(int(v * scale + 0.5), 0, 255); };
        line[x] = qRgb(level(r), level(g), level(b));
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
