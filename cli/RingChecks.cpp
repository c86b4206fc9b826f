/*
 * Checks what the options ask of a disc's rings and settles how many pictures each ring holds.
 * RingsRequestProblem looks for options that clash and changes nothing. SettleRingCounts then
 * fills the counts that the options alone decide, and SettleDriftAfterFirstRing fills the rest
 * once the slits are known. Each returns the first problem in one line, or an empty string; when
 * settling fails, rings before the faulty one may already have their counts. The first ring lives
 * in the options themselves and the others in innerRings, so innerRings[i] is ring i + 2 in
 * messages.
 */
#include "cli/RingChecks.h"
#include "cli/DiscChecks.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"

#include <QCoreApplication>

namespace {

// "ring 2: " before the message on a disc of rings; the message alone on a disc of one.
QString Who(const DiscOptions& o, int ring, const QString& message)
{
    return o.ringGroups > 0
               ? QCoreApplication::translate("RingChecks", "ring %1: %2").arg(QString::number(ring), message)
               : message;
}

// Reports the first option that has no meaning without an animation; an empty string means none
// was given.
QString AnimationOptionsForBlank(const RingRequest& ring)
{
    if (!ring.range.IsAll())
        return QCoreApplication::translate("RingChecks", "--range is for animations, not for --blank");
    if (!ring.trim.IsAll())
        return QCoreApplication::translate("RingChecks", "--start and --end are for videos, not for --blank");
    if (ring.loop)
        return QCoreApplication::translate("RingChecks", "--loop is for videos, not for --blank");
    if (!ring.crop.IsNone())
        return QCoreApplication::translate("RingChecks", "--crop is for videos, not for --blank");
    return QString();
}

QString RingInputsProblem(const DiscOptions& o, const RingRequest& ring, int number)
{
    // A blank disc must have no inputs, and a ring from any other source must have at least one.
    if (o.source == DiscSource::Blank) {
        if (!ring.inputs.isEmpty())
            return QCoreApplication::translate("RingChecks", "--blank takes no inputs, but %1 was given")
                .arg(ring.inputs[0]);
        return AnimationOptionsForBlank(ring);
    }
    if (ring.inputs.isEmpty())
        return QCoreApplication::translate("RingChecks",
                                           "ring %1 has no inputs: give its animation or pictures after its --ring")
            .arg(number);
    // With more than one --ring, a design file cannot serve as a single ring; with one or none
    // this check lets it through.
    for (const QString& input : ring.inputs)
        if (input.endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive) && o.ringGroups > 1)
            return QCoreApplication::translate(
                       "RingChecks", "ring %1: %2 is a whole disc's design; give the ring's animation or pictures")
                .arg(QString::number(number), input);
    return QString();
}

// The count a ring given `drift` gets from `standing` (the count that stands in place).
QString DriftedCount(const DiscOptions& o, int number, int drift, int standing, int& frames)
{
    // 12 standing and a drift of -1 give 11 pictures. `frames` is written only when the count is
    // within the limits, so a refused drift leaves it as it was.
    const int count = standing + drift;
    if (count < MinDiscFrames || count > MaxDiscFrames)
        return Who(o, number,
                   QCoreApplication::translate("RingChecks", "--drift %1 gives %2 pictures (%3 stand in place); a ring "
                                                             "has %4 to %5")
                       .arg(drift)
                       .arg(count)
                       .arg(standing)
                       .arg(MinDiscFrames)
                       .arg(MaxDiscFrames));
    frames = count;
    return QString();
}

// The count that stands in place, as the options alone say it: the
// turntable's rate, or the slits given; 0 when the first ring sets it.
int StandingCount(const DiscOptions& o)
{
    // The turntable's rate comes before any slits given. A camera rate that was not given is taken
    // from the default TurntableSettings.
    if (o.turntable.rpm > 0)
        return TurntableFrameCount(o.turntable.rpm, o.turntable.fps > 0 ? o.turntable.fps : TurntableSettings().cameraFps);
    const DiscSettings s = GivenSettings(o);
    return s.noSlits ? 0 : s.slitCount;
}

} // namespace

QString RingsRequestProblem(const DiscOptions& o)
{
    // Works on copies, with the first ring at index 0, so i + 1 is the number the user knows.
    QList<RingRequest> rings{o.FirstRing()};
    rings += o.innerRings;
    for (int i = 0; i < rings.size(); ++i)
        if (rings[i].drift && rings[i].frames > 0)
            return Who(o, i + 1,
                       QCoreApplication::translate("RingChecks", "--frames and --drift both give the count: give one"));
    if (o.ringGroups == 0)
        return QString();
    if (o.source == DiscSource::Scans)
        return QCoreApplication::translate("RingChecks", "--ring makes a disc of rings; a scan's rings are read from "
                                                         "its code: leave --ring out with --scan");
    if (GivenSettings(o).toy != Toy::Disc)
        return QCoreApplication::translate("RingChecks", "--ring is for discs: --toy strips take one animation");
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
        // The first ring cannot wait for a count as the inner ones can: the slits would follow its
        // own count, leaving nothing to drift from.
        if (standing == 0)
            return Who(o, 1,
                       s.noSlits ? QCoreApplication::translate("RingChecks", "--drift: this disc has no slits to drift "
                                                                             "against; give --slits S or --turntable")
                                 : QCoreApplication::translate("RingChecks", "--drift counts from the slits, which "
                                                                             "follow the first ring's count: give "
                                                                             "--slits S"));
        // With --slits 12 and --drift 1 the first ring gets 13 pictures.
        if (const QString problem = DriftedCount(o, 1, *o.drift, standing, o.frames); !problem.isEmpty())
            return problem;
    } else {
        o.frames = TurntableFrames(o.turntable, o.frames);
    }
    // An inner ring that drifts on a disc with slits, but with no standing count yet, matches none
    // of the branches. Its count is left alone here, for SettleDriftAfterFirstRing.
    for (int i = 0; i < o.innerRings.size(); ++i) {
        RingRequest& ring = o.innerRings[i];
        if (ring.drift && standing > 0) {
            if (const QString problem = DriftedCount(o, i + 2, *ring.drift, standing, ring.frames); !problem.isEmpty())
                return problem;
        } else if (ring.drift && s.noSlits && !turntable) {
            return QCoreApplication::translate("RingChecks", "ring %1: %2")
                .arg(QString::number(i + 2),
                     QCoreApplication::translate("RingChecks", "--drift: this disc has no slits to drift against; give "
                                                               "--slits S or --turntable"));
        } else if (!ring.drift) {
            ring.frames = TurntableFrames(o.turntable, ring.frames);
        }
    }
    return QString();
}

// To be called after SettleRingCounts, when the first ring has set the slits.
QString SettleDriftAfterFirstRing(DiscOptions& o, int slits)
{
    for (int i = 0; i < o.innerRings.size(); ++i) {
        RingRequest& ring = o.innerRings[i];
        // Counts already settled are kept, so a second call changes nothing. With 12 slits, a ring
        // with a drift of -1 gets 11 pictures and one without a drift gets 12; with 0 slits there
        // is nothing to count from, and the rings stay as they are.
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
