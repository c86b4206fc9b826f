/*
 * Looks for a modal message box every 10 ms, records what it shows and answers it. The timer is
 * not stopped by an answer, so later boxes are answered the same way and the fields hold the
 * latest one.
 */
#include "tests/support/DialogWatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <utility>

DialogWatcher::DialogWatcher(int answer) : Answer(answer)
{
    Timer.setInterval(10);
    QObject::connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
    Timer.start();
}

void DialogWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    ++Seen;
    Text = box->text();
    Title = box->windowTitle();
    Icon = box->icon();
    Buttons = box->standardButtons();
    DefaultButton = box->standardButton(box->defaultButton());
    EscapeButton = box->standardButton(box->escapeButton());
    // Emptied before the call, so it runs for one box only, even if it lets the timer fire again.
    if (BeforeAnswer)
        std::exchange(BeforeAnswer, nullptr)();
    if (Answer == 0)
        box->close();
    else
        QTest::keyClick(box, static_cast<Qt::Key>(Answer));
}
