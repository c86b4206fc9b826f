#pragma once
// The line under the view for what the last command told (an open, a save, a
// trim, a loop found), shown while the design is as it was told of: the next
// change hides it, an undo or redo back to that step brings it back, and a new
// design forgets it. The status bar carries it for a few seconds, and loses it with it.
#include <QLabel>
#include <QList>

class DesignDocument;
class QStatusBar;
class QUndoCommand;

class ToldLine : public QLabel {
    Q_OBJECT
public:
    ToldLine(DesignDocument* document, QStatusBar* statusBar, QWidget* parent = nullptr);

    // Told of the design as it is now.
    void Tell(const QString& message);

private:
    struct Told {
        int index;                 // the undo stack's index it was told at
        const QUndoCommand* step;  // and the step that led there, with its text: a step
        QString stepText;          // pushed after an undo may take the address of one dropped
        QString message;
    };
    Told Now(const QString& message) const;
    void ShowAt(int undoIndex);

    DesignDocument* Document;
    QStatusBar* Status;
    QList<Told> Notices; // oldest first
};
