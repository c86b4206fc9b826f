/*
 * Places a picture in two steps: a box standing upright above the disc's centre, then a transform
 * that turns it onto its sector. Both overloads give the same result for the same aspect.
 */
#include "disc/design/PicturePlacement.h"

#include <numbers>

// Ask this before the overload that takes a design, which divides by the picture's height.
bool HasPicture(const DiscDesign& design, int k)
{
    const QImage& picture = design.frames[k];
    return !picture.isNull() && picture.height() > 0;
}

PicturePlacement PlacePicture(const DiscDesign& design, const DiscGeometry& g, int k)
{
    const QImage& picture = design.frames[k];
    return PlacePicture(design.settings, g, k, double(picture.width()) / picture.height());
}

PicturePlacement PlacePicture(const DiscSettings& settings, const DiscGeometry& g, int k, double aspect)
{
    const PicturePlace place = g.PlaceFor(aspect);
    // Qt's y axis points down and positive angles turn clockwise. A frame angle of 90 degrees
    // needs no turn, as the box already stands above the centre; an angle of 0 turns it 90
    // degrees, to the right.
    QTransform placement = QTransform().rotate(90 - g.frameAngles[k] * 180 / std::numbers::pi);
    // In Qt the left factor applies first, so the picture is flipped within its own sector and
    // then turned. The other order would move it to the sector opposite across the vertical axis.
    if (settings.mirror)
        placement = QTransform().scale(-1, 1) * placement;
    // Up is negative: with a bottom radius of 40 and a height of 30 the box runs from y = -70 to
    // -40.
    const QRectF box(-place.size.width() / 2, -place.bottomRadius - place.size.height(), place.size.width(),
                     place.size.height());
    return {box, placement};
}
