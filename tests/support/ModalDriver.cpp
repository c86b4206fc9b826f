/*
 * Polls for the active modal widget with a timer, which keeps firing inside the dialog's own event
 * loop while the code that opened it is blocked. FileDialogDriver supplies the action that fills
 * in and confirms a file dialog.
 */
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

ModalDriver::ModalDriver(std::function<bool(QWidget*)> act) : Act(std::move(act))
{
    Timer.setInterval(10);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && Act(modal))
            ++Seen;
    });
    Timer.start();
}

// The action uses members that are built after the base class; this works because the timer can
// fire only once an event loop runs.
FileDialogDriver::FileDialogDriver(const QString& typed)
    : ModalDriver([this, typed](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          if (!dialog)
              return false;
          // Returning false keeps the same dialog from being counted twice in Seen.
          if (dialog == Answered) { // still open: the overwrite question was answered No
              dialog->reject();
              return false;
          }
          Answered = dialog;
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          Folder = dialog->directory().absolutePath();
          Suggested = name ? name->text() : QString();
          if (name && !typed.isEmpty())
              name->setText(typed); // typing would open the completer's popup
          QTest::keyClick(name ? static_cast<QWidget*>(name) : dialog, Qt::Key_Return);
          return true;
      })
{
}
