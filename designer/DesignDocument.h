#pragma once
// The design being edited: the disc, the frames it was made from, the file
// it lives in, and the undo history of every change.
#include "disc/DiscDesign.h"

#include <QObject>
#include <QUndoStack>

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    const DiscDesign& Design() const { return Current; }
    // All frames of the input; the design shows FrameCount() of them, resampled.
    const QList<QImage>& SourceFrames() const { return Source; }
    bool IsEmpty() const { return Current.frames.isEmpty(); }
    QString FilePath() const { return Path; }
    QUndoStack* UndoStack() { return &Undo; }
    bool IsModified() const { return !Undo.isClean(); }

    // A new design from frames (resampled to `frames` when it is not 0) or
    // from a design file; the history starts afresh.
    void Reset(const QList<QImage>& sourceFrames, const DiscSettings& settings, const QString& path);
    void SetFilePath(const QString& path);
    void MarkSaved() { Undo.setClean(); }

    // Undoable changes. Settings with a problem (DiscProblem) are refused:
    // returns the problem, changes nothing.
    QString ChangeSettings(const DiscSettings& settings, const QString& what);
    QString ChangeFrameCount(int frames);

signals:
    void Changed();          // the design (settings or frames) changed
    void FilePathChanged();

private:
    friend class DesignChange;
    void Apply(const DiscDesign& design);

    DiscDesign Current;
    QList<QImage> Source;
    QString Path;
    QUndoStack Undo;
};
