#pragma once
// One undoable change of the design and its range, before and after; frames
// are shared between steps, not copied. The history's decoded pictures are
// bounded (BoundHistory): an older step keeps only the PNGs of its sequences,
// and its pictures are decoded from them again when it is undone or redone to.
#include "designer/DesignDocument.h"

#include <QUndoCommand>

class DesignChange : public QUndoCommand {
public:
    struct State {
        DiscDesign design;
        FrameRange range;
        DesignDocument::Source source;
    };
    DesignChange(DesignDocument* document, State before, State after, const QString& text);
    void undo() override;
    void redo() override;

    // Each decoded picture the step holds that `held` (cache keys) does not: added to it, with its bytes.
    qint64 AddPictures(QSet<qint64>& held) const;
    // Lets the decoded pictures go of each state whose frames can be decoded again from its sequences.
    void ReleasePictures();

private:
    struct Kept {
        State state;
        bool released = false;
        QList<int> counts; // each ring's pictures, ring 0 first, while released
    };
    static void Release(Kept& kept);
    void Restore(Kept& kept);

    DesignDocument* Document;
    Kept Before, After;
};

// Releases the pictures of the oldest steps of `undo` (all DesignChange or macros
// of them) once the decoded pictures of the newer ones pass `boundBytes`;
// returns the bytes the history keeps decoded.
qint64 BoundHistory(const QUndoStack& undo, qint64 boundBytes);
