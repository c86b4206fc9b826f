#pragma once
// The View menu: which panes show (the settings, the toolbar, the view beside
// the disc), the disc pane's zoom, the view's play and pause, and the first
// layout again.
#include <functional>

class QAction;
class QDockWidget;
class QMenu;
class QToolBar;
class QWidget;
class ZoomPane;

struct ViewParts {
    QDockWidget* settings;
    QToolBar* toolbar;
    QWidget* viewPane; // the view through the slits (or in the drum) beside the disc
    ZoomPane* disc;
    QAction* play;
    std::function<void()> resetLayout;
};

void FillViewMenu(QMenu* view, const ViewParts& parts);
