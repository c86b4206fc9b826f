#pragma once
// A phenakistiscope disc as its maker describes it: an outer diameter, a ring
// of pictures (the frames), viewing slits at the rim, a centre hole, and
// options. Lengths are in millimetres; a length of 0 means "scaled from the
// diameter", so that a disc made larger keeps its proportions.
#include "disc/design/FrameSequence.h"
#include "disc/design/InnerRing.h"
#include "disc/design/TurntableSettings.h"
#include "disc/design/Zoetrope.h"

#include <QImage>
#include <QList>
#include <QString>

struct DiscSettings {
    double diameterMm = 180;   // prints whole on one A4 or Letter page
    int slitCount = 0;         // 0: as many slits as frames
    bool noSlits = false;      // none at all: a camera or a strobe light does their work
    double slitWidthMm = 0;    // 0: 1.5 % of the diameter (3 mm on a 200 mm disc)
    double slitLengthMm = 0;   // 0: 12.5 % of the diameter (25 mm on a 200 mm disc)
    double holeMm = 7;         // a pencil
    bool mirror = false;       // pictures flipped left to right
    bool frameNumbers = false;
    bool guideWeb = false;
    bool registrationMarks = false; // marks and a settings code around the disc, to find a scan of it (FindDisc)
    bool drawingGuides = false; // a box, top mark and ground line per sector, for drawing by hand
    double turnsPerSecond = 1.5;
    TurntableSettings turntable{};
    Toy toy = Toy::Disc;       // a disc, or a zoetrope's or praxinoscope's strips from the same frames
    ZoetropeSettings drum{};   // the drum's sizes; its own `toy` is not kept (DrumOf says it)

    bool operator==(const DiscSettings&) const = default;
};

// The drum's settings as the strips and views take them, its toy filled in.
ZoetropeSettings DrumOf(const DiscSettings& settings);

struct DiscDesign {
    DiscSettings settings;
    QList<QImage> frames;   // on the disc, in animation order; transparent pixels show white
    FrameSequence sequence; // what they were chosen from; empty when they are the sequence
    RingSize size{};        // where these first (outermost) pictures lie
    QList<InnerRing> innerRings{}; // more rings inside the first, outermost first; none on a one-ring disc

    int FrameCount() const { return int(frames.size()); }
    int RingCount() const { return 1 + int(innerRings.size()); }
};

constexpr int MinDiscFrames = 1;
constexpr int MaxDiscFrames = 360;
constexpr double MinDiscDiameterMm = 20;
constexpr double MaxDiscDiameterMm = 2000;
constexpr double MinTurnsPerSecond = 0.001; // one turn in a quarter of an hour
constexpr double MaxTurnsPerSecond = 100;
// A long animation is cut down to at most this many pictures unless asked otherwise.
constexpr int MaxAutomaticFrames = 36;

// The values in force, with the scaled defaults filled in.
int SlitCount(const DiscSettings& settings, int frames);
double SlitWidthMm(const DiscSettings& settings);
double SlitLengthMm(const DiscSettings& settings);

// "1 frame", "12 frames", in English only: a text for translation counts through %n.
QString Counted(int count, const QString& singular, const QString& plural);
// `value` to at most `significant` significant digits, never in exponent
// notation: 1834.2 to 3 is "1834", 0.25 to 2 is "0.25", 1.50 is "1.5".
// In the default locale's way, as NumberText.
QString PlainNumber(double value, int significant);
// A number for a shown text, as QLocale::toString in the default locale
// without thousands separators: the designer's is the desktop's ("2,7" in
// German), tessaline-render's is C, as its options are read. Never for what
// goes into a file.
QString NumberText(double value, char format, int precision);
// "1 turn a second", "1.5 turns a second", to `significant` digits.
QString TurnsASecond(double turns, int significant = 4);

// The gap between the slits' inner ends and the pictures, and around the hole.
double BandGap(double diameterMm);

// Pictures seen per second, and the seconds one walk round the disc takes
// (0 when the figure animates in place).
double PicturesPerSecond(const DiscSettings& settings, int frames);
double SecondsPerWalk(const DiscSettings& settings, int frames);

// How a ring of `frames` pictures moves against `slits` slits. Between two
// glimpses the disc turns 1/S of a turn and the next picture stands 1/N on:
// the figure seems to move 360/S - 360/N degrees a glimpse, against the spin
// when S < N. Seen S x turns a second times a second, that is
// turns x |N - S| / N of a turn a second. "in place", "walks forward at 0.17
// turns a second (once round in 6.0 s)", or empty without slits.
QString RingMotionText(int slits, int frames, double turnsPerSecond);
