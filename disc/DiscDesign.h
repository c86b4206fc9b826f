#pragma once
// A phenakistiscope disc as its maker describes it: an outer diameter, a ring
// of pictures (the frames), viewing slits at the rim, a centre hole, and
// options. Lengths are in millimetres; a length of 0 means "scaled from the
// diameter", so that a disc made larger keeps its proportions.
#include <QImage>
#include <QList>
#include <QString>

struct DiscSettings {
    double diameterMm = 180;   // prints whole on one A4 or Letter page
    int slitCount = 0;         // 0: as many slits as frames
    double slitWidthMm = 0;    // 0: 1.5 % of the diameter (3 mm on a 200 mm disc)
    double slitLengthMm = 0;   // 0: 12.5 % of the diameter (25 mm on a 200 mm disc)
    double holeMm = 7;         // a pencil
    bool mirror = false;       // pictures flipped left to right
    bool frameNumbers = false;
    bool guideWeb = false;
    double turnsPerSecond = 1.5;

    bool operator==(const DiscSettings&) const = default;
};

struct DiscDesign {
    DiscSettings settings;
    QList<QImage> frames; // in animation order; transparent pixels show white

    int FrameCount() const { return int(frames.size()); }
};

constexpr int MinDiscFrames = 1;
constexpr int MaxDiscFrames = 360;
constexpr double MinDiscDiameterMm = 20;
constexpr double MaxDiscDiameterMm = 2000;
constexpr double MaxTurnsPerSecond = 100;

// The values in force, with the scaled defaults filled in.
int SlitCount(const DiscSettings& settings, int frames);
double SlitWidthMm(const DiscSettings& settings);
double SlitLengthMm(const DiscSettings& settings);

// What is wrong with these settings for `frames` pictures, in one sentence for
// the user; empty when the disc can be made.
QString DiscProblem(const DiscSettings& settings, int frames);

// The gap between the slits' inner ends and the pictures, and around the hole.
double BandGap(double diameterMm);

// Pictures seen per second, and the seconds one walk round the disc takes
// (0 when the figure animates in place).
double PicturesPerSecond(const DiscSettings& settings, int frames);
double SecondsPerWalk(const DiscSettings& settings, int frames);
