#pragma once
// The pictures an SVG disc places, read back from its <image> elements: how
// far each one's outer corners and lower edge lie from the disc's centre.
#include <QByteArray>
#include <QList>

struct SvgPicture {
    double outerEdge = 0, bottom = 0, angle = 0, height = 0; // mm, radians counter-clockwise from the right
};

// In document order (the painter's: outermost ring first, each in its order).
QList<SvgPicture> PicturesOf(const QByteArray& svg);

// The pictures grouped into rings by their lower edges: a new ring starts
// wherever a picture's lower edge lies more than `gapMm` from the last one's.
QList<QList<SvgPicture>> RingsOf(const QList<SvgPicture>& pictures, double gapMm = 1);
