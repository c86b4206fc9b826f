#pragma once
// What a camera films of a disc spinning on a record player, seen directly
// from above (no mirror), centred, filling the square frame. Each frame
// integrates the disc over the exposure, a smear along the arc the disc turns
// while the shutter is open; with a rolling shutter each row is exposed at its
// own moment (row y starts readout x y / height after the frame's moment), so
// a fast disc leans. Under a strobe ring's mains light, the light flickers at
// twice the mains frequency and the exposure is weighted by it (bands with a
// rolling shutter, a ring that stands still at the true speed).
//
// The disc is drawn once into polar form (angle x radius) with a running sum
// along the angle, so a smear of any length costs the same per pixel. Under
// mains light a second running sum, weighted by the light's phase along the
// angle, does the same for the flicker: a 1 s exposure costs what 1/500 s does.
#include "disc/design/DiscDesign.h"

#include <QImage>
#include <complex>
#include <cstdint>
#include <vector>

struct CameraShot {
    double fps = 30;
    double shutterSeconds = 1.0 / 500;
    double rollingShutterMs = 20;
    double trueTurnsPerSecond = 0.5; // the turntable's real speed
    int mainsHz = 0;                 // the light flickers at twice this; 0: steady light
};

// The design's camera and light, the turntable running `rpmErrorPercent` fast (or slow).
CameraShot CameraShotFor(const DiscSettings& settings, double rpmErrorPercent = 0);

class CameraSimulation {
public:
    // A square film `side` pixels wide.
    CameraSimulation(const DiscDesign& design, int side, const CameraShot& shot);

    const CameraShot& Shot() const { return Camera; }
    int Side() const { return FilmSide; }

    // The frame whose exposure starts at `seconds` into `target`, a side x
    // side Format_RGB32 image; frame f starts at f / fps.
    void RenderAt(double seconds, QImage& target) const;
    QImage Frame(int frame) const;

    struct Sums {
        std::uint32_t r = 0, g = 0, b = 0;
    };
    // Running sums of the colour times e^(i k a) along the angle a, k the
    // light's turn of phase per angle sample.
    struct PhasedSums {
        std::complex<float> r, g, b;
    };
    struct PhasedColour {
        std::complex<double> r, g, b;
    };

private:
    // The disc's angle (in samples) that lies at angle 0 at `seconds`.
    double TurnedSamples(double seconds) const;
    void RenderRow(int y, double start, QRgb* line) const;
    void PrepareLight();
    PhasedColour PhasedAt(int row, double at) const;
    static constexpr int PartSteps = 1024;

    CameraShot Camera;
    int FilmSide;
    int Angles = 0, Radii = 0;
    std::vector<Sums> Running;          // per radius: Angles + 1 running sums along the angle
    std::vector<std::int32_t> RowOf;    // per film pixel: where its radius row starts in Running, or -1
    std::vector<float> AngleOf;         // per film pixel: its angle in samples
    // Under mains light only:
    double LightPerSample = 0;               // the light's phase turned per angle sample the disc turns
    std::vector<PhasedSums> Phased;          // per radius: Angles + 1, as Running
    std::vector<std::complex<float>> PhaseOf; // per film pixel: e^(-i k angle)
    std::vector<std::complex<float>> PhaseAt; // per angle sample a: e^(i k a)
    std::vector<std::complex<float>> PartOf;  // the integral of e^(i k t) from 0 to f, f in 1/1024ths of a sample
};
