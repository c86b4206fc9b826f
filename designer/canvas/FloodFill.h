#pragma once
// A fill as a paint box pours it: from a pixel, every pixel joined to it of
// about its colour takes the new one. Works in place on a 32-bit picture.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Returns the rectangle changed (empty when the seed is outside or already that colour).
QRect FloodFill(QImage& picture, QPoint seed, QColor colour);
