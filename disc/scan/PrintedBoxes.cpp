/*
 * Turns a disc's settings into picture boxes: the ring shapes are placed first, then each placed
 * ring gives one box per frame, stopping early if its geometry holds fewer angles.
 */
#include "disc/scan/PrintedBoxes.h"
#include "disc/design/RingGeometry.h"

QList<PrintedBox> PrintedBoxes(const PrintedDisc& disc)
{
    QList<PrintedBox> boxes;
    const QList<RingShape> shapes = PrintedRingShapes(disc);
    const QList<RingPlace> places = PlaceRings(disc.settings, shapes);
    for (int ring = 0; ring < places.size(); ++ring) {
        const DiscGeometry& g = places[ring].geometry;
        for (int k = 0; k < shapes[ring].frames && k < g.frameAngles.size(); ++k)
            boxes << PrintedBox{ring, k, shapes[ring].frames, PlacePicture(disc.settings, g, k, shapes[ring].aspect)};
    }
    return boxes;
}
