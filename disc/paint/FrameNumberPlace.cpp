#include "disc/paint/FrameNumberPlace.h"

#include <algorithm>

FrameNumberPlace PlaceFrameNumber(const DiscDesign& design, const PlacedPicture& placed)
{
    const double height = design.settings.diameterMm * 0.02;
    const double inner = -placed.placement.box.bottom(); // the box's edge nearest the centre
    if (placed.ring + 1 >= design.RingCount())
        return {inner - height * 0.8, height};
    // Rings lie at least a band's gap apart: the number fills most of it, in its middle.
    const double gap = BandGap(design.settings.diameterMm);
    return {inner - gap / 2, std::min(height, gap * 0.8)};
}
