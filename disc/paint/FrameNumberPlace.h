#pragma once
// Where a picture's frame number is printed: just inside its box, at the
// centre of its sector. Between two rings of pictures only the gap between
// them is free, so a ring with another inside it has its numbers made to fit
// that gap, never printed in the other ring's boxes (they would come back in
// the pictures drawn there).
#include "disc/design/DiscDesign.h"
#include "disc/design/RingGeometry.h"

struct FrameNumberPlace {
    double radius = 0; // of the number's middle, mm from the disc's centre
    double height = 0; // of its text, mm
};

FrameNumberPlace PlaceFrameNumber(const DiscDesign& design, const PlacedPicture& placed);
