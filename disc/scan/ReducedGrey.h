#pragma once
// A scan made small and grey for finding things in it: each pixel the mean of
// a factor x factor block of the scan, read a line at a time, so that no
// full-resolution copy is ever made. Reduced pixel (u, v) covers scan pixels
// [u * factor, (u + 1) * factor): a point r here is r * factor in the scan.
#include <QImage>
#include <QPointF>
#include <vector>

struct ReducedGrey {
    int width = 0, height = 0, factor = 1;
    std::vector<unsigned char> pixels;

    unsigned char At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // Bilinear, in continuous coordinates (pixel centres at +0.5); paper white outside.
    double Sample(QPointF at) const;
};

// The whole scan at most `longSide` pixels on its long side.
ReducedGrey ReduceToGrey(const QImage& scan, int longSide);

// One scan line as grey levels (0..255), whatever the scan's format.
void GreyLine(const QImage& scan, int y, int left, int count, unsigned char* out);
