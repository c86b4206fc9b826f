#pragma once
// The printed arrow that says which way to spin the disc (clockwise, so that
// it plays forward): an arc round the centre with a head at its clockwise end.
// It goes where it covers no picture and no frame number: over the hole when
// there is room, else the nearest free place between the hole and the slits
// (a gap between pictures, or the band round them); with no room anywhere it
// is left out.
#include "disc/design/DiscDesign.h"

#include <QPainterPath>
#include <optional>

struct SpinArrow {
    QPainterPath arc;  // stroked `width` wide
    QPainterPath head; // filled
    double width = 0;
    double radius = 0;      // of the arc, mm from the centre
    double centreAngle = 0; // of the arc's middle, radians counter-clockwise from the right
    double span = 0;        // of the arc, radians
    bool overTheHole = false; // in its usual place, round the hole above frame 1

    // Everything the arrow covers on the disc.
    QPainterPath Area() const;
};

// The design must be free of problems (DiscProblem).
std::optional<SpinArrow> PlaceSpinArrow(const DiscDesign& design);

// False when there is no room for the arrow, which is then not printed.
bool SpinArrowFits(const DiscDesign& design);
