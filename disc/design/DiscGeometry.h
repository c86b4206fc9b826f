#pragma once
// Where everything on a disc lies, in millimetres from the disc's centre.
// Angles are in radians, counter-clockwise from the right as seen on the
// picture side, the first frame at the top. Frames follow each other
// counter-clockwise, so a disc spun clockwise (the printed arrow) plays forward.
#include "disc/design/DiscDesign.h"

#include <QList>
#include <QSizeF>

struct PicturePlace {
    double bottomRadius; // the picture's lower edge, nearest the centre
    QSizeF size;         // width across the sector, height outward
};

struct DiscGeometry {
    double radius = 0;
    double holeRadius = 0;
    double slitWidth = 0;
    double slitInnerRadius = 0;   // where the slits end; they open at the rim (the rim when none)
    double bandInnerRadius = 0;   // the ring the pictures may use, inside any rim rings (RimRings)
    double bandOuterRadius = 0;
    QList<double> frameAngles;    // centre of each frame's sector
    QList<double> slitAngles;
    double sectorAngle = 0;
    double pictureHeightLimit = 0; // the tallest a picture may be; 0: as tall as the band allows

    // The largest place for a picture of this width/height ratio in a sector.
    PicturePlace PlaceFor(double aspect) const;
};

// Settings must be free of problems (DiscProblem) first.
DiscGeometry ComputeGeometry(const DiscSettings& settings, int frames);
