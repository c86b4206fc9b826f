/*
 * Turns a requested range into the frames to decode and the places they take on the disc. MakePlan
 * thins the range first and then picks the disc's frames from the thinned list, so `disc` holds
 * positions in `sequence`, not frame numbers. RangeDelays works straight from the inputs and gives
 * one delay per frame of the range, before any thinning.
 */
#include "disc/frames/ImportPlan.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameSequence.h"
#include "disc/design/Limits.h"
#include "disc/frames/ImportInputs.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <set>

Plan MakePlan(const ImportRequest& request, int total, const QString& name)
{
    int first = 0, count = total;
    if (!request.range.IsAll()) {
        const FrameRange& r = request.range;
        if (r.first < 1 || r.last < r.first || r.last > total) {
            const QString reason =
                request.paths.size() > 1
                    ? QCoreApplication::translate("ImportPlan", "frames %1 to %2 were asked for, but they have %n "
                                                                "frame(s).", nullptr, total)
                    : QCoreApplication::translate("ImportPlan", "frames %1 to %2 were asked for, but it has %n frame(s).",
                                                  nullptr, total);
            FailInput(name, reason.arg(r.first).arg(r.last));
        }
        // The request counts from 1 and includes both ends: frames 3 to 7 become first 2, count 5.
        first = r.first - 1, count = r.last - r.first + 1;
    }
    Plan plan;
    for (int index : ResampledIndices(count, std::min(count, MaxDiscFrames)))
        plan.sequence << first + index;
    const int frames = request.frames > 0 ? request.frames : AutomaticFrameCount(request.settings, count);
    plan.disc = ResampledIndices(int(plan.sequence.size()), frames);
    plan.keepSequence = request.keepSequence;
    if (!plan.keepSequence) { // only what the disc shows is decoded
        const std::set<int> positions(plan.disc.begin(), plan.disc.end()); // a loop going round comes back
        QList<int> shown;
        for (int position : positions)
            shown << plan.sequence[position];
        // Looks the frames up by value, so `sequence` must stay the old list until this loop is
        // done, and `shown` must be ascending. With sequence 10 20 30 40 50 and disc 0 2 4 0,
        // `shown` is 10 30 50 and disc becomes 0 1 2 0.
        for (int& position : plan.disc)
            position = int(std::lower_bound(shown.begin(), shown.end(), plan.sequence[position]) - shown.begin());
        plan.sequence = shown;
    }
    return plan;
}

namespace {

// A video's frame `index` shown so that the delays add up to the clip's length at its rate.
int VideoDelay(double rate, qint64 index)
{
    // Rounding the two end times rather than the delay keeps errors from adding up: at 30 frames a
    // second the delays run 33, 34, 33, together 100 ms.
    return int(std::llround((index + 1) * 1000 / rate) - std::llround(index * 1000 / rate));
}

} // namespace

QList<int> RangeDelays(const std::vector<Input>& inputs, FrameRange range)
{
    qint64 total = 0;
    for (const Input& input : inputs) {
        if (!input.animated || input.frames < 2 || (!input.IsVideo() && input.delaysMs.size() != input.frames))
            return {};
        total += input.frames;
    }
    // Only the range's own: a long video's delays are worked out, never all kept.
    const qint64 first = range.IsAll() ? 0 : range.first - 1, last = range.IsAll() ? total - 1 : range.last - 1;
    QList<int> delays;
    qint64 offset = 0;
    for (const Input& input : inputs) {
        // The range clipped to this input; `from` passes `to` when they do not meet. With inputs
        // of 5 and 4 frames, range 4 to 7 takes indices 3 and 4 of the first, then 0 and 1 of the
        // second.
        const qint64 from = std::max<qint64>(first - offset, 0), to = std::min<qint64>(last - offset, input.frames - 1);
        for (qint64 i = from; i <= to; ++i)
            delays << (input.IsVideo() ? VideoDelay(input.video.framesPerSecond, i) : input.delaysMs[qsizetype(i)]);
        offset += input.frames;
    }
    return delays;
}
