/*
 * Lists a page's picture boxes in one of two ways: a strip piece's rectangles as they stand, or
 * each ring's frames placed on its geometry.
 */
#include "disc/scan/PrintedBoxes.h"
#include "disc/design/RingGeometry.h"
#include "disc/paint/StripBlank.h"
#include "disc/paint/PrintedDiscRules.h"

QList<PrintedBox> PrintedBoxes(const PrintedDisc& disc)
{
    QList<PrintedBox> boxes;
    if (disc.IsStripPiece()) { // a row of boxes, each upright on the page
        const int first = StripPieceFirstFrame(disc);
        const QList<QRectF> rects = StripPieceBoxes(disc);
        // Numbered through the whole strip: if first is 12, the third box here gets index 14.
        for (int k = 0; k < int(rects.size()); ++k)
            boxes << PrintedBox{0, first + k, disc.frames, PicturePlacement{rects[k], QTransform()}};
        return boxes;
    }
    const QList<RingShape> shapes = PrintedRingShapes(disc);
    const QList<RingPlace> places = PlaceRings(disc.settings, shapes);
    for (int ring = 0; ring < places.size(); ++ring) {
        const DiscGeometry& g = places[ring].geometry;
        // Stops at the shorter of the ring's frame count and its angles, so no frame lacks an
        // angle.
        for (int k = 0; k < shapes[ring].frames && k < g.frameAngles.size(); ++k)
            boxes << PrintedBox{ring, k, shapes[ring].frames, PlacePicture(disc.settings, g, k, shapes[ring].aspect)};
    }
    return boxes;
}
