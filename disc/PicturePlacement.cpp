/*
 * Turns the geometry's place for picture k into a box and a transform about the disc's centre.
 * HasPicture must hold first, since the aspect divides by the picture's height.
 */
#include "disc/PicturePlacement.h"

#include <numbers>

bool HasPicture(const DiscDesign& design, int k)
{
    const QImage& picture = design.frames[k];
    return !picture.isNull() && picture.height() > 0;
}

PicturePlacement PlacePicture(const DiscDesign& design, const DiscGeometry& g, int k)
{
    const QImage& picture = design.frames[k];
    const PicturePlace place = g.PlaceFor(double(picture.width()) / picture.height());
    QTransform placement = QTransform().rotate(90 - g.frameAngles[k] * 180 / std::numbers::pi);
    if (design.settings.mirror)
        placement = QTransform().scale(-1, 1) * placement;
    const QRectF box(-place.size.width() / 2, -place.bottomRadius - place.size.height(), place.size.width(),
                     place.size.height());
    return {box, placement};
}
