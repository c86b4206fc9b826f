#pragma once
// Where a picture's box lies on a page that does not lie flat. The marks fix
// the page as a plane; a wave in the paper moves each box from where the plane
// puts it by up to a couple of millimetres, and bends it a little. The box's
// printed guides are sought near where the plane puts them: its four sides
// and ground line, each at a few places along it, looking across the line for
// the guides' blue (blue well above red, which no pencil, black or red ink
// is). An affine correction of the box is fitted to where they are found.
#include <QImage>
#include <QRectF>
#include <QTransform>

// The correction in the box's own frame, to go before `boxToScan` (box frame
// -> scan pixels, the plane's): a point of the box moved to where it was
// printed on the plane. The identity when too few guides are found. RGB32 scan.
QTransform AlignBox(const QImage& scan, const QRectF& box, const QTransform& boxToScan);
