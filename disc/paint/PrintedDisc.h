#pragma once
// What a printed page says of its disc, as its settings code carries it.
#include "disc/design/DiscDesign.h"
#include "disc/design/RingGeometry.h"

#include <QList>

// A ring of pictures inside a printed disc's first.
struct PrintedRing {
    int frames = 1;
    double pictureAspect = 1;
    RingSize size;

    bool operator==(const PrintedRing&) const = default;
};

// What a printed page says of its disc.
struct PrintedDisc {
    DiscSettings settings;
    int frames = 1;
    double pictureAspect = 1; // width / height of the pictures (DiscGeometry::PlaceFor)
    RingSize size;            // where the first ring lies (automatic unless given)
    QList<PrintedRing> innerRings; // the rings inside the first, outermost first
    // A page of a zoetrope's or praxinoscope's strip blank (settings.toy and
    // settings.drum say which): piece `piece` of `pieces`, from 1. A disc's: 0 of 0.
    int piece = 0, pieces = 0;

    bool IsStripPiece() const { return pieces > 0; }
    bool operator==(const PrintedDisc&) const = default;
};
