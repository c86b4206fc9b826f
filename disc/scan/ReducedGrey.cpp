/*
 * Shrinks a scan to a small grey picture and reads levels between its pixels. ReduceToGrey picks a
 * whole-number factor, takes each scan line through GreyLine, which lays the scan's format over
 * white as grey, and averages square blocks of the result; Sample then interpolates in those
 * averages. GreyLine checks neither the line nor the span, so callers must keep both inside the
 * scan.
 */
#include "disc/scan/ReducedGrey.h"

#include <algorithm>
#include <cmath>

namespace {

inline unsigned char Luma(QRgb rgb)
{
    // The weights sum to 256, so the shift by 8 keeps the range: white gives 255 * 256 >> 8 = 255.
    return (unsigned char)((qRed(rgb) * 77 + qGreen(rgb) * 150 + qBlue(rgb) * 29) >> 8);
}

} // namespace

void GreyLine(const QImage& scan, int y, int left, int count, unsigned char* out)
{
    const uchar* line = scan.constScanLine(y);
    switch (scan.format()) {
    case QImage::Format_Grayscale8:
        std::copy(line + left, line + left + count, out);
        return;
    case QImage::Format_RGB32: {
        const QRgb* rgb = reinterpret_cast<const QRgb*>(line) + left;
        for (int i = 0; i < count; ++i)
            out[i] = Luma(rgb[i]);
        return;
    }
    case QImage::Format_ARGB32_Premultiplied: {
        // Transparent pixels read as white paper.
        const QRgb* rgb = reinterpret_cast<const QRgb*>(line) + left;
        // Colour is already scaled by alpha here, so only the white share is added: black at alpha
        // 128 gives 0 + 127.
        for (int i = 0; i < count; ++i)
            out[i] = (unsigned char)(Luma(rgb[i]) + 255 - qAlpha(rgb[i]));
        return;
    }
    case QImage::Format_ARGB32: {
        const QRgb* rgb = reinterpret_cast<const QRgb*>(line) + left;
        for (int i = 0; i < count; ++i)
            out[i] = (unsigned char)(Luma(rgb[i]) * qAlpha(rgb[i]) / 255 + 255 - qAlpha(rgb[i]));
        return;
    }
    case QImage::Format_RGB888:
        for (int i = 0; i < count; ++i) {
            const uchar* p = line + 3 * (left + i);
            out[i] = Luma(qRgb(p[0], p[1], p[2]));
        }
        return;
    default: {
        // Rare formats: one line converted at a time.
        const QImage row = scan.copy(left, y, count, 1).convertToFormat(QImage::Format_ARGB32);
        const QRgb* rgb = reinterpret_cast<const QRgb*>(row.constScanLine(0));
        for (int i = 0; i < count; ++i)
            out[i] = (unsigned char)(Luma(rgb[i]) * qAlpha(rgb[i]) / 255 + 255 - qAlpha(rgb[i]));
    }
    }
}

ReducedGrey ReduceToGrey(const QImage& scan, int longSide)
{
    ReducedGrey grey;
    if (scan.isNull())
        return grey;
    const int longest = std::max(scan.width(), scan.height());
    // Rounded up so that the long side stays within longSide: 5000 at 2000 gives 3, hence 1666
    // pixels; rounding down would give 2500.
    grey.factor = std::max(1, (longest + longSide - 1) / longSide);
    const int k = grey.factor;
    // Pixels left over at the right and bottom are dropped; a side shorter than the factor leaves
    // none, and the result is empty.
    grey.width = scan.width() / k;
    grey.height = scan.height() / k;
    if (grey.width < 1 || grey.height < 1)
        return ReducedGrey{};
    grey.pixels.assign(size_t(grey.width) * size_t(grey.height), 0);
    std::vector<unsigned char> line(size_t(grey.width) * size_t(k));
    std::vector<unsigned> sums(size_t(grey.width));
    for (int v = 0; v < grey.height; ++v) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int dy = 0; dy < k; ++dy) {
            GreyLine(scan, v * k + dy, 0, grey.width * k, line.data());
            for (int u = 0; u < grey.width; ++u)
                for (int dx = 0; dx < k; ++dx)
                    sums[size_t(u)] += line[size_t(u * k + dx)];
        }
        for (int u = 0; u < grey.width; ++u)
            grey.pixels[size_t(v) * size_t(grey.width) + size_t(u)] = (unsigned char)(sums[size_t(u)] / unsigned(k * k));
    }
    return grey;
}

double ReducedGrey::Sample(QPointF at) const
{
    const double x = at.x() - 0.5, y = at.y() - 0.5;
    // Negated so that NaN also reads as white; the strict upper bounds keep x0 + 1 and y0 + 1
    // inside the picture.
    if (!(x >= 0 && y >= 0 && x < width - 1 && y < height - 1))
        return 255;
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const double top = At(x0, y0) * (1 - fx) + At(x0 + 1, y0) * fx;
    const double bottom = At(x0, y0 + 1) * (1 - fx) + At(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}
