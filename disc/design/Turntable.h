#pragma once
// Timing a disc to a record player and a camera (or strobe light). Filmed on
// a turntable, the camera's frame rate does the slits' work: N = 60 F / rpm
// pictures animate in place. Per camera frame the disc turns 360 rpm / (60 F)
// degrees, clockwise; the figure drifts by that minus the nearest whole
// number of pictures' angles.
#include "disc/design/DiscDesign.h"

#include <QString>
#include <optional>

// The record player's speeds.
constexpr double Rpm33 = 100.0 / 3;
constexpr double Rpm45 = 45;
constexpr double Rpm78 = 78;

// A spindle hole, and the diameters records are measured by (12, 10 and 7 in).
constexpr double SpindleHoleMm = 7.24;
std::optional<double> RecordDiameterMm(const QString& name); // "12in" -> 302

double TurntableRpm(const DiscSettings& settings);
// "33 1/3", "45", "78", else the rpm to 4 figures.
QString RpmText(double rpm);

// 60 F / rpm, and the nearest whole count a disc can take.
double ExactTurntableFrames(double rpm, double fps);
int TurntableFrameCount(double rpm, double fps);

// What a camera at `fps` films of `frames` pictures turning at `rpm`.
struct CameraTiming {
    double degreesPerFrame = 0; // the disc's turn from one camera frame to the next
    int picturesPerFrame = 0;   // pictures the figure moves on per frame (1: every picture in turn)
    double driftDegrees = 0;    // per frame; above 0 the figure walks round with the spin
    double secondsPerWalk = 0;  // one walk round the disc; 0 when it stands in place
};
CameraTiming TimeCamera(double rpm, double fps, int frames);
