#pragma once
// A disc to draw on by hand: every sector's picture left empty (a transparent
// square), so that placement, numbers and every output work as for any
// design, and the drawing guides printed where the pictures go.
#include "disc/design/DiscDesign.h"
#include "disc/design/DiscGeometry.h"
#include "disc/paint/DiscCanvas.h"

#include <QPolygonF>
#include <QRectF>

// Non-photo blue: light enough (about 80 % lightness) that a pencil or pen
// line stays far darker than it, and of a hue that graphite, black ink and
// most felt-tip colours are not, so a scan can turn it white again. It is the
// colour illustrators' "non-photo blue" pencils have (around #a4dded).
inline const QColor GuideBlue{159, 211, 240};

// The width / height of a blank's boxes: square, but on a turntable, where 60
// x fps / rpm pictures crowd the rim with the middle empty, taller and reaching
// further in, as tall as keeps them at least 85 % as wide as square ones.
double BlankPictureAspect(const DiscSettings& settings, int frames);

// `frames` empty pictures (square, or as BlankPictureAspect says) with the drawing guides, frame numbers and
// registration marks on.
DiscDesign BlankDesign(const DiscSettings& settings, int frames);
// `count` transparent pictures of this width / height (1, or a decimal below 1).
QList<QImage> EmptyPictures(int count, double aspect);

// Where a box's guides are printed, in its own frame: the width of its lines,
// the mark inside its top side that says which way is up, its ground line.
double GuideLineMm(const DiscSettings& settings);
QPolygonF TopMark(const QRectF& box);
double GroundLineY(const QRectF& box);

// One box's guides (as below), the box in its own frame, `placement` onto the page.
void PaintBoxGuides(DiscCanvas& canvas, const QRectF& box, const QTransform& placement, double lineMm);

// Each sector's picture box in GuideBlue, a mark inside its top (outward)
// side and a ground line a fifth of the way up. For PaintDisc.
void PaintDrawingGuides(DiscCanvas& canvas, const DiscDesign& design);
