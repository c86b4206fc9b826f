#pragma once
// A design's pictures as an animated GIF, one after the other at the speed the
// disc shows them, on white: what was drawn, played as a flip book. Off the
// window's thread; false after showing why it failed, the old file kept whole.
#include "disc/design/DiscDesign.h"

class QWidget;

bool ExportPicturesGif(QWidget* parent, const QString& path, const DiscDesign& design);

// The pictures on white, each as shown on the disc, and how long each shows (hundredths of a second).
QList<QImage> PicturesOnWhite(const DiscDesign& design);
QList<int> PictureDelaysCs(const DiscDesign& design);
