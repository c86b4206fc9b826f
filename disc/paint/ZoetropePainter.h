#pragma once
// A zoetrope's two strips drawn on any canvas, in millimetres from the top
// left of the pictures' strip: the pictures' strip (one picture per frame,
// the glue tab after the last), and below it the drum's wall with its slits
// cut from the top. Cut lines on the cut layer, as for discs. A praxinoscope's
// pictures are flipped left to right, as its mirrors flip them back.
#include "disc/design/Zoetrope.h"
#include "disc/paint/DiscCanvas.h"

#include <QImage>
#include <QList>
#include <QRectF>

// The gap between the two strips.
constexpr double StripGapMm = 8;

// The room a picture has in its frame on the strip: the frame within a small margin.
QRectF PictureRoom(const QRectF& frame);

// Where everything drawn lies (the strips and their labels), in mm.
QRectF ZoetropeExtent(const ZoetropeSettings& settings, int frames);

void PaintZoetrope(DiscCanvas& canvas, const ZoetropeSettings& settings, const QList<QImage>& frames);
