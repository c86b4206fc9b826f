#pragma once
// Where a picture's box lies on the page, from its own printed guides. The
// marks fix the page as a plane; a wave in the paper moves each box from where
// the plane puts it by up to a couple of millimetres, and bends it a little.
// The box's guides are sought near where the plane puts them: its four sides
// and ground line, each at a few places along it and near its corners. Which
// line is the guide, the guides' blue says (blue well above red, which no
// pencil, black or red ink is); where it lies across, the line's darkness
// does, weighed over its whole profile, at each of several points along it and
// the middle one taken: JPEG keeps darkness at full resolution but halves
// colour, blur spreads a line evenly on both sides, and a drawing over a
// point or two of it is outvoted. An affine correction is fitted to them.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <limits>

struct BoxFit {
    // The correction in the box's own frame, to go before `boxToScan` (box
    // frame -> scan pixels, the plane's): a point of the box moved to where it
    // was printed. The identity when the box cannot be placed by its guides.
    QTransform correction;
    bool aligned = false;
    int guidesFound = 0;      // stretches of guide that agree with the fit
    double residualMm = 0;    // root mean square of their distances from the fit
    double uncertainMm = 0;   // how far a point of the box may be off: the fit's worst misfit and the guides it lacked
    bool bent = false;        // the guides say the box is bent or moved beyond what a flat box's place can be
    double lineSpreadMm = 0;  // the guides' profile's width (its standard deviation), blur and line together
};

// How far beside a box's sides (width) and above and below it (height) another
// box's parallel guides lie, in mm: a strip's boxes stand a few millimetres
// apart, and a guide sought further than halfway there would be the neighbour's.
constexpr double NoNeighbourMm = std::numeric_limits<double>::infinity();
const QSizeF NoNeighbours(NoNeighbourMm, NoNeighbourMm);

// Any format of scan (RGB32 read fastest). `box` in its own frame (mm), `boxToScan` the plane's map.
BoxFit AlignBox(const QImage& scan, const QRectF& box, const QTransform& boxToScan, QSizeF roomMm = NoNeighbours);
