/*
 * Records the window's first layout when constructed, then restores, saves or resets it. Dock and
 * splitter states are opaque byte arrays from Qt, matched to the splitters by their order in the
 * list, so the order must stay the same from one run to the next.
 */
#include "designer/WindowLayout.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <algorithm>

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString StateKey = QStringLiteral("window/state");
const QString SplitsKey = QStringLiteral("window/splits");

} // namespace

WindowLayout::WindowLayout(QMainWindow* window, QList<QSplitter*> splitters)
    : Window(window), Splitters(std::move(splitters)), FirstState(window->saveState())
{
    for (QSplitter* splitter : Splitters)
        FirstSplits << splitter->saveState();
}

void WindowLayout::Restore()
{
    // With nothing stored, the geometry is an empty array, restoreGeometry returns false and the
    // screen decides the size.
    const QSettings settings;
    if (!Window->restoreGeometry(settings.value(GeometryKey).toByteArray()))
        FitScreen(Window);
    Window->restoreState(settings.value(StateKey).toByteArray());
    const QList<QVariant> splits = settings.value(SplitsKey).toList();
    // The shorter list sets the count, so settings kept with fewer or more splitters do no harm.
    for (int i = 0; i < std::min<int>(splits.size(), Splitters.size()); ++i)
        Splitters[i]->restoreState(splits[i].toByteArray());
}

void WindowLayout::Save() const
{
    QSettings settings;
    settings.setValue(GeometryKey, Window->saveGeometry());
    settings.setValue(StateKey, Window->saveState());
    QList<QVariant> splits;
    for (const QSplitter* splitter : Splitters)
        splits << splitter->saveState();
    settings.setValue(SplitsKey, splits);
}

void WindowLayout::Reset()
{
    // Leaves a maximized or full screen state first, so the size set below takes effect.
    Window->showNormal();
    Window->restoreState(FirstState);
    for (int i = 0; i < Splitters.size(); ++i)
        Splitters[i]->restoreState(FirstSplits[i]);
    FitScreen(Window);
}

void WindowLayout::FitScreen(QMainWindow* window)
{
    const QScreen* screen = window->screen();
    if (!screen) {
        window->resize(1600, 900);
        return;
    }
    // The window manager's frame is not known before the window is shown: room
    // is kept for a title bar and borders, so the status bar stays on the screen.
    const QRect available = screen->availableGeometry();
    const QSize frame(16, 48);
    // A 1920 x 1080 area gives 1632 x 918. On 1366 x 768, 85% is raised to 1600 x 900, then cut to
    // 1350 x 720, which with the frame fills the screen. The minimum size hint comes last and
    // wins.
    const QSize size = (available.size() * 0.85)
                           .expandedTo(QSize(1600, 900))
                           .boundedTo(available.size() - frame)
                           .expandedTo(window->minimumSizeHint());
    window->resize(size);
    window->move(available.topLeft() + QPoint(std::max(0, (available.width() - size.width() - frame.width()) / 2),
                                              std::max(0, (available.height() - size.height() - frame.height()) / 2)));
}
