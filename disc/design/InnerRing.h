#pragma once
// A ring of pictures on a disc. A disc's first ring is its own frames; more
// rings may lie inside it, each its own animation with its own count, picture
// size and radius, all seen through the disc's one set of slits.
#include "disc/design/FrameSequence.h"

#include <QImage>
#include <QList>

// Where a ring lies; 0 in either means "as the room left allows".
struct RingSize {
    double outerRadiusMm = 0;   // the pictures' outer edge from the centre; 0: just inside the ring outside
    double pictureHeightMm = 0; // the pictures' height, outward; 0: an even share of the room left

    bool IsAutomatic() const { return outerRadiusMm == 0 && pictureHeightMm == 0; }
    bool operator==(const RingSize&) const = default;
};

struct InnerRing {
    QList<QImage> frames;   // in animation order; transparent pixels show white
    FrameSequence sequence; // what they were chosen from; empty when they are the sequence
    RingSize size;

    int FrameCount() const { return int(frames.size()); }
};

// Most rings on one disc: beyond a handful the pictures are too small to see.
constexpr int MaxPictureRings = 8;
