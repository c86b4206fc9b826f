#include "drawing/Web.h"

#include <cmath>

namespace {

// 2π with a 64-bit mantissa: the spoke angles and end points are computed in
// x87 extended precision so that every build puts the spokes on the same pixels.
constexpr long double TwoPi = 6.283185307179586477L;

// Nearest integer, an exact half going to the even one (the default rounding mode).
int RoundHalfEven(long double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TPoint SpokeEnd(int cx, int cy, int r, int k, int frames)
{
    const double theta = static_cast<double>(k * TwoPi / frames);
    const long double angle = theta;
    return {RoundHalfEven(cx - r * std::cos(angle)), RoundHalfEven(cy + r * std::sin(angle))};
}

void DrawWebTemplate(TCanvas& canvas, int w, int h, int frames)
{
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.Rectangle(0, 0, w, h);
    canvas.Pen.Color = clBlack;

    const int cx = w / 2;
    const int cy = h / 2;
    const int r = cx > cy ? cy : cx;
    const int ox = cx - r;
    const int oy = cy - r;

    // Largest first: each smaller white disc only whitens the inside of the one before it.
    const int step = r / 8;
    for (int i = 0; i < 8; ++i) {
        const int d = i * step;
        canvas.Ellipse(ox + d, oy + d, w - ox - d, h - oy - d);
    }

    for (int k = 0; k < frames; ++k) {
        const TPoint end = SpokeEnd(cx, cy, r, k, frames);
        canvas.MoveTo(cx, cy);
        canvas.LineTo(end.X, end.Y);
    }
}
