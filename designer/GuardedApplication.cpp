/*
 * Wraps Qt's event delivery, turning an escaped exception into a message and an event reported as
 * not handled.
 */
#include "designer/GuardedApplication.h"

#include <QMessageBox>
#include <new>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and show
        // its bare what() text.
        message = tr("There was not enough memory for the last step; it was not done.");
    } catch (const std::exception& error) {
        message = QString::fromStdString(error.what());
    } catch (...) {
        message = tr("An unknown error stopped the last step.");
    }
    try {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
    } catch (...) {
        // Nothing left to report with; the event loop must not see an exception.
    }
    return false;
}
