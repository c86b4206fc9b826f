#pragma once
// Where each frame's picture lies on the disc: upright in its own sector's
// frame, its top outward, turned onto its sector (and mirrored when asked).
#include "disc/design/DiscDesign.h"
#include "disc/design/DiscGeometry.h"

#include <QPolygonF>
#include <QRectF>
#include <QTransform>

struct PicturePlacement {
    QRectF box;           // in the sector's frame, the disc's centre below it
    QTransform placement; // from the sector's frame onto the disc
    QPolygonF Outline() const { return placement.map(QPolygonF(box)); }
};

// Frame `k`, which must have a picture (not null, height above 0).
PicturePlacement PlacePicture(const DiscDesign& design, const DiscGeometry& g, int k);
// Frame `k` of a disc whose pictures are `aspect` (width / height) wide.
PicturePlacement PlacePicture(const DiscSettings& settings, const DiscGeometry& g, int k, double aspect);

bool HasPicture(const DiscDesign& design, int k);
