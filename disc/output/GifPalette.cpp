/*
 * Chooses a small palette for a set of frames and finds the nearest entry for a colour. Sampled
 * pixels lie in one array that is cut into ever more boxes, each a run of that array, and each
 * box's mean becomes a palette colour. NearestColour then searches such a palette once per
 * distinct colour and answers repeats from a table.
 */
#include "disc/output/GifPalette.h"

#include <algorithm>
#include <climits>
#include <array>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// The number of samples aimed at, not a hard limit, since the steps between them are random.
constexpr qsizetype MaxSamples = 1 << 18;

using Rgb = std::array<int, 3>;

Rgb Channels(QRgb c)
{
    return {qRed(c), qGreen(c), qBlue(c)};
}

// Opaque pixels of every frame, evenly spread but not on a grid that could
// line up with the pictures' rows.
std::vector<QRgb> Samples(const QList<QImage>& frames)
{
    qsizetype total = 0;
    for (const QImage& frame : frames)
        total += qsizetype(frame.width()) * frame.height();
    // 4000000 pixels give a stride of 15, so the steps below run from 1 to 29 and average 15. Up
    // to twice MaxSamples the stride is 1 and every pixel is looked at.
    const qsizetype stride = std::max<qsizetype>(1, total / MaxSamples);
    std::vector<QRgb> samples;
    samples.reserve(size_t(std::min(total, MaxSamples + 1)));
    // The fixed start makes the same frames give the same palette each time.
    std::uint32_t random = 12345;
    qsizetype next = 0, seen = 0;
    for (const QImage& frame : frames)
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            const qsizetype end = seen + frame.width();
            // next counts pixels through all frames and seen is the count before this row, so a
            // step may pass over row and frame ends.
            for (; next < end; ) {
                const QRgb c = line[next - seen];
                if (qAlpha(c) >= 128)
                    samples.push_back(c);
                // The lowest bits of such a generator repeat quickly, so they are shifted out
                // before use.
                random = random * 1664525u + 1013904223u;
                next += stride == 1 ? 1 : 1 + qsizetype(random >> 8) % (2 * stride - 1);
            }
            seen = end;
        }
    return samples;
}

// A run of samples and how spread its colours are.
struct Box {
    // Half open and not empty: Measure and Mean divide by end - begin.
    size_t begin, end;
    int channel = 0;      // the channel along which the colours spread most
    double spread = 0;    // the squared deviation along it, summed
};

Box Measure(const std::vector<QRgb>& samples, size_t begin, size_t end)
{
    Box box{begin, end};
    for (int ch = 0; ch < 3; ++ch) {
        double sum = 0, squares = 0;
        for (size_t i = begin; i < end; ++i) {
            const double v = Channels(samples[i])[size_t(ch)];
            sum += v, squares += v * v;
        }
        // Equals the summed squared distance from the mean: 10 and 20 give 500 - 900 / 2 = 50,
        // that is 25 + 25. Being a sum, it grows with the number of samples too, so a large box is
        // cut before a small one of equal variance.
        const double spread = squares - sum * sum / double(end - begin);
        if (spread > box.spread)
            box.spread = spread, box.channel = ch;
    }
    return box;
}

QRgb Mean(const std::vector<QRgb>& samples, const Box& box)
{
    double sum[3] = {0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i) {
        const Rgb c = Channels(samples[i]);
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += c[size_t(ch)];
    }
    const double n = double(box.end - box.begin);
    return qRgb(int(sum[0] / n + 0.5), int(sum[1] / n + 0.5), int(sum[2] / n + 0.5));
}

} // namespace

QList<QRgb> MedianCutPalette(const QList<QImage>& frames, int colours)
{
    std::vector<QRgb> samples = Samples(frames);
    if (samples.empty())
        return {qRgb(0, 0, 0)};
    // The box whose colours spread most is cut in two at its median, until
    // there are enough boxes or none spreads.
    std::vector<Box> boxes{Measure(samples, 0, samples.size())};
    while (int(boxes.size()) < colours) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const Box& a, const Box& b) { return a.spread < b.spread; });
        if (widest->spread <= 0)
            break;
        // A copy, because *widest is overwritten below while the old bounds are still needed.
        const Box box = *widest;
        const auto value = [ch = size_t(box.channel)](QRgb c) { return Channels(c)[ch]; };
        const auto first = samples.begin() + std::ptrdiff_t(box.begin), last = samples.begin() + std::ptrdiff_t(box.end);
        // Sorts this box's run alone, so the other boxes' bounds still hold the same samples.
        std::sort(first, last, [&](QRgb a, QRgb b) { return value(a) < value(b); });
        // The median, moved off a run of equal values so both halves differ.
        size_t middle = box.begin + (box.end - box.begin) / 2;
        // With 1 2 2 2 the middle moves from 2 to 1, giving 1 and 2 2 2.
        while (middle > box.begin && value(samples[middle - 1]) == value(samples[middle]))
            --middle;
        // The run of equal values reached the start, so the cut goes behind it: 5 5 5 9 is cut at
        // 3, before the 9.
        if (middle == box.begin)
            while (middle < box.end && value(samples[middle]) == value(samples[box.begin]))
                ++middle;
        *widest = Measure(samples, box.begin, middle);
        // Comes after the write through widest, because push_back may move the vector and leave
        // that iterator dangling.
        boxes.push_back(Measure(samples, middle, box.end));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette << Mean(samples, box);
    return palette;
}

NearestColour::NearestColour(QList<QRgb> palette)
    : Palette(std::move(palette)),
      Known(static_cast<std::uint8_t*>(std::calloc(size_t(1) << 24, 1)), std::free)
{
    if (!Known)
        throw std::bad_alloc();
}

int NearestColour::Index(QRgb colour)
{
    // The mask drops alpha, so colours that differ only in opacity share an entry.
    std::uint8_t& known = Known.get()[colour & 0xffffff];
    if (known == 0) {
        int best = 0, bestDistance = INT_MAX;
        for (int i = 0; i < int(Palette.size()); ++i) {
            const int dr = qRed(colour) - qRed(Palette[i]), dg = qGreen(colour) - qGreen(Palette[i]),
                      db = qBlue(colour) - qBlue(Palette[i]);
            const int distance = dr * dr + dg * dg + db * db;
            // On a tie the earlier palette entry stays.
            if (distance < bestDistance)
                best = i, bestDistance = distance;
        }
        // Index + 1 must fit a byte, so the palette may hold at most 255 colours; index 255 would
        // wrap to 0, the mark for not looked up.
        known = std::uint8_t(best + 1);
    }
    return known - 1;
}
