#pragma once
// Reading drawn pixels back in tests.
#include <QImage>
#include <string>

// A white RGB32 image of the given size.
QImage WhiteImage(int w, int h);

bool IsBlack(const QImage& image, int x, int y);

// Rows as text, '#' for black and '.' for anything else: a compact way to pin
// small drawings pixel by pixel.
std::string Picture(const QImage& image);

// Counts pixels that are neither pure black nor pure white.
int CountGreys(const QImage& image);

// The smallest rectangle holding every pixel of exactly this colour (an opaque qRgb).
QRect BoundingBoxOf(const QImage& image, QRgb colour);
