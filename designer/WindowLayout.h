#pragma once
// The window's size, place and panes: the first size from the screen's room,
// what the person made of them kept at closing (QSettings) and given back at
// the next start, and the first layout again on asking (View > Reset Layout).
#include <QByteArray>
#include <QList>

class QMainWindow;
class QSplitter;

class WindowLayout {
public:
    // `splitters`: the main area's, whose sizes are kept with the docks'. Takes
    // the window's layout as it is now as its first one.
    WindowLayout(QMainWindow* window, QList<QSplitter*> splitters);

    void Restore(); // what was kept at the last closing, if anything
    void Save() const;
    void Reset();   // the first size and layout

    // Most of a large screen, all of a laptop's.
    static void FitScreen(QMainWindow* window);

private:
    QMainWindow* Window;
    QList<QSplitter*> Splitters;
    QByteArray FirstState;
    QList<QByteArray> FirstSplits;
};
