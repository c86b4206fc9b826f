#pragma once
// An SVG as another program draws it: rsvg-convert, at `dpi`, on transparency.
#include <QByteArray>
#include <QImage>

QImage RasteriseSvg(const QByteArray& svg, int dpi);
