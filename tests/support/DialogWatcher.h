#pragma once
// Answers the next modal message box the code under test opens, and remembers
// what it showed. Modal boxes run their own loop, so the answer comes from a timer.
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class DialogWatcher : public QObject {
public:
    // `answer` is the key pressed in the box (Enter, Escape) or, when 0, the close box.
    explicit DialogWatcher(int answer = Qt::Key_Return);

    int Seen = 0;
    QString Text;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton DefaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton EscapeButton = QMessageBox::NoButton;
    // Runs while the box is up, just before it is answered.
    std::function<void()> BeforeAnswer;

private:
    void Poll();
    int Answer;
    QTimer Timer;
};
