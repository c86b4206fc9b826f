/*
 * Keeps each message with the undo index and the step it was told at. When the undo stack moves,
 * ShowAt drops the entries whose step is gone and shows the last one told at the new index, or
 * hides the label. A replaced design empties the list.
 */
#include "designer/ToldLine.h"
#include "designer/DesignDocument.h"

#include <QStatusBar>
#include <QUndoStack>

ToldLine::ToldLine(DesignDocument* document, QStatusBar* statusBar, QWidget* parent)
    : QLabel(parent), Document(document), Status(statusBar)
{
    setWordWrap(true);
    setObjectName(QStringLiteral("notice"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    hide();
    connect(Document->UndoStack(), &QUndoStack::indexChanged, this, &ToldLine::ShowAt);
    connect(Document, &DesignDocument::Replaced, this, [this] {
        Notices.clear();
        ShowAt(0);
    });
}

ToldLine::Told ToldLine::Now(const QString& message) const
{
    const QUndoStack* undo = Document->UndoStack();
    const int index = undo->index();
    // The index counts the steps done, so at index 3 the step that led there is command(2). At
    // index 0 there is none and the step stays null.
    const QUndoCommand* step = index > 0 ? undo->command(index - 1) : nullptr;
    return Told{index, step, step ? step->text() : QString(), message};
}

void ToldLine::Tell(const QString& message)
{
    Notices.append(Now(message));
    Status->showMessage(message, 8000);
    setText(message);
    setVisible(!message.isEmpty());
}

void ToldLine::ShowAt(int undoIndex)
{
    const QUndoStack* undo = Document->UndoStack();
    // What was told of steps no longer in the history (dropped by a change after an undo) is let go.
    Notices.removeIf([&](const Told& told) {
        const QUndoCommand* step = told.index > 0 && told.index <= undo->count() ? undo->command(told.index - 1) : nullptr;
        return told.index > undo->count() || step != told.step || (step && step->text() != told.stepText);
    });
    QString message;
    for (const Told& told : Notices)
        if (told.index == undoIndex)
            message = told.message;
    if (message == text() && isVisible() == !message.isEmpty())
        return;
    // The label still holds the old message here, so the status bar is cleared only if it shows
    // that same text.
    if (Status->currentMessage() == text())
        Status->clearMessage();
    setText(message);
    setVisible(!message.isEmpty());
}
