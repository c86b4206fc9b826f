/*
 * Sharpens a blurred picture by pushing each pixel away from the mean of its surroundings. A
 * running mean along the rows, then down the columns of that result, gives the mean over a square.
 * Both the square's radius and the strength of the push grow with the blur.
 */
#include "disc/scan/Sharpen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double LeastBlurPx = 0.4; // less is a sharp photo's own
constexpr double MostAmount = 2.0;  // more and a photo's grain grows with it

// A running mean over 2 radius + 1 pixels of one row or column, each channel.
void MeanLine(const QRgb* in, QRgb* out, int count, qsizetype stride, int radius, std::vector<QRgb>& copy)
{
    // Copied first because the callers pass the same pixels as `in` and `out`, and the window
    // still needs values already overwritten.
    copy.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        copy[size_t(i)] = in[i * stride];
    // Past either end the end pixel repeats, so dividing by `n` holds up to the edges.
    const auto at = [&](int i) { return copy[size_t(std::clamp(i, 0, count - 1))]; };
    int r = 0, g = 0, b = 0;
    for (int i = -radius; i <= radius; ++i)
        r += qRed(at(i)), g += qGreen(at(i)), b += qBlue(at(i));
    const int n = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgb(r / n, g / n, b / n);
        const QRgb next = at(i + radius + 1), last = at(i - radius);
        r += qRed(next) - qRed(last), g += qGreen(next) - qGreen(last), b += qBlue(next) - qBlue(last);
    }
}

} // namespace

QImage Sharpened(const QImage& picture, double blurPx)
{
    if (blurPx < LeastBlurPx || picture.isNull())
        return picture;
    // A blur of 0.6 px gives radius 1 and amount 1.2; 1.5 px gives radius 3 and the amount capped
    // at 2.
    const int radius = std::max(1, int(std::lround(2 * blurPx)));
    const double amount = std::min(MostAmount, 2 * blurPx);
    QImage mean = picture.copy();
    std::vector<QRgb> copy;
    QRgb* m = reinterpret_cast<QRgb*>(mean.bits());
    // Counted in pixels of 4 bytes, the step from one row to the next.
    const qsizetype stride = mean.bytesPerLine() / 4;
    for (int y = 0; y < mean.height(); ++y)
        MeanLine(m + y * stride, m + y * stride, mean.width(), 1, radius, copy);
    for (int x = 0; x < mean.width(); ++x)
        MeanLine(m + x, m + x, mean.height(), stride, radius, copy);
    QImage sharp(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const QRgb* around = reinterpret_cast<const QRgb*>(mean.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(sharp.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const auto push = [&](int (*channel)(QRgb)) {
                const double v = channel(in[x]);
                // A pixel of 200 over a mean of 150 at amount 2 comes to 300, held at 255.
                return std::clamp(int(std::lround(v + amount * (v - channel(around[x])))), 0, 255);
            };
            out[x] = qRgb(push(qRed), push(qGreen), push(qBlue));
        }
    }
    return sharp;
}
