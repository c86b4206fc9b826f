#pragma once
// What the eye sees: looking through a slit at the disc in a mirror while it
// spins clockwise (as the printed arrow says) at the design's turns per second.
// The eye glimpses the disc each time a slit passes, for as long as the slit
// is open: the picture is sampled once per slit, mirrored as in the glass, and
// blurred over the angle the disc turns while the slit is open (slit width
// over the slit's distance from the centre). S = N animates in place; S = N+1
// or N-1 walks round the disc.
//
// The disc is drawn once into polar form (angle x radius) with the blur
// applied along the angle, so each glimpse is a lookup per pixel.
#include "disc/design/DiscDesign.h"

#include <QImage>
#include <vector>

class ViewSimulation {
public:
    // A square view `side` pixels wide.
    ViewSimulation(const DiscDesign& design, int side);

    // The view repeats after one turn of the disc: one glimpse per slit.
    int GlimpsesPerLoop() const { return Slits; }
    double SecondsPerGlimpse() const { return 1.0 / (Slits * TurnsPerSecond); }
    double PicturesPerSecond() const { return Slits * TurnsPerSecond; }

    // The view at glimpse `glimpse` (any integer; it wraps) into `target`,
    // which must be a side x side Format_RGB32 image.
    void RenderGlimpse(int glimpse, QImage& target) const;
    QImage Glimpse(int glimpse) const;

    int Side() const { return ViewSide; }

private:
    int ViewSide;
    int Slits;
    double TurnsPerSecond;
    int Angles = 0, Radii = 0;
    std::vector<QRgb> Polar;            // Radii rows of Angles samples, blurred along the angle
    std::vector<std::int32_t> Lookup;   // per view pixel: row * Angles + angle, or -1 outside
};
