/*
 * Puts a finished disc into one line of words and works out the speed for --rps source.
 * DiscSummary strings together clauses that each start with "; " and are left out when they have
 * nothing to say, and hands discs of several rings to a shorter line of their own.
 * ApplySourceSpeed is the one function here that changes the design, so it has to run before the
 * summary is made. Both compare speeds through KeptFrames and choose their wording through
 * WordsFor.
 */
#include "cli/DiscSummary.h"
#include "cli/DiscChecks.h"
#include "cli/TurntableRender.h"
#include "disc/design/SourceSpeed.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/paint/SpinArrow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// What the disc's speed is said against, each kind of source in sentences of its own.
struct SourceWords {
    // These are untranslated texts: QT_TRANSLATE_NOOP only marks them for the translation tools,
    // and SourceSentence looks them up when they are used.
    const char* ownSpeed;   // "; plays at the GIF's own speed"
    const char* timesSpeed; // "; plays at %1 x the GIF's speed"
    // %1 is the speed needed, %2 and %3 the lowest and highest allowed.
    const char* needs;      // --rps source out of range
};

// A single video is told by its flag, a single picture file by its extension. The sets are static,
// so the returned reference stays valid.
const SourceWords& WordsFor(const DiscOptions& o, const SourceTiming& source)
{
    static const SourceWords video = {
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at the video's own speed"),
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at %1 x the video's speed"),
        QT_TRANSLATE_NOOP("DiscSummary",
                          "--rps source: the video's own speed needs %1 turns a second, outside %2 to %3")};
    static const SourceWords several = {
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at the animations' own speed"),
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at %1 x the animations' speed"),
        QT_TRANSLATE_NOOP("DiscSummary",
                          "--rps source: the animations' own speed needs %1 turns a second, outside %2 to %3")};
    static const SourceWords gif = {
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at the GIF's own speed"),
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at %1 x the GIF's speed"),
        QT_TRANSLATE_NOOP("DiscSummary",
                          "--rps source: the GIF's own speed needs %1 turns a second, outside %2 to %3")};
    static const SourceWords webp = {
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at the WebP's own speed"),
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at %1 x the WebP's speed"),
        QT_TRANSLATE_NOOP("DiscSummary",
                          "--rps source: the WebP's own speed needs %1 turns a second, outside %2 to %3")};
    static const SourceWords animation = {
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at the animation's own speed"),
        QT_TRANSLATE_NOOP("DiscSummary", "; plays at %1 x the animation's speed"),
        QT_TRANSLATE_NOOP("DiscSummary",
                          "--rps source: the animation's own speed needs %1 turns a second, outside %2 to %3")};
    if (source.video && o.inputs.size() == 1)
        return video;
    // Several videos land here too. An empty input list does as well, which keeps inputs[0] below
    // from being read when there is none.
    if (o.inputs.size() != 1)
        return several;
    // Lower-cased, so "BALL.GIF" counts as a GIF; a folder or any other extension gets the general
    // wording.
    const QString suffix = QFileInfo(o.inputs[0]).suffix().toLower();
    return suffix == u"gif" ? gif : suffix == u"webp" ? webp : animation;
}

// The context has to be the one given to QT_TRANSLATE_NOOP above, or the lookup finds nothing and
// the English text is shown.
QString SourceSentence(const char* source)
{
    return QCoreApplication::translate("DiscSummary", source);
}

// A source longer than a disc can hold counts as MaxDiscFrames. SpeedText and ApplySourceSpeed
// both go through this, so the speed set and the speed reported rest on the same count.
int KeptFrames(int sourceFrames)
{
    return std::min(sourceFrames, MaxDiscFrames);
}

// How the disc's speed compares with the animation's own.
QString SpeedText(const DiscOptions& o, const DiscDesign& design, const SourceTiming& source)
{
    const double speed =
        SpeedAgainstSource(design.settings, design.FrameCount(), KeptFrames(source.sourceFrames), source.sourceSeconds);
    // Zero or less means there is no speed to compare, so the clause is dropped.
    if (speed <= 0)
        return QString();
    // Small rounding differences still count as the same speed: 1.004 is "own speed", while 1.01
    // is given as a multiple.
    if (std::abs(speed - 1) < 0.005)
        return SourceSentence(WordsFor(o, source).ownSpeed);
    return SourceSentence(WordsFor(o, source).timesSpeed).arg(PlainNumber(speed, speed < 10 ? 2 : 3));
}

// What every summary ends with: the view's sampling, the turntable's words, a missing arrow.
QString SummaryEnd(const DiscOptions& o, const DiscDesign& design)
{
    QString end;
    // A step of 1 means the view shows every glimpse, which needs no remark.
    if (!o.view.isEmpty())
        if (const int step = ViewGifGlimpseStep(design); step > 1)
            end += QCoreApplication::translate("DiscSummary", "; the view shows 1 in %1 glimpses").arg(step);
    end += TurntableSummary(o, design);
    if (!SpinArrowFits(design))
        end += QCoreApplication::translate("DiscSummary", "; no room for the spin arrow");
    return end;
}

// The first line of a disc of rings: what the rings share; a line for each ring follows.
QString RingsSummary(const DiscOptions& o, const DiscDesign& design)
{
    const DiscSettings& s = design.settings;
    const int slits = SlitCount(s, design.FrameCount());
    // Six significant digits without trailing zeros: 180 prints as "180", and 7 inches as "177.8".
    QString line = QCoreApplication::translate("DiscSummary", "%1: %2 rings, %3, %4 mm")
                       .arg(o.output, QString::number(design.RingCount()), SlitsText(s, design.FrameCount()),
                            QString::number(s.diameterMm, 'g', 6));
    if (slits > 0)
        line += QCoreApplication::translate("DiscSummary", "; %1 glimpses a second at %2")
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
    // "Kept evenly" is said only when the program chose the count: 40 source frames on a disc of
    // 12 read as 40 frames, kept 12 evenly, but with --frames 12 simply as 12 frames.
    QString frameText =
        source.sourceFrames > frames && o.frames == 0
            ? QCoreApplication::translate("DiscSummary", "%n frame(s), kept %1 evenly", nullptr, source.sourceFrames)
                  .arg(frames)
            : QCoreApplication::translate("DiscSummary", "%n frame(s)", nullptr, frames);
    if (const QString rounds = RoundsText(source.sourceFrames, frames); !rounds.isEmpty())
        frameText += QStringLiteral(" (%1)").arg(rounds);
    // A blank has boxes to draw in, not pictures yet: the slits give glimpses of whatever is drawn.
    const bool blank = o.source == DiscSource::Blank;
    // Replaces the whole frame text, including any rounds added just above.
    if (blank)
        frameText = QCoreApplication::translate("DiscSummary", "%n box(es) to draw in", nullptr, frames);
    QString line = QCoreApplication::translate("DiscSummary", "%1: %2, %3, %4 mm")
                       .arg(o.output, frameText, SlitsText(s, frames), QString::number(s.diameterMm, 'g', 6));
    const QString perSecond = PlainNumber(PicturesPerSecond(s, frames), 4), turns = TurnsASecond(s.turnsPerSecond);
    if (slits > 0)
        line += (blank ? QCoreApplication::translate("DiscSummary", "; %1 glimpses a second at %2")
                       : QCoreApplication::translate("DiscSummary", "; %1 pictures a second at %2"))
                    .arg(perSecond, turns);
    const QString walk = QString::number(SecondsPerWalk(s, frames), 'f', 1);
    // With as many slits as frames the figure stays in place and nothing is said. With 12 frames,
    // 13 slits make it walk forward and 11 backward. A disc without slits also differs from its
    // frame count, hence the second test.
    if (slits != frames && slits > 0)
        line += (slits > frames
                     ? QCoreApplication::translate("DiscSummary", "; the figure walks forward round the disc in %1 s")
                     : QCoreApplication::translate("DiscSummary", "; the figure walks backward round the disc in %1 s"))
                    .arg(walk);
    line += SpeedText(o, design, source);
    return line + SummaryEnd(o, design);
}

// --rps source: the turns a second that play the animation at its own speed.
QString ApplySourceSpeed(const DiscOptions& o, DiscDesign& design, const SourceTiming& source)
{
    // Returns the error, or an empty string once the speed is set. The design is changed only on
    // the last step, so a refusal leaves it as it was.
    DiscSettings& s = design.settings;
    if (source.sourceSeconds <= 0)
        return QCoreApplication::translate("DiscSummary",
                                           "--rps source: %1 has no frame timing (only animated GIFs and "
                                           "WebPs, and videos, have); give --rps X")
            .arg(o.inputs.join(u' '));
    const double turns =
        SourceTurnsPerSecond(s, design.FrameCount(), KeptFrames(source.sourceFrames), source.sourceSeconds);
    // No usable speed comes back for a disc without slits, so this is tested before the limits,
    // whose message would mislead.
    if (turns <= 0)
        return QCoreApplication::translate("DiscSummary",
                                           "--rps source: a disc without slits turns at its turntable's speed");
    // Both limits are themselves allowed. A speed outside them is refused rather than clamped,
    // since a clamped one would no longer be the source's own.
    if (turns < MinTurnsPerSecond || turns > MaxTurnsPerSecond)
        return SourceSentence(WordsFor(o, source).needs)
            .arg(QString::number(turns, 'g', 4), QString::number(MinTurnsPerSecond),
                 QString::number(MaxTurnsPerSecond));
    s.turnsPerSecond = turns;
    return QString();
}
