#include "designer/DesignDocument.h"
#include "disc/FrameImportError.h"

#include <QUndoCommand>

// One change of the design, before and after; frames are shared, not copied.
class DesignChange : public QUndoCommand {
public:
    DesignChange(DesignDocument* document, DiscDesign before, DiscDesign after, const QString& text)
        : QUndoCommand(text), Document(document), Before(std::move(before)), After(std::move(after))
    {
    }
    void undo() override { Document->Apply(Before); }
    void redo() override { Document->Apply(After); }

private:
    DesignDocument* Document;
    DiscDesign Before, After;
};

DesignDocument::DesignDocument(QObject* parent) : QObject(parent)
{
    connect(&Undo, &QUndoStack::cleanChanged, this, &DesignDocument::FilePathChanged);
}

void DesignDocument::Reset(const DiscDesign& design, const QString& path)
{
    Undo.clear();
    Current = design;
    if (Current.sequence.IsEmpty())
        for (const QImage& frame : Current.frames)
            Current.sequence.Append(frame);
    Path = path;
    emit Changed();
    emit FilePathChanged();
}

void DesignDocument::SetFilePath(const QString& path)
{
    Path = path;
    emit FilePathChanged();
}

void DesignDocument::Apply(const DiscDesign& design)
{
    Current = design;
    emit Changed();
}

QString DesignDocument::ChangeSettings(const DiscSettings& settings, const QString& what)
{
    if (settings == Current.settings)
        return QString();
    if (QString problem = DiscProblem(settings, Current.FrameCount()); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    after.settings = settings;
    Undo.push(new DesignChange(this, Current, after, what));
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
        after.frames = Current.sequence.DiscFrames(frames, Path.isEmpty() ? tr("The design") : Path);
    } catch (const FrameImportError& error) {
        return error.Message;
    } catch (const std::bad_alloc&) {
        return tr("There is not enough memory for %n frame(s).", nullptr, frames);
    }
    Undo.push(new DesignChange(this, Current, after, tr("Frame count %1").arg(frames)));
    return QString();
}
