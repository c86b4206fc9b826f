#pragma once
// The design being edited: the disc and the sequence it was made from, the file
// it lives in, and the undo history of every change.
#include "disc/DiscDesign.h"

#include <QObject>
#include <QUndoStack>

class DesignDocument : public QObject {
    Q_OBJECT
public:
    explicit DesignDocument(QObject* parent = nullptr);

    const DiscDesign& Design() const { return Current; }
    bool IsEmpty() const { return Current.frames.isEmpty(); }
    QString FilePath() const { return Path; }
    QUndoStack* UndoStack() { return &Undo; }
    bool IsModified() const { return !Undo.isClean(); }

    // A new design, imported or read from a file; the history starts afresh.
    void Reset(const DiscDesign& design, const QString& path);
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
    QString Path;
    QUndoStack Undo;
};
