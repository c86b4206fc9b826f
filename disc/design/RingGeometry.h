#pragma once
// Where each ring of pictures lies on a disc of several rings, outermost
// first, and the pictures of every ring placed on the disc. A ring's place is
// a band between two radii: its pictures are the largest that fit a sector of
// the band, pushed outward. A ring without a radius starts just inside the
// ring outside it (the first: inside the slits and rim rings, as on a disc of
// one ring); one without a height takes an even share of the room left down
// to the centre hole. A disc of one ring lies exactly as it always has.
#include "disc/design/DiscDesign.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"

#include <QList>
#include <QString>

// What the rings' places depend on.
struct RingShape {
    int frames = 0;
    double aspect = 1; // its pictures' width / height
    RingSize size;
};

struct RingPlace {
    DiscGeometry geometry; // the disc's, with this ring's sectors and band
    PicturePlace place;    // its pictures, at the ring's aspect
};

QList<RingShape> RingShapes(const DiscDesign& design);
// Every ring's place, outermost first; settings free of problems (DiscProblem).
QList<RingPlace> PlaceRings(const DiscSettings& settings, const QList<RingShape>& rings);

// Why the rings cannot lie on this disc (overlapping each other, reaching
// into the slits or the centre hole, or left without room), in one sentence
// naming the ring (1 is the outermost); empty when they can. The disc's own
// problems (DiscProblem of the first ring's count) come first.
QString RingsProblem(const DiscSettings& settings, const QList<RingShape>& rings);
QString RingsProblem(const DiscDesign& design);

// One picture of one ring, where it lies.
struct PlacedPicture {
    int ring = 0;  // 0: the outermost
    int index = 0; // in the ring's animation order
    const QImage* picture = nullptr;
    PicturePlacement placement;
    double angle = 0; // its sector's centre
};

// Every ring's pictures (those that have one), outermost ring first.
QList<PlacedPicture> PlacedPictures(const DiscDesign& design);

// The frames of ring `ring` (0: the design's own).
const QList<QImage>& RingFrames(const DiscDesign& design, int ring);
