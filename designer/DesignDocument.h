#pragma once
// The design being edited: the disc and the sequence it was made from, the file
// it lives in, the files it was imported from, and the undo history of every change.
#include "disc/DiscDesign.h"
#include "disc/FrameImport.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    const DiscDesign& Design() const { return Current; }
    bool IsEmpty() const { return Current.frames.isEmpty(); }
    QString FilePath() const { return Path; }
    // The animation, pictures or folder the design was imported from; empty for a design file.
    QStringList Sources() const { return SourcePaths; }
    QUndoStack* UndoStack() { return &Undo; }
    bool IsModified() const { return !Undo.isClean(); }
    // Why the design cannot be made, or empty.
    QString Problem() const;

    // A new design, imported or read from a file; the history starts afresh.
    void Reset(const DiscDesign& design, const QString& path, const QStringList& sources = {});
    void SetFilePath(const QString& path);
    void MarkSaved() { Undo.setClean(); }

    // Undoable changes. A change the disc cannot take (DiscProblem) is refused:
    // returns the problem, changes nothing.
    QString ChangeSettings(const DiscSettings& settings, const QString& what);
    QString ChangeFrameCount(int frames);

    // The part of the whole sequence the design shows, 1-based and inclusive.
    // The whole sequence stays with the document, so a range can widen again.
    int WholeCount() const { return Whole.Count(); }
    FrameRange Range() const { return Shown; }
    QString ChangeRange(FrameRange range);

signals:
    void Changed();          // the design (settings, frames or range) changed
    void FilePathChanged();

private:
    friend class DesignChange;
    void Apply(const DiscDesign& design, FrameRange range);
    QString Name() const;

    DiscDesign Current;
    FrameSequence Whole;
    FrameRange Shown;
    QString Path;
    QStringList SourcePaths;
    QUndoStack Undo;
};
