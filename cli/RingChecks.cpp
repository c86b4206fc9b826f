/*
 * Finds contradictions among the requested rings and settles how many pictures each one has.
 * RingsRequestProblem only looks; SettleRingCounts then writes the counts that the options alone
 * decide, and SettleDriftAfterFirstRing fills in those that had to wait for the first ring's
 * pictures. All three return an error line or an empty string. The settling functions change the
 * options in place, so rings handled before a failing one keep their new counts. Messages number
 * rings from 1, which makes innerRings[i] ring i + 2.
 */
#include "cli/RingChecks.h"
#include "cli/DiscChecks.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"

namespace {

// "ring 2: " on a disc of rings; nothing on a disc of one.
QString Who(const DiscOptions& o, int ring)
{
    return o.ringGroups > 0 ? QStringLiteral("ring %1: ").arg(ring) : QString();
}

// Returns at the first option that does not suit empty boxes, so one line names one option.
QString AnimationOptionsForBlank(const RingRequest& ring)
{
    if (!ring.range.IsAll())
        return QStringLiteral("--range is for animations, not for --blank");
    if (!ring.trim.IsAll())
        return QStringLiteral("--start and --end are for videos, not for --blank");
    if (ring.loop)
        return QStringLiteral("--loop is for videos, not for --blank");
    if (!ring.crop.IsNone())
        return QStringLiteral("--crop is for videos, not for --blank");
    return QString();
}

// Blank discs must have no inputs and other sources need at least one in each group, hence the
// early return for blanks.
QString RingInputsProblem(const DiscOptions& o, const RingRequest& ring, int number)
{
    if (o.source == DiscSource::Blank) {
        if (!ring.inputs.isEmpty())
            return QStringLiteral("--blank takes no inputs, but %1 was given").arg(ring.inputs[0]);
        return AnimationOptionsForBlank(ring);
    }
    if (ring.inputs.isEmpty())
        return QStringLiteral("ring %1 has no inputs: give its animation or pictures after its --ring").arg(number);
    // A design file describes a whole disc, so it is refused only among several groups; a single
    // --ring may still name one.
    for (const QString& input : ring.inputs)
        if (input.endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive) && o.ringGroups > 1)
            return QStringLiteral("ring %1: %2 is a whole disc's design; give the ring's animation or pictures")
                .arg(number).arg(input);
    return QString();
}

// The count a ring given `drift` gets from `standing` (the count that stands in place).
QString DriftedCount(const DiscOptions& o, int number, int drift, int standing, int& frames)
{
    // With 12 standing, a drift of 1 gives 13 and -2 gives 10. A drift of 0 gives the standing
    // count itself. `frames` is written only when the result is within the limits.
    const int count = standing + drift;
    if (count < MinDiscFrames || count > MaxDiscFrames)
        return QStringLiteral("%1--drift %2 gives %3 pictures (%4 stand in place); a ring has %5 to %6")
            .arg(Who(o, number)).arg(drift).arg(count).arg(standing).arg(MinDiscFrames).arg(MaxDiscFrames);
    frames = count;
    return QString();
}

// The count that stands in place, as the options alone say it: the
// turntable's rate, or the slits given; 0 when the first ring sets it.
int StandingCount(const DiscOptions& o)
{
    // The turntable's rate goes before any slits given, with the default camera rate standing in
    // when no fps was named.
    if (o.turntable.rpm > 0)
        return TurntableFrameCount(o.turntable.rpm, o.turntable.fps > 0 ? o.turntable.fps : TurntableSettings().cameraFps);
    const DiscSettings s = GivenSettings(o);
    return s.noSlits ? 0 : s.slitCount;
}

} // namespace

QString RingsRequestProblem(const DiscOptions& o)
{
    QList<RingRequest> rings{o.FirstRing()};
    rings += o.innerRings;
    // Runs before the return for discs without --ring, as a one-ring disc can be given both
    // options too. The test is whether a drift was given, so --drift 0 counts.
    for (int i = 0; i < rings.size(); ++i)
        if (rings[i].drift && rings[i].frames > 0)
            return QStringLiteral("%1--frames and --drift both give the count: give one").arg(Who(o, i + 1));
    if (o.ringGroups == 0)
        return QString();
    if (o.source == DiscSource::Scans)
        return QStringLiteral("--ring makes a disc of rings; a scan's rings are read from its code: leave --ring out "
                              "with --scan");
    if (GivenSettings(o).toy != Toy::Disc)
        return QStringLiteral("--ring is for discs: --toy strips take one animation");
    for (int i = 0; i < rings.size(); ++i)
        if (const QString problem = RingInputsProblem(o, rings[i], i + 1); !problem.isEmpty())
            return problem;
    return QString();
}

QString SettleRingCounts(DiscOptions& o)
{
    const int standing = StandingCount(o);
    const bool turntable = o.turntable.rpm > 0;
    const DiscSettings s = GivenSettings(o);
    if (o.drift) {
        // Nothing to drift from: either the disc has no slits, or their number is known only after
        // the first ring is loaded, which is too late for the first ring's own drift.
        if (standing == 0)
            return s.noSlits
                ? QStringLiteral("%1--drift: this disc has no slits to drift against; give --slits S or --turntable")
                      .arg(Who(o, 1))
                : QStringLiteral("%1--drift counts from the slits, which follow the first ring's count: give --slits S")
                      .arg(Who(o, 1));
        if (const QString problem = DriftedCount(o, 1, *o.drift, standing, o.frames); !problem.isEmpty())
            return problem;
    } else {
        o.frames = TurntableFrames(o.turntable, o.frames);
    }
    for (int i = 0; i < o.innerRings.size(); ++i) {
        RingRequest& ring = o.innerRings[i];
        // A drifting ring with no standing count yet, on a disc with slits, matches none of these
        // branches and keeps its frames at 0; SettleDriftAfterFirstRing looks for exactly that.
        if (ring.drift && standing > 0) {
            if (const QString problem = DriftedCount(o, i + 2, *ring.drift, standing, ring.frames); !problem.isEmpty())
                return problem;
        } else if (ring.drift && s.noSlits && !turntable) {
            return QStringLiteral("ring %1: --drift: this disc has no slits to drift against; give --slits S or "
                                  "--turntable").arg(i + 2);
        } else if (!ring.drift) {
            ring.frames = TurntableFrames(o.turntable, ring.frames);
        }
    }
    return QString();
}

QString SettleDriftAfterFirstRing(DiscOptions& o, int slits)
{
    for (int i = 0; i < o.innerRings.size(); ++i) {
        RingRequest& ring = o.innerRings[i];
        // A count already settled is kept, and without slits there is nothing to count from. With
        // 12 slits, a ring with no drift gets 12 and one with --drift 1 gets 13.
        if (ring.frames > 0 || slits == 0)
            continue;
        // A ring asked for no count stands in place, as the first does: the pictures a
        // disc's own automatic count would give crowd a ring nearer the centre.
        if (const QString problem = DriftedCount(o, i + 2, ring.drift.value_or(0), slits, ring.frames);
            !problem.isEmpty())
            return problem;
    }
    return QString();
}
