/*
 * Keeps the design being edited and puts changes to it through the undo stack. A change method
 * builds the design as it would become, decoding pictures where their number changes, has it
 * checked by WholeProblem and pushes a DesignChange with the states before and after. The push
 * calls Apply, which sets Current, Shown and Taken and emits Changed. A refusal comes back as text
 * with the document untouched; empty text also answers a request that changes nothing. Reset goes
 * round the stack: it clears the history and replaces the design.
 */
#include "designer/DesignDocument.h"
#include "designer/DesignChange.h"
#include "disc/design/DesignGate.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/RingGeometry.h"
#include "disc/frames/FrameDecoding.h"

#include <QFileInfo>
#include <QSet>

DesignDocument::DesignDocument(QObject* parent) : QObject(parent)
{
    connect(&Undo, &QUndoStack::indexChanged, this, [this] { HistoryBytes = BoundHistory(Undo, HistoryBound); });
    connect(&Undo, &QUndoStack::cleanChanged, this, &DesignDocument::FilePathChanged);
}

namespace {

// The one gate, for the design at `frames` pictures in its first ring.
QString WholeProblem(const DiscDesign& design, int frames)
{
    // The first ring's count is put in by hand, so that a count can be refused before its pictures
    // are decoded; the inner rings count as they stand in `design`.
    QList<RingShape> shapes = RingShapesBeforeDecoding(design);
    shapes[0].frames = frames;
    return DesignProblem(design.settings, shapes);
}

// A ring's pictures at another count, into `frames`; or why they cannot be had.
QString TakeFrames(QList<QImage>& frames, const FrameSequence& sequence, int count, const QString& name)
{
    // The assignment happens after DiscFrames has returned, so a throw leaves `frames` as it was.
    try {
        frames = DiscFrames(sequence, count, name);
    } catch (const FrameImportError& error) {
        return error.Message;
    } catch (const std::bad_alloc&) {
        return DesignDocument::tr("There is not enough memory for %n frame(s).", nullptr, count);
    }
    return QString();
}

} // namespace

FrameSequence SequenceOf(const QList<QImage>& frames)
{
    // A repeated picture shares its cacheKey with the first: pictures A, A, B give a sequence of
    // two. Equal pictures loaded apart have different keys and both stay.
    FrameSequence sequence;
    QSet<qint64> seen;
    for (const QImage& frame : frames)
        if (!seen.contains(frame.cacheKey())) {
            seen.insert(frame.cacheKey());
            sequence.Append(frame);
        }
    return sequence;
}

QString DesignDocument::ProblemOf(const DiscDesign& design)
{
    return WholeProblem(design, design.FrameCount());
}

QString DesignDocument::Problem() const
{
    return IsEmpty() ? QString() : WholeProblem(Current, Current.FrameCount());
}

void DesignDocument::Reset(const DiscDesign& design, const QString& path, const QStringList& sources, int sourceFrames,
                           const QList<int>& delaysMs, const std::optional<VideoClip>& clip)
{
    // The old steps hold states of the design being replaced; undoing one later would bring that
    // design back.
    Undo.clear();
    Current = design;
    if (Current.sequence.IsEmpty())
        Current.sequence = SequenceOf(Current.frames);
    Taken.whole = Current.sequence;
    // With 300 frames in the animation and 100 kept, this is 300; without `sourceFrames` (0) it is
    // the sequence's own count.
    Taken.frames = std::max(sourceFrames, Taken.whole.Count());
    // RangeSeconds looks delays up by frame number, so a list of another length is dropped and
    // counts as no timing.
    Taken.delaysMs = delaysMs.size() == Taken.frames ? delaysMs : QList<int>();
    Video = clip;
    Taken.cut = clip ? WholeClip(*clip) : VideoCut{};
    Shown = Taken.whole.IsEmpty() ? FrameRange{} : FrameRange{1, Taken.frames};
    Path = path;
    SourcePaths = sources;
    FreshBlank = false;
    emit Replaced();
    emit Changed();
    emit FilePathChanged();
}

void DesignDocument::ResetToBlank(const DiscDesign& blank)
{
    Reset(blank, QString());
    // Set after Reset, which clears the flag.
    FreshBlank = true;
    emit FilePathChanged(); // the window's title no longer marks it unsaved
}

void DesignDocument::SetFilePath(const QString& path)
{
    Path = path;
    emit FilePathChanged();
}

void DesignDocument::SetHistoryBound(qint64 bytes)
{
    HistoryBound = bytes;
    HistoryBytes = BoundHistory(Undo, HistoryBound);
}

void DesignDocument::Apply(const DiscDesign& design, FrameRange range, const Source& source)
{
    // Nothing is pushed here, as this runs inside an undo step. Video, Path and SourcePaths are
    // left alone: they are no part of a step.
    Current = design;
    Shown = range;
    Taken = source;
    emit Changed();
}

QString DesignDocument::Name() const
{
    if (!Path.isEmpty())
        return Path;
    return SourcePaths.isEmpty() ? tr("The design") : SourcePaths.join(u", ");
}

QString DesignDocument::ChangeSettings(const DiscSettings& settings, const QString& what)
{
    if (settings == Current.settings)
        return QString();
    DiscDesign after = Current;
    after.settings = settings;
    // A design at its automatic count keeps it when another toy or drum is chosen, as the command line counts.
    const int available = Current.sequence.Count();
    // A changed drum counts only when the new toy is not a disc.
    const bool toyOrDrum = settings.toy != Current.settings.toy ||
                           (settings.toy != Toy::Disc && !(settings.drum == Current.settings.drum));
    // If the automatic count is 12 under the old settings and 16 under the new, a design showing
    // 12 goes to 16, while one set to 10 stays at 10. With inner rings or without a sequence the
    // count stays too.
    const int frames = toyOrDrum && available > 0 && Current.innerRings.isEmpty() &&
                               Current.FrameCount() == AutomaticFrameCount(Current.settings, available)
                           ? AutomaticFrameCount(settings, available)
                           : Current.FrameCount();
    if (QString problem = WholeProblem(after, frames); !problem.isEmpty())
        return problem;
    if (frames != Current.FrameCount())
        if (QString problem = TakeFrames(after.frames, Current.sequence, frames, Name()); !problem.isEmpty())
            return problem;
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, Shown, Taken}, what));
    return QString();
}

QString DesignDocument::ChangeFrameCount(int frames)
{
    if (frames == Current.FrameCount() || Current.sequence.IsEmpty())
        return QString();
    if (QString problem = WholeProblem(Current, frames); !problem.isEmpty())
        return problem;
    if (Video && ClipFrames)
        return ClipFrames(frames);
    DiscDesign after = Current;
    if (QString problem = TakeFrames(after.frames, Current.sequence, frames, Name()); !problem.isEmpty())
        return problem;
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, Shown, Taken}, tr("Frame count %1").arg(frames)));
    return QString();
}

QString DesignDocument::ChangeRange(FrameRange range)
{
    if (range.first == Shown.first && range.last == Shown.last)
        return QString();
    if (range.first < 1 || range.last < range.first || range.last > Taken.frames)
        return tr("Choose frames from 1 to %1, the first no later than the last.").arg(Taken.frames);
    if (Video)
        return tr("A video's part is chosen between the handles of the trim bar, under the view.");
    DiscDesign after = Current;
    after.sequence = FrameSequence();
    const FrameRange kept = KeptWithin(range);
    for (int i = kept.first; i <= kept.last; ++i)
        after.sequence.Append(Taken.whole.Png(i));
    const FrameRange keptBefore = KeptWithin(Shown);
    const int shownBefore = keptBefore.last - keptBefore.first + 1;
    // A disc showing 8 pictures of a 20-frame range is not showing all of it: with 12 frames
    // available it stays at 8, with 5 it drops to 5. One showing 20 or more gets the automatic
    // count for the new range.
    const int available = after.sequence.Count();
    // A disc showing all of its range keeps doing so, as far as the disc allows.
    const int frames = Current.FrameCount() >= shownBefore ? AutomaticFrameCount(Current.settings, available)
                                                           : std::min(Current.FrameCount(), available);
    if (QString problem = WholeProblem(Current, frames); !problem.isEmpty())
        return problem;
    if (QString problem = TakeFrames(after.frames, after.sequence, frames, Name()); !problem.isEmpty())
        return problem;
    // The range is stored as asked for, even where only some of its frames were kept; Taken
    // doesn't change.
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, range, Taken},
                               tr("Frames %1 to %2").arg(range.first).arg(range.last)));
    return QString();
}

// The sequence keeps the animation's frames at ResampledIndices(Taken.frames, Taken.whole.Count()).
int DesignDocument::SourceFrameOf(int index) const
{
    // With 10 animation frames and 4 kept, indices 0 to 3 give frames 1, 3, 6 and 8. The product
    // is taken in 64 bits so that it doesn't overflow for a long animation.
    return Taken.whole.IsEmpty() ? 0 : int(qint64(index) * Taken.frames / Taken.whole.Count()) + 1;
}

FrameRange DesignDocument::KeptWithin(FrameRange range) const
{
    // With frames 1, 3, 6 and 8 kept, the range 3 to 6 gives indices 1 to 2. The range 4 to 5
    // holds none of them, so `nearest`, the last kept frame at or before the range's start, gives
    // index 1, which is frame 3.
    int first = -1, last = -1, nearest = 0;
    for (int i = 0; i < Taken.whole.Count(); ++i) {
        const int number = SourceFrameOf(i);
        if (number <= range.first)
            nearest = i;
        if (number >= range.first && number <= range.last) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return first < 0 ? FrameRange{nearest, nearest} : FrameRange{first, last};
}

QImage DesignDocument::KeptFrame(int index) const
{
    if (index < 0 || index >= Taken.whole.Count())
        return QImage();
    return QImage::fromData(Taken.whole.Png(index), "PNG");
}

double DesignDocument::RangeSeconds() const
{
    if (Taken.delaysMs.isEmpty() || Shown.first < 1)
        return 0;
    // Frame numbers start at 1 and the list at 0: range 3 to 5 takes three delays from position 2.
    return TotalSeconds(Taken.delaysMs.mid(Shown.first - 1, Shown.last - Shown.first + 1));
}

QString DesignDocument::ReplaceFrames(const ImportedFrames& imported, const VideoCut& cut, const QString& what)
{
    if (imported.frames.isEmpty())
        return tr("No frames were taken.");
    if (QString problem = WholeProblem(Current, int(imported.frames.size())); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    after.frames = imported.frames;
    after.sequence = imported.sequence.IsEmpty() ? SequenceOf(imported.frames) : imported.sequence;
    Source source;
    source.whole = after.sequence;
    source.frames = std::max(imported.rangeFrameCount, source.whole.Count());
    source.delaysMs = imported.delaysMs.size() == source.frames ? imported.delaysMs : QList<int>();
    source.cut = cut;
    // The new source has its own numbering, so the range starts over at its whole length. The cut
    // travels inside the source, which lets undo bring back the earlier cut with the earlier
    // frames.
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, FrameRange{1, source.frames}, source}, what));
    return QString();
}

QString DesignDocument::Push(const DiscDesign& after, const QString& what)
{
    if (QString problem = WholeProblem(after, after.FrameCount()); !problem.isEmpty())
        return problem;
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, Shown, Taken}, what));
    return QString();
}

QString DesignDocument::AddRing(const InnerRing& ring, const QString& name)
{
    if (Current.RingCount() >= MaxPictureRings)
        return tr("A disc has at most %1 rings of pictures.").arg(MaxPictureRings);
    DiscDesign after = Current;
    after.innerRings << ring;
    return Push(after, tr("Add ring %1 (%2)").arg(after.RingCount()).arg(name));
}

QString DesignDocument::RemoveRing(int ring)
{
    if (ring < 1 || ring >= Current.RingCount())
        return tr("Ring 1 holds the design's own frames; only the rings inside it can be removed.");
    DiscDesign after = Current;
    // Ring 1 is the first entry of innerRings, since ring 0 lives in the design itself.
    after.innerRings.removeAt(ring - 1);
    return Push(after, tr("Remove ring %1").arg(ring));
}

QString DesignDocument::MoveRing(int ring, int by)
{
    const int to = ring + by;
    // Ring 0 can be neither moved nor displaced. Ring 2 moved by -1 becomes innerRings.move(1, 0).
    if (ring < 1 || ring >= Current.RingCount() || to < 1 || to >= Current.RingCount())
        return QString(); // nothing further to go
    DiscDesign after = Current;
    after.innerRings.move(ring - 1, to - 1);
    return Push(after, by < 0 ? tr("Move ring %1 outward").arg(ring) : tr("Move ring %1 inward").arg(ring));
}

QString DesignDocument::ChangeRingFrames(int ring, int frames)
{
    if (ring < 1 || ring >= Current.RingCount() || frames == Current.innerRings[ring - 1].FrameCount())
        return QString();
    // Tested here because the pictures are decoded before Push runs its check; a count far out of
    // range would otherwise be decoded first.
    if (frames < MinDiscFrames || frames > MaxDiscFrames)
        return tr("A ring has %1 to %2 frames.").arg(MinDiscFrames).arg(MaxDiscFrames);
    DiscDesign after = Current;
    InnerRing& inner = after.innerRings[ring - 1];
    if (QString problem = TakeFrames(inner.frames, inner.sequence, frames, Name()); !problem.isEmpty())
        return problem;
    return Push(after, tr("Ring %1: %2 frames").arg(ring).arg(frames));
}

QString DesignDocument::ChangeRingHeight(int ring, double pictureHeightMm)
{
    if (ring < 0 || ring >= Current.RingCount())
        return QString();
    DiscDesign after = Current;
    // This refers into the copy `after`, so Current keeps its height until the step is pushed.
    RingSize& size = ring == 0 ? after.size : after.innerRings[ring - 1].size;
    if (size.pictureHeightMm == pictureHeightMm)
        return QString();
    size.pictureHeightMm = pictureHeightMm;
    return Push(after, tr("Ring %1: pictures' height").arg(ring));
}
