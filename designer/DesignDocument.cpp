#include "designer/DesignDocument.h"
#include "disc/FrameImport.h"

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

void DesignDocument::Reset(const QList<QImage>& sourceFrames, const DiscSettings& settings, const QString& path)
{
    Undo.clear();
    Source = sourceFrames;
    Current.settings = settings;
    Current.frames = sourceFrames;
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
    if (frames == Current.FrameCount() || Source.isEmpty())
        return QString();
    if (QString problem = DiscProblem(Current.settings, frames); !problem.isEmpty())
        return problem;
    DiscDesign after = Current;
    after.frames.clear();
    for (int index : ResampledIndices(int(Source.size()), frames))
        after.frames << Source[index];
    Undo.push(new DesignChange(this, Current, after, tr("Frame count %1").arg(frames)));
    return QString();
}
