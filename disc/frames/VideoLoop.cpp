#include "disc/frames/VideoLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Joins within this of the best count as about as good.
constexpr double AsGoodWithin = 0.005;
// A loop must move at least this much (the most any of its frames differs
// from its first) to be taken over a still stretch.
constexpr double LeastMotion = 0.005;
// A join that differs by up to this share of an ordinary step of the motion
// is not seen; up to the second, a slight jump.
constexpr double CleanShareOfStep = 0.5, SlightShareOfStep = 1.5;

constexpr double Unknown = std::numeric_limits<double>::infinity();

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
    explicit Differences(const std::vector<GreyThumbnail>& thumbnails)
        : Count(int(thumbnails.size())), Values(size_t(Count) * size_t(Count), 0.0f)
    {
        for (int i = 0; i < Count; ++i)
            for (int j = i + 1; j < Count; ++j)
                Values[Index(i, j)] = Values[Index(j, i)] = float(Apart(thumbnails[size_t(i)], thumbnails[size_t(j)]));
    }
    int Size() const { return Count; }
    double operator()(int i, int j) const { return Values[Index(i, j)]; }

private:
    size_t Index(int i, int j) const { return size_t(i) * size_t(Count) + size_t(j); }
    // Count must stay declared before Values, whose size is computed from it.
    int Count;
    std::vector<float> Values;
};

// How unlike the motion is across the join of the loop from `first` over
// `steps`: the frames round its end against those round its start, as far
// as `window` on either side and the stretch go.
double Join(const Differences& d, int first, int steps, int window)
{
    double sum = 0;
    int compared = 0;
    for (int k = -window; k <= window; ++k)
        if (first + k >= 0 && first + steps + k < d.Size())
            sum += d(first + k, first + steps + k), ++compared;
    return sum / compared;
}

// For each length, its best start; Unknown where none moves (with `mustMove`).
std::vector<ThumbnailLoop> BestByLength(const Differences& d, int minSteps, int window, bool mustMove)
{
    const int count = d.Size();
    std::vector<ThumbnailLoop> best(size_t(count), ThumbnailLoop{0, 0, Unknown, 0});
    for (int first = 0; first + 1 < count; ++first) {
        double moved = 0;
        for (int steps = 1; first + steps + 1 < count; ++steps) {
            const double ends = d(first, first + steps);
            const bool moving = moved >= LeastMotion && ends <= moved / 2;
            if (steps >= minSteps && (moving || !mustMove))
                if (const double join = Join(d, first, steps, window); join < best[size_t(steps)].apart)
                    best[size_t(steps)] = {first, steps, join, 0};
            moved = std::max(moved, ends);
        }
    }
    return best;
}

// The lengths whose best join is better than their neighbours': a cycle, not
// a frame either side of one.
std::vector<ThumbnailLoop> Cycles(const std::vector<ThumbnailLoop>& best, int minSteps)
{
    std::vector<ThumbnailLoop> cycles;
    const auto apart = [&](int steps) {
        return steps >= minSteps && steps < int(best.size()) ? best[size_t(steps)].apart : Unknown;
    };
    // Of a run of lengths as good as each other (a still stretch, or a bar that never comes back), the first.
    for (int steps = minSteps; steps < int(best.size()); ++steps)
        if (std::isfinite(apart(steps)) && apart(steps) < apart(steps - 1) && apart(steps) <= apart(steps + 1))
            cycles.push_back(best[size_t(steps)]);
    return cycles;
}

// Whether a cycle of `steps` is about a whole number of cycles of `shorter`, within a thumbnail a repeat.
bool RepeatsOf(int steps, int shorter)
{
    const int times = int(std::lround(double(steps) / shorter));
    return times >= 2 && std::abs(steps - times * shorter) <= times;
}

double MeanStep(const Differences& d)
{
    double sum = 0;
    for (int i = 0; i + 1 < d.Size(); ++i)
        sum += d(i, i + 1);
    return d.Size() > 1 ? sum / (d.Size() - 1) : 0;
}

JoinQuality QualityOf(const ThumbnailLoop& loop)
{
    const double share = loop.step > 0 ? loop.apart / loop.step : loop.apart > 0 ? Unknown : 0;
    return share <= CleanShareOfStep ? JoinQuality::Clean
           : share <= SlightShareOfStep ? JoinQuality::SlightJump
                                        : JoinQuality::Jump;
}

} // namespace

std::vector<ThumbnailLoop> FindThumbnailLoops(const std::vector<GreyThumbnail>& thumbnails, int minSteps, int window,
                                              int most)
{
    minSteps = std::max(1, minSteps);
    window = std::max(1, window);
    if (int(thumbnails.size()) < minSteps + 2)
        return {};
    const Differences d(thumbnails);
    std::vector<ThumbnailLoop> best = BestByLength(d, minSteps, window, true);
    if (std::ranges::none_of(best, [](const ThumbnailLoop& l) { return std::isfinite(l.apart); }))
        best = BestByLength(d, minSteps, window, false); // nothing moves: any stretch loops
    std::vector<ThumbnailLoop> cycles = Cycles(best, minSteps);
    if (cycles.empty())
        return {};
    const double least = std::ranges::min(cycles, {}, &ThumbnailLoop::apart).apart;
    const auto clean = [&](const ThumbnailLoop& l) { return l.apart <= least + AsGoodWithin; };
    // A clean cycle about a whole number of times a shorter clean one is that motion again: a disc shows
    // one turn of it better. Of the others, the longest comes first: the whole motion, not a part that
    // happens to look alike at its ends.
    std::vector<int> own; // the lengths of clean cycles that repeat no shorter one
    for (const ThumbnailLoop& cycle : cycles)
        if (clean(cycle) && std::ranges::none_of(own, [&](int shorter) { return RepeatsOf(cycle.steps, shorter); }))
            own.push_back(cycle.steps);
    const auto rank = [&](const ThumbnailLoop& l) {
        return std::ranges::count(own, l.steps) ? 0 : clean(l) ? 1 : 2;
    };
    std::ranges::sort(cycles, [&](const ThumbnailLoop& a, const ThumbnailLoop& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return rank(a) == 0 ? a.steps > b.steps : a.apart < b.apart;
    });
    cycles.resize(std::min(cycles.size(), size_t(std::max(1, most))));
    const double step = MeanStep(d);
    for (ThumbnailLoop& loop : cycles)
        loop.step = step;
    return cycles;
}

ThumbnailLoop FindThumbnailLoop(const std::vector<GreyThumbnail>& thumbnails, int minSteps, int window)
{
    const std::vector<ThumbnailLoop> loops = FindThumbnailLoops(thumbnails, minSteps, window, 1);
    return loops.empty() ? ThumbnailLoop{} : loops.front();
}

QString LoopText(const VideoLoop& loop)
{
    //: The loop's length in seconds, where it starts (0:01.50), and how far apart its two ends are in per cent.
    const QString text =
        loop.quality == JoinQuality::Clean
            ? QCoreApplication::translate("VideoLoop", "a loop of %1 s from %2, clean: the motion carries on over the "
                                                       "join (%3 % apart)")
        : loop.quality == JoinQuality::SlightJump
            ? QCoreApplication::translate("VideoLoop", "a loop of %1 s from %2, a slight jump at the join (%3 % apart)")
            : QCoreApplication::translate("VideoLoop", "a loop of %1 s from %2, the motion jumps at the join (%3 % "
                                                       "apart)");
    return text.arg(loop.seconds, 0, 'f', 2).arg(ClockText(loop.startSeconds)).arg(std::lround(loop.apart * 100));
}

LoopSearch FindVideoLoop(const QString& path, const VideoFacts& facts, int first, int last,
                         const LoopProgress& progress)
{
    LoopSearch search;
    const double rate = facts.framesPerSecond;
    const int frames = last - first + 1;
    const int stride = std::max(1, (frames + MaxLoopThumbnails - 1) / MaxLoopThumbnails);
    const int count = rate > 0 && frames > 0 ? (frames - 1) / stride + 1 : 0;
    const int minSteps = std::max(1, int(std::ceil(MinLoopSeconds * rate / stride - 1e-9)));
    if (count < minSteps + 2) {
        search.problem = QCoreApplication::translate("VideoLoop", "a loop needs at least %1 s of the clip and the "
                                                                  "frame after it, but the stretch is %2 s.")
                             .arg(MinLoopSeconds).arg(std::max(frames, 0) / std::max(rate, 1.0), 0, 'f', 2);
        return search;
    }
    QList<double> seconds;
    for (int i = 0; i < count; ++i)
        seconds << (first + i * stride + 0.5) / rate;
    const ThumbnailPass pass = DecodeGreyThumbnails(path, seconds, LoopThumbnailSide, progress);
    search.problem = pass.problem;
    search.stopped = pass.stopped;
    if (!search.problem.isEmpty() || search.stopped)
        return search;
    const int window = std::max(1, int(std::lround(JoinWindowSeconds * rate / stride)));
    for (const ThumbnailLoop& found : FindThumbnailLoops(pass.thumbnails, minSteps, window)) {
        VideoLoop loop;
        loop.firstFrame = first + found.first * stride;
        loop.frameCount = found.steps * stride;
        loop.startSeconds = loop.firstFrame / rate;
        loop.seconds = loop.frameCount / rate;
        loop.apart = found.apart;
        loop.quality = QualityOf(found);
        search.offers << loop;
    }
    if (!search.offers.isEmpty()) {
        search.loop = search.offers.first();
        search.loop.others.assign(search.offers.begin() + 1, search.offers.end());
    }
    return search;
}
