#include "designer/DesignDocument.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameImportError.h"
#include "disc/frames/FrameDecoding.h"

#include <QFileInfo>
#include <QUndoCommand>

// One change of the design and its range, before and after; frames are shared, not copied.
class DesignChange : public QUndoCommand {
public:
    struct State {
        DiscDesign design;
        FrameRange range;
        DesignDocument::Source source;
    };
    DesignChange(DesignDocument* document, State before, State after, const QString& text)
        : QUndoCommand(text), Document(document), Before(std::move(before)), After(std::move(after))
    {
    }
    void undo() override { Document->Apply(Before.design, Before.range, Before.source); }
    void redo() override { Document->Apply(After.design, After.range, After.source); }

private:
    DesignDocument* Document;
    State Before, After;
};

DesignDocument::DesignDocument(QObject* parent) : QObject(parent)
{
    connect(&Undo, &QUndoStack::cleanChanged, this, &DesignDocument::FilePathChanged);
}

QString DesignDocument::Problem() const
{
    return IsEmpty() ? QString() : DiscProblem(Current.settings, Current.FrameCount());
}

void DesignDocument::Reset(const DiscDesign& design, const QString& path, const QStringList& sources, int sourceFrames,
                           const QList<int>& delaysMs, const std::optional<VideoClip>& clip)
{
    Undo.clear();
    Current = design;
    if (Current.sequence.IsEmpty())
        for (const QImage& frame : Current.frames)
            Current.sequence.Append(frame);
    Taken.whole = Current.sequence;
    Taken.frames = std::max(sourceFrames, Taken.whole.Count());
    Taken.delaysMs = delaysMs.size() == Taken.frames ? delaysMs : QList<int>();
    Video = clip;
    Taken.cut = clip ? WholeClip(*clip) : VideoCut{};
    Shown = Taken.whole.IsEmpty() ? FrameRange{} : FrameRange{1, Taken.frames};
    Path = path;
    SourcePaths = sources;
    emit Changed();
    emit FilePathChanged();
}

void DesignDocument::SetFilePath(const QString& path)
{
    Path = path;
    emit FilePathChanged();
}

void DesignDocument::Apply(const DiscDesign& design, FrameRange range, const Source& source)
{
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
    if (QString problem = DiscProblem(settings, Current.FrameCount()); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    after.settings = settings;
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, Shown, Taken}, what));
    return QString();
}

QString DesignDocument::ChangeFrameCount(int frames)
{
    if (frames == Current.FrameCount() || Current.sequence.IsEmpty())
        return QString();
    if (QString problem = DiscProblem(Current.settings, frames); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    try {
        after.frames = DiscFrames(Current.sequence, frames, Name());
    } catch (const FrameImportError& error) {
        return error.Message;
    } catch (const std::bad_alloc&) {
        return tr("There is not enough memory for %n frame(s).", nullptr, frames);
    }
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, Shown, Taken}, tr("Frame count %1").arg(frames)));
    return QString();
}

QString DesignDocument::ChangeRange(FrameRange range)
{
    if (range.first == Shown.first && range.last == Shown.last)
        return QString();
    if (range.first < 1 || range.last < range.first || range.last > Taken.frames)
        return tr("Choose frames from 1 to %1, the first no later than the last.").arg(Taken.frames);
    DiscDesign after = Current;
    after.sequence = FrameSequence();
    const FrameRange kept = KeptWithin(range);
    for (int i = kept.first; i <= kept.last; ++i)
        after.sequence.Append(Taken.whole.Png(i));
    const FrameRange keptBefore = KeptWithin(Shown);
    const int shownBefore = keptBefore.last - keptBefore.first + 1;
    const int available = after.sequence.Count();
    // A disc showing all of its range keeps doing so, as far as the disc allows.
    const int frames = Current.FrameCount() >= shownBefore ? AutomaticFrameCount(Current.settings, available)
                                                           : std::min(Current.FrameCount(), available);
    if (QString problem = DiscProblem(Current.settings, frames); !problem.isEmpty())
        return problem;
    try {
        after.frames = DiscFrames(after.sequence, frames, Name());
    } catch (const FrameImportError& error) {
        return error.Message;
    } catch (const std::bad_alloc&) {
        return tr("There is not enough memory for %n frame(s).", nullptr, frames);
    }
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, range, Taken},
                               tr("Frames %1 to %2").arg(range.first).arg(range.last)));
    return QString();
}

// The sequence keeps the animation's frames at ResampledIndices(Taken.frames, Taken.whole.Count()).
int DesignDocument::SourceFrameOf(int index) const
{
    return Taken.whole.IsEmpty() ? 0 : int(qint64(index) * Taken.frames / Taken.whole.Count()) + 1;
}

FrameRange DesignDocument::KeptWithin(FrameRange range) const
{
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
    return TotalSeconds(Taken.delaysMs.mid(Shown.first - 1, Shown.last - Shown.first + 1));
}

QString DesignDocument::ReplaceFrames(const ImportedFrames& imported, const VideoCut& cut, const QString& what)
{
    if (imported.frames.isEmpty() || imported.sequence.IsEmpty())
        return tr("No frames were taken.");
    if (QString problem = DiscProblem(Current.settings, int(imported.frames.size())); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    after.frames = imported.frames;
    after.sequence = imported.sequence;
    Source source;
    source.whole = imported.sequence;
    source.frames = std::max(imported.rangeFrameCount, source.whole.Count());
    source.delaysMs = imported.delaysMs.size() == source.frames ? imported.delaysMs : QList<int>();
    source.cut = cut;
    Undo.push(new DesignChange(this, {Current, Shown, Taken}, {after, FrameRange{1, source.frames}, source}, what));
    return QString();
}
