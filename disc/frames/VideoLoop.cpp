/*
 * Picks the stretch of a clip that repeats most smoothly by comparing small grey pictures of it.
 * FindVideoLoop spaces its samples over the given frames, has DecodeVideoFrames deliver them,
 * reduces each with GreyThumbnailOf and hands them to FindThumbnailLoop, then turns the answer
 * from thumbnail steps back into clip frames and seconds. FindThumbnailLoop tabulates how far
 * apart the pairs are, keeps the best start for each length and takes the shortest length nearly
 * as good as the best.
 */
#include "disc/frames/VideoLoop.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Loops whose seams are within this of the best count as about as good.
constexpr double AsGoodWithin = 0.005;
// A loop must move at least this much (the most any of its frames differs
// from its first) to be taken over a still stretch.
constexpr double LeastMotion = 0.005;

// Mean grey difference over white: four pixels each 51 apart give 204 / 1020 = 0.2. Only the
// shared length is compared, and an empty thumbnail counts as equal to anything.
double Apart(const GreyThumbnail& a, const GreyThumbnail& b)
{
    const qsizetype size = std::min(a.size(), b.size());
    if (size == 0)
        return 0;
    const auto* x = reinterpret_cast<const uchar*>(a.constData());
    const auto* y = reinterpret_cast<const uchar*>(b.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i < size; ++i)
        sum += std::abs(int(x[i]) - int(y[i]));
    return double(sum) / (double(size) * 255);
}

// Every pair's difference, once: the search reads each many times.
class Differences {
public:
    // The table is symmetric and its diagonal stays 0. It grows with the square of the count: 1200
    // thumbnails take 1,440,000 floats, about 5.8 MB.
    explicit Differences(const std::vector<GreyThumbnail>& thumbnails)
        : Count(int(thumbnails.size())), Values(size_t(Count) * size_t(Count), 0.0f)
    {
        for (int i = 0; i < Count; ++i)
            for (int j = i + 1; j < Count; ++j)
                Values[Index(i, j)] = Values[Index(j, i)] = float(Apart(thumbnails[size_t(i)], thumbnails[size_t(j)]));
    }
    double operator()(int i, int j) const { return Values[Index(i, j)]; }

private:
    size_t Index(int i, int j) const { return size_t(i) * size_t(Count) + size_t(j); }
    // Count must stay declared before Values, whose size is computed from it.
    int Count;
    std::vector<float> Values;
};

struct Candidate {
    int first = 0;
    double seam = std::numeric_limits<double>::infinity();
};

// For each length, its best start: where the frames at both ends, and the
// ones after them, are most alike, so the motion's speed carries on over
// the seam as well as its place.
std::vector<Candidate> BestByLength(const Differences& d, int count, int minSteps, bool mustMove)
{
    std::vector<Candidate> best(static_cast<size_t>(count));
    for (int first = 0; first + 1 < count; ++first) {
        double moved = 0;
        // The bound leaves room for the frame after the loop, which the seam reads.
        for (int steps = 1; first + steps + 1 < count; ++steps) {
            const double ends = d(first, first + steps);
            const double seam = (ends + d(first + 1, first + steps + 1)) / 2;
            // Here moved is the largest difference from the first frame at shorter lengths, and
            // the ends must have come back to half of it or less. With differences 0.1, 0.3, 0.1,
            // length 2 fails (0.3 > 0.05) and length 3 passes (0.1 <= 0.15).
            const bool moving = moved >= LeastMotion && ends <= moved / 2;
            if (steps >= minSteps && (moving || !mustMove) && seam < best[size_t(steps)].seam)
                best[size_t(steps)] = {first, seam};
            moved = std::max(moved, ends);
        }
    }
    return best;
}

} // namespace

ThumbnailLoop FindThumbnailLoop(const std::vector<GreyThumbnail>& thumbnails, int minSteps)
{
    const int count = int(thumbnails.size());
    minSteps = std::max(1, minSteps);
    if (count < minSteps + 2)
        return {};
    const Differences d(thumbnails);
    std::vector<Candidate> best = BestByLength(d, count, minSteps, true);
    const auto seamOf = [](const Candidate& c) { return c.seam; };
    if (std::isinf(std::ranges::min(best, {}, seamOf).seam)) // nothing moves: any stretch loops
        best = BestByLength(d, count, minSteps, false);
    const double least = std::ranges::min(best, {}, seamOf).seam;
    // Rising lengths make the shortest win: if 40 steps has the best seam, 0.010, and 20 steps has
    // 0.013, 20 is within 0.015 and is returned.
    for (int steps = minSteps; steps < count; ++steps)
        if (best[size_t(steps)].seam <= least + AsGoodWithin) {
            const int first = best[size_t(steps)].first;
            return {first, steps, d(first, first + steps)};
        }
    return {};
}

QString LoopText(const VideoLoop& loop)
{
    return QStringLiteral("a loop of %1 s from %2, its ends %3 % apart")
        .arg(loop.seconds, 0, 'f', 2).arg(ClockText(loop.startSeconds)).arg(std::lround(loop.apart * 100));
}

GreyThumbnail GreyThumbnailOf(const QImage& frame, QSize& size)
{
    if (size.isEmpty())
        size = frame.size();
    QImage grey = frame.size() == size ? frame : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    GreyThumbnail bytes;
    bytes.reserve(qsizetype(size.width()) * size.height());
    // Scan lines are padded to a multiple of four bytes, so rows are copied by width, leaving the
    // padding out.
    for (int y = 0; y < grey.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    return bytes;
}

LoopSearch FindVideoLoop(const QString& path, const VideoFacts& facts, int first, int last,
                         const LoopProgress& progress)
{
    LoopSearch search;
    const double rate = facts.framesPerSecond;
    const int frames = last - first + 1;
    // Rounded up: 3000 frames give stride 3 and 1000 thumbnails.
    const int stride = std::max(1, (frames + MaxLoopThumbnails - 1) / MaxLoopThumbnails);
    const int count = rate > 0 && frames > 0 ? (frames - 1) / stride + 1 : 0;
    // The tiny subtraction keeps a product a hair over a whole number from costing an extra step.
    const int minSteps = std::max(1, int(std::ceil(MinLoopSeconds * rate / stride - 1e-9)));
    if (count < minSteps + 2) {
        search.problem = QStringLiteral("a loop needs at least %1 s of the clip and the frame after it, but the "
                                        "stretch is %2 s.")
                             .arg(MinLoopSeconds).arg(std::max(frames, 0) / std::max(rate, 1.0), 0, 'f', 2);
        return search;
    }
    QList<double> seconds;
    // Half a frame is added to aim at the middle of each frame's time, away from the border with
    // its neighbour.
    for (int i = 0; i < count; ++i)
        seconds << (first + i * stride + 0.5) / rate;
    std::vector<GreyThumbnail> thumbnails;
    thumbnails.reserve(size_t(count));
    QSize size;
    const VideoDecoding decoding = DecodeVideoFrames(path, seconds, LoopThumbnailSide, [&](int, const QImage& frame) {
        thumbnails.push_back(GreyThumbnailOf(frame, size));
        return !progress || progress(int(thumbnails.size()), count);
    });
    search.problem = decoding.problem;
    search.stopped = decoding.stopped;
    if (!search.problem.isEmpty() || search.stopped)
        return search;
    const ThumbnailLoop found = FindThumbnailLoop(thumbnails, minSteps);
    VideoLoop& loop = search.loop;
    // Steps become frames by the stride: with first 0 and stride 3, a find at 10 spanning 8 starts
    // at frame 30 and lasts 24.
    loop.firstFrame = first + found.first * stride;
    loop.frameCount = found.steps * stride;
    loop.startSeconds = loop.firstFrame / rate;
    loop.seconds = loop.frameCount / rate;
    loop.apart = found.apart;
    return search;
}
