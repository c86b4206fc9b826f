#pragma once
// A setting's Alt letter works from anywhere in the window, even while the
// settings' tab that holds it is not the one chosen: the letter brings that tab
// forward and then does what it does there (a label's field takes the focus,
// a button is pressed). Qt itself acts only on letters it can see; a letter
// it found no control for comes to the focused control as a key, and is
// taken here first.
#include <QObject>

class QTabWidget;
class QWidget;

class TabLetters : public QObject {
public:
    // Watches the keys that come to `window`'s controls for the letters of `tabs`' pages.
    TabLetters(QWidget* window, QTabWidget* tabs);

    // The control on a page not shown whose letter is `letter` (an Alt letter's
    // key, Qt::Key_A to Qt::Key_Z), or null; it is shown once its page is.
    QWidget* Target(int letter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window;
    QTabWidget* Tabs;
};
