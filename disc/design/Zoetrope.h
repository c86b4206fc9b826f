#pragma once
// A zoetrope: a drum with slits round its top and a strip of pictures round
// the inside below them, one picture per slit. The same frames as a disc; the
// strips are what is printed: the pictures' strip, as long as the drum's
// inside is round (plus a glue tab), and the drum's wall with its slits.
// A praxinoscope has the same pictures' strip in a drum without slits, and a
// prism of flat mirrors in the middle, one face per picture, standing at half
// the drum's radius (as the toy was made), so each picture's reflection
// appears near the centre: its second strip is the prism's net to fold.
//
// Seen through the moving slits a figure looks narrower than drawn. The slit
// passes on the near side at the drum's speed v while the picture on the far
// side moves the other way at v. From an eye d in front of the near wall of a
// drum D across, the line of sight through the slit sweeps the far wall at
// v (d + D) / d, and meets a point drawn p from where it starts at an angle of
// p / (2d + D) instead of the p / (d + D) of a picture at rest: the figure
// looks (d + D) / (2d + D) as wide as drawn (3/4 with the eye half a drum
// away, towards 1/2 from far off). Pre-widened pictures are drawn that much
// wider to make up for it.
#include <QList>
#include <QString>

enum class DrumToy { Zoetrope, Praxinoscope };
// What a design makes from its frames: a disc, or a drum's strips.
enum class Toy { Disc, Zoetrope, Praxinoscope };

struct ZoetropeSettings {
    DrumToy toy = DrumToy::Zoetrope;
    double drumDiameterMm = 200; // inside the drum
    double drumHeightMm = 0;     // the wall, base to top; 0: 40 % of the diameter (a praxinoscope's: 25 %)
    double slitHeightMm = 0;     // from the wall's top down; 0: 40 % of the wall
    double slitWidthMm = 0;      // 0: a sixtieth of the diameter, 2.5 to 5 mm
    bool widened = false;        // pictures pre-widened for the narrowing through the slits

    bool operator==(const ZoetropeSettings&) const = default;
};

constexpr double MinDrumDiameterMm = 50;
constexpr double MaxDrumDiameterMm = 1000;
constexpr double GlueTabMm = 10;
// Where the eye is taken to be for pre-widening, in drums' diameters in front of the near wall.
constexpr double EyeDistanceInDiameters = 0.5;

struct ZoetropeStrips {
    double circumferenceMm = 0; // pi x the drum's inside diameter
    double frameWidthMm = 0;    // circumference / frames
    double pictureHeightMm = 0; // the pictures' strip: the wall below the slits
    double wallHeightMm = 0;
    double slitHeightMm = 0;
    double slitWidthMm = 0;
    QList<double> slitCentresMm; // along the wall from its start, one per frame
    double apparentWidth = 1;    // how wide a figure looks against how it is drawn
    double mirrorFaceMm = 0;     // a praxinoscope's: each mirror's width, 2 r tan(pi / frames) at r = D / 4
    double mirrorShareSeen = 1;  // a praxinoscope's: the share of a picture's width one mirror shows at once
};

// The two strips' lengths and heights: 0 the pictures', 1 the wall or the
// mirrors' net; the glue tab included.
double StripLengthMm(const ZoetropeStrips& strips, int strip);
double StripHeightMm(const ZoetropeStrips& strips, int strip);

// "disc", "zoetrope", "praxinoscope": the toy's name in files (a design's key).
QString ToyName(Toy toy);
// The same in the person's language, for a sentence ("This zoetrope cannot be made").
QString ToyWord(Toy toy);

// The values in force, with the scaled defaults filled in.
ZoetropeStrips ComputeZoetrope(const ZoetropeSettings& settings, int frames);

// Frames on a drum are at least this wide, unless a count is given.
constexpr double MinZoetropeFrameWidthMm = 40;

// A whole loop's pictures may be this many times narrower or wider than
// MinZoetropeFrameWidthMm (27 to 60 mm), rather than cut the loop.
constexpr double WholeLoopWidthRatio = 1.5;

// The count a drum takes when none is given, keeping the animation's loop
// whole: all its frames, whole repeats of them (5 frames: 15 on a 200 mm
// drum), or every second, third... frame, whichever makes pictures nearest
// MinZoetropeFrameWidthMm wide within WholeLoopWidthRatio (12 frames on a
// 150 mm drum keep all 12, 39.3 mm wide). When none is near enough (a long
// animation of a prime count), as many as keep every picture at least
// MinZoetropeFrameWidthMm wide (15 on a 200 mm drum), chosen evenly.
int AutomaticZoetropeFrames(const ZoetropeSettings& settings, int available);

// The apparent width of a figure seen through the slits, the eye `eyeMm` in
// front of the near wall of a drum `drumMm` across: (d + D) / (2d + D).
double ApparentWidth(double eyeMm, double drumMm);

// Why these settings make no zoetrope (one line), or empty.
QString ZoetropeProblem(const ZoetropeSettings& settings, int frames);
