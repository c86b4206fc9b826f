#pragma once
// The designer's application object: an exception that escapes an event
// handler is shown in a message box and goes no further, so it never crosses
// Qt's event loop and the window stays usable.
#include <QApplication>

class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
