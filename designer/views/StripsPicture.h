#pragma once
// A drum's two strips as the designer shows them: each strip cut into as
// many rows, one under the other, as make them largest in the pane (a
// strip is some fifteen times as long as it is tall), drawn on white.
#include "disc/design/DiscDesign.h"

#include <QImage>
#include <QSize>

// The strips of `design` (a zoetrope or praxinoscope that can be made) within
// `pixels`; null when nothing fits.
QImage StripsPicture(const DiscDesign& design, QSize pixels);
