#pragma once
// Vector output as the raster drawn with vectors: each pixel is a unit square
// and a one-unit line runs through pixel centres, so an outline with exclusive
// bounds x1..x2 covers exactly the pixels x1 .. x2 - 1, as on a bitmap.
#include <algorithm>

inline double PixelCentre(int coordinate)
{
    return coordinate + 0.5;
}

struct PixelOutline {
    double Left, Top, Width, Height;
    bool Empty;
};

// The path a one-unit stroke follows for a shape with exclusive bounds.
inline PixelOutline OutlineThroughPixelCentres(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    return {PixelCentre(left), PixelCentre(top), double(right - left - 1), double(bottom - top - 1),
            right <= left || bottom <= top};
}
