#include "designer/GuardedApplication.h"

#include <QMessageBox>
#include <new>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // With no Q_OBJECT of its own, tr() here would look among QApplication's texts.
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("GuardedApplication",
                                              "There was not enough memory for the last step; it was not done.");
    } catch (const std::exception& error) {
        message = QString::fromStdString(error.what());
    } catch (...) {
        message = QCoreApplication::translate("GuardedApplication", "An unknown error stopped the last step.");
    }
    try {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
    } catch (...) {
        // Nothing left to report with; the event loop must not see an exception.
    }
    return false;
}
