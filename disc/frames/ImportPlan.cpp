#include "disc/frames/ImportPlan.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameSequence.h"
#include "disc/design/Limits.h"
#include "disc/frames/ImportInputs.h"

#include <algorithm>
#include <set>

Plan MakePlan(const ImportRequest& request, int total, const QString& name)
{
    int first = 0, count = total;
    if (!request.range.IsAll()) {
        const FrameRange& r = request.range;
        if (r.first < 1 || r.last < r.first || r.last > total)
            FailInput(name, QStringLiteral("frames %1 to %2 were asked for, but %3 %4.")
                           .arg(r.first).arg(r.last)
                           .arg(request.paths.size() > 1 ? QStringLiteral("they have") : QStringLiteral("it has"))
                           .arg(Counted(total, QStringLiteral("frame"), QStringLiteral("frames"))));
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
        for (int& position : plan.disc)
            position = int(std::lower_bound(shown.begin(), shown.end(), plan.sequence[position]) - shown.begin());
        plan.sequence = shown;
    }
    return plan;
}

QList<int> RangeDelays(const std::vector<Input>& inputs, FrameRange range)
{
    QList<int> delays;
    for (const Input& input : inputs) {
        if (!input.animated || input.frames < 2)
            return {};
        const QList<int>& own = input.delaysMs;
        if (own.size() != input.frames)
            return {};
        delays += own;
    }
    return range.IsAll() ? delays : delays.mid(range.first - 1, range.last - range.first + 1);
}

