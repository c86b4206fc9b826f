/*
 * Filters the whole application's events and, for keys pressed inside one window, sends those of
 * its enabled actions to the actions instead of the focused control.
 */
#include "designer/UndoKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

UndoKeys::UndoKeys(QWidget* window, QList<QAction*> actions)
    : QObject(window), Window(window), Actions(std::move(actions))
{
    qApp->installEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != Window)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    // The key of a disabled action is left to the control.
    for (const QAction* action : Actions)
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            event->ignore(); // not the control's: the shortcut goes to the action
            return true;
        }
    return false;
}
