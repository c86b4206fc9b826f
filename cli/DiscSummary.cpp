#include "cli/DiscSummary.h"
#include "cli/DiscChecks.h"
#include "cli/TurntableRender.h"
#include "disc/design/SourceSpeed.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/paint/SpinArrow.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// "the GIF's", "the WebP's", "the video's", or the animations' when there are several.
QString SourceName(const DiscOptions& o, const SourceTiming& source)
{
    if (source.video && o.inputs.size() == 1)
        return QStringLiteral("the video's");
    if (o.inputs.size() != 1)
        return QStringLiteral("the animations'");
    const QString suffix = QFileInfo(o.inputs[0]).suffix().toLower();
    return suffix == u"gif" ? QStringLiteral("the GIF's") : suffix == u"webp" ? QStringLiteral("the WebP's")
                                                                              : QStringLiteral("the animation's");
}

int KeptFrames(int sourceFrames)
{
    return std::min(sourceFrames, MaxDiscFrames);
}

// How the disc's speed compares with the animation's own.
QString SpeedText(const DiscOptions& o, const DiscDesign& design, const SourceTiming& source)
{
    const double speed =
        SpeedAgainstSource(design.settings, design.FrameCount(), KeptFrames(source.sourceFrames), source.sourceSeconds);
    if (speed <= 0)
        return QString();
    if (std::abs(speed - 1) < 0.005)
        return QStringLiteral("; plays at %1 own speed").arg(SourceName(o, source));
    return QStringLiteral("; plays at %1 x %2 speed").arg(PlainNumber(speed, speed < 10 ? 2 : 3), SourceName(o, source));
}

// What every summary ends with: the view's sampling, the turntable's words, a missing arrow.
QString SummaryEnd(const DiscOptions& o, const DiscDesign& design)
{
    QString end;
    if (!o.view.isEmpty())
        if (const int step = ViewGifGlimpseStep(design); step > 1)
            end += QStringLiteral("; the view shows 1 in %1 glimpses").arg(step);
    end += TurntableSummary(o, design);
    if (!SpinArrowFits(design))
        end += QStringLiteral("; no room for the spin arrow");
    return end;
}

// The first line of a disc of rings: what the rings share; a line for each ring follows.
QString RingsSummary(const DiscOptions& o, const DiscDesign& design)
{
    const DiscSettings& s = design.settings;
    const int slits = SlitCount(s, design.FrameCount());
    QString line = QStringLiteral("%1: %2 rings, %3, %4 mm")
                       .arg(o.output).arg(design.RingCount()).arg(SlitsText(s, design.FrameCount()))
                       .arg(s.diameterMm, 0, 'g', 6);
    if (slits > 0)
        line += QStringLiteral("; %1 glimpses a second at %2")
                    .arg(PlainNumber(PicturesPerSecond(s, design.FrameCount()), 4), TurnsASecond(s.turnsPerSecond));
    return line + SummaryEnd(o, design);
}

} // namespace

QString DiscSummary(const DiscOptions& o, const DiscDesign& design, const SourceTiming& source)
{
    if (design.RingCount() > 1)
        return RingsSummary(o, design);
    const DiscSettings& s = design.settings;
    const int frames = design.FrameCount(), slits = SlitCount(s, frames);
    QString frameText = source.sourceFrames > frames && o.frames == 0
        ? QStringLiteral("%1, kept %2 evenly").arg(Counted(source.sourceFrames, QStringLiteral("frame"),
                                                           QStringLiteral("frames"))).arg(frames)
        : Counted(frames, QStringLiteral("frame"), QStringLiteral("frames"));
    if (const QString rounds = RoundsText(source.sourceFrames, frames); !rounds.isEmpty())
        frameText += QStringLiteral(" (%1)").arg(rounds);
    // A blank has boxes to draw in, not pictures yet: the slits give glimpses of whatever is drawn.
    const bool blank = o.source == DiscSource::Blank;
    if (blank)
        frameText = Counted(frames, QStringLiteral("box to draw in"), QStringLiteral("boxes to draw in"));
    QString line = QStringLiteral("%1: %2, %3, %4 mm")
                       .arg(o.output, frameText, SlitsText(s, frames)).arg(s.diameterMm, 0, 'g', 6);
    if (slits > 0)
        line += QStringLiteral("; %1 %2 a second at %3")
                    .arg(PlainNumber(PicturesPerSecond(s, frames), 4),
                         blank ? QStringLiteral("glimpses") : QStringLiteral("pictures"), TurnsASecond(s.turnsPerSecond));
    if (slits != frames && slits > 0)
        line += QStringLiteral("; the figure walks %1 round the disc in %2 s")
                    .arg(slits > frames ? QStringLiteral("forward") : QStringLiteral("backward"))
                    .arg(SecondsPerWalk(s, frames), 0, 'f', 1);
    line += SpeedText(o, design, source);
    return line + SummaryEnd(o, design);
}

// --rps source: the turns a second that play the animation at its own speed.
QString ApplySourceSpeed(const DiscOptions& o, DiscDesign& design, const SourceTiming& source)
{
    DiscSettings& s = design.settings;
    if (source.sourceSeconds <= 0)
        return QStringLiteral("--rps source: %1 has no frame timing (only animated GIFs and WebPs, and videos, have); give "
                              "--rps X").arg(o.inputs.join(u' '));
    const double turns =
        SourceTurnsPerSecond(s, design.FrameCount(), KeptFrames(source.sourceFrames), source.sourceSeconds);
    if (turns <= 0)
        return QStringLiteral("--rps source: a disc without slits turns at its turntable's speed");
    if (turns < MinTurnsPerSecond || turns > MaxTurnsPerSecond)
        return QStringLiteral("--rps source: %1 own speed needs %2 turns a second, outside %3 to %4")
            .arg(SourceName(o, source)).arg(turns, 0, 'g', 4).arg(MinTurnsPerSecond).arg(MaxTurnsPerSecond);
    s.turnsPerSecond = turns;
    return QString();
}
