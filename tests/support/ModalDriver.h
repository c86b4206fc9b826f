#pragma once
// Acts on modal dialogs other than message boxes (file dialogs, progress
// dialogs, print previews) while the code under test runs their loop: every
// 10 ms the active modal widget is offered to `act`, which answers it and
// returns true, or returns false to leave it alone.
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<bool(QWidget*)> act);
    int Seen = 0; // dialogs acted on

private:
    std::function<bool(QWidget*)> Act;
    QTimer Timer;
};

class QFileDialog;
// Answers file dialogs: records where each opened and what it suggested, types
// `typed` (when not empty) and presses Enter; a dialog still open after that
// (the overwrite question was answered No) is cancelled.
class FileDialogDriver : public ModalDriver {
public:
    explicit FileDialogDriver(const QString& typed = QString());
    QString Folder, Suggested;

private:
    QFileDialog* Answered = nullptr;
};
