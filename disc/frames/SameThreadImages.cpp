/*
 * Converts and scales pictures while keeping the pieces handed to Qt below the size at which it
 * turns to its thread pool. ScaledHere first has ConvertedHere make the picture premultiplied,
 * then halves it while it is large and at least twice the target on both sides. What is left goes
 * to Qt when small enough, otherwise to AreaScaled. Running out of memory for a picture comes back
 * as a null image, which the later steps pass on.
 */
#include "disc/frames/SameThreadImages.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstring>

namespace {

// Below this many pixels Qt converts and scales in the calling thread.
constexpr qint64 SameThreadPixels = 65536;

// Each 2 x 2 block of a premultiplied picture averaged into one pixel.
QImage Halved(const QImage& image)
{
    // An odd last column or row is left out: a width of 5 gives 2, made from columns 0 to 3.
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_ARGB32_Premultiplied);
    if (half.isNull())
        return half;
    for (int y = 0; y < half.height(); ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const QRgb p[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            QRgb mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 makes the division by 4 round to nearest: 10, 11, 11, 11 sum to 45
                // and give 11. Plain averages suit premultiplied pixels, as the colours already
                // carry their alpha.
                unsigned sum = 2; // rounded
                for (QRgb pixel : p)
                    sum += (pixel >> shift) & 0xFF;
                mixed |= QRgb(sum / 4) << shift;
            }
            out[x] = mixed;
        }
    }
    return half;
}

// For each place along a side of `to` pixels, the places of the side of `from`
// it covers and how much of each (an area average).
struct Cover {
    int first = 0;
    std::vector<float> weights;
};

// The weights of one place add up to 1, but for float rounding. From 5 to 2 the step is 2.5: place
// 0 takes pixels 0, 1, 2 at 0.4, 0.4, 0.2, and place 1 takes pixels 2, 3, 4 at 0.2, 0.4, 0.4. The
// limits of from - 1 keep rounding from reaching past the last pixel.
std::vector<Cover> Covers(int from, int to)
{
    std::vector<Cover> covers(size_t(std::max(to, 0)));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = std::max((i + 1) * step, begin + 1e-9);
        Cover& cover = covers[size_t(i)];
        cover.first = std::min(int(begin), from - 1);
        const int last = std::min(int(std::ceil(end)) - 1, from - 1);
        for (int j = cover.first; j <= last; ++j)
            cover.weights.push_back(
                float((std::min(end, j + 1.0) - std::max(begin, double(j))) / std::max(end - begin, 1e-9)));
    }
    return covers;
}

// A premultiplied picture scaled to `size` by area averages, one side then the other.
QImage AreaScaled(const QImage& image, QSize size)
{
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull())
        return scaled;
    const std::vector<Cover> across = Covers(image.width(), size.width()), down = Covers(image.height(), size.height());
    // The picture at its new width but still its old height, four floats a pixel. Keeping
    // fractions here means that values are rounded once, after the second pass.
    std::vector<float> rows(size_t(size.width()) * size_t(image.height()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        float* out = rows.data() + size_t(y) * size_t(size.width()) * 4;
        for (const Cover& cover : across) {
            float sums[4] = {};
            for (size_t k = 0; k < cover.weights.size(); ++k)
                for (int c = 0; c < 4; ++c)
                    sums[c] += cover.weights[k] * float((line[cover.first + int(k)] >> (8 * c)) & 0xFF);
            std::copy(sums, sums + 4, out);
            out += 4;
        }
    }
    for (int y = 0; y < size.height(); ++y) {
        const Cover& cover = down[size_t(y)];
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            QRgb pixel = 0;
            for (int c = 0; c < 4; ++c) {
                // The half turns the cut to int below into rounding to nearest.
                float sum = 0.5f;
                for (size_t k = 0; k < cover.weights.size(); ++k)
                    sum += cover.weights[k] *
                           rows[((size_t(cover.first) + k) * size_t(size.width()) + size_t(x)) * 4 + size_t(c)];
                pixel |= QRgb(std::clamp(int(sum), 0, 255)) << (8 * c);
            }
            line[x] = pixel;
        }
    }
    return scaled;
}

} // namespace

QImage ConvertedHere(const QImage& image, QImage::Format format)
{
    if (image.format() == format || image.isNull())
        return image;
    QImage converted(image.size(), format);
    if (converted.isNull())
        return converted;
    converted.setDotsPerMeterX(image.dotsPerMeterX());
    converted.setDotsPerMeterY(image.dotsPerMeterY());
    // Rows per strip, so that a strip stays under the limit: a width of 1000 gives 65 rows, 65000
    // pixels. A picture wider than 65535 goes one row at a time.
    const int rows = int(std::max<qint64>(1, (SameThreadPixels - 1) / std::max(1, image.width())));
    for (int y = 0; y < image.height(); y += rows) {
        const int height = std::min(rows, image.height() - y);
        // Wraps the rows of `image` without copying them, so its own line length must be passed
        // on. The colour table does not come with the bare pixels and is set separately.
        QImage strip(image.constScanLine(y), image.width(), height, image.bytesPerLine(), image.format());
        strip.setColorTable(image.colorTable());
        const QImage part = strip.convertToFormat(format);
        if (part.isNull())
            return QImage();
        const size_t bytes = size_t(std::min(part.bytesPerLine(), converted.bytesPerLine()));
        for (int row = 0; row < height; ++row)
            std::memcpy(converted.scanLine(y + row), part.constScanLine(row), bytes);
    }
    return converted;
}

QImage ScaledHere(const QImage& image, QSize size)
{
    QImage source = ConvertedHere(image, QImage::Format_ARGB32_Premultiplied);
    // From 4000 x 3000 to 400 x 300 this stops at 500 x 375, since another halving would fall
    // below the target. From 1000 x 1000 to 100 x 100 it stops at 250 x 250, already under the
    // limit.
    while (!source.isNull() && qint64(source.width()) * source.height() >= SameThreadPixels &&
           source.width() / 2 >= size.width() && source.height() / 2 >= size.height())
        source = Halved(source);
    if (source.isNull() || source.size() == size)
        return source;
    if (qint64(source.width()) * source.height() < SameThreadPixels)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return AreaScaled(source, size); // Qt's painter, too, scales a large picture in its threads
}
