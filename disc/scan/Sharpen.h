#pragma once
// A soft photo's pictures made crisp again, as far as it was soft: an unsharp
// mask (each pixel pushed away from its neighbourhood's mean) whose reach and
// strength follow the blur measured on the page's own printed lines, so that
// a pencil line the blur spread thin comes back dark, and a sharp photo is
// left as it is.
#include <QImage>

// `blurPx`: the blur's standard deviation beyond a sharp photo's, in the
// picture's pixels. RGB32 in and out.
QImage Sharpened(const QImage& picture, double blurPx);
