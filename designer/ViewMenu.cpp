#include "designer/ViewMenu.h"
#include "designer/ZoomPane.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QToolBar>

namespace {

QString MenuText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

void FillViewMenu(QMenu* view, const ViewParts& parts)
{
    QAction* settings = parts.settings->toggleViewAction();
    settings->setText(MenuText("&Settings"));
    view->addAction(settings);
    QAction* toolbar = parts.toolbar->toggleViewAction();
    toolbar->setText(MenuText("&Toolbar"));
    view->addAction(toolbar);
    QAction* pane = view->addAction(MenuText("The &View Beside the Disc"));
    pane->setCheckable(true);
    pane->setChecked(true);
    QObject::connect(pane, &QAction::toggled, parts.viewPane, &QWidget::setVisible);
    view->addSeparator();
    ZoomPane* disc = parts.disc;
    view->addAction(MenuText("Zoom &In"), QKeySequence::ZoomIn, disc, &ZoomPane::ZoomIn);
    view->addAction(MenuText("Zoom &Out"), QKeySequence::ZoomOut, disc, &ZoomPane::ZoomOut);
    view->addAction(MenuText("&Fit the Disc"), QKeySequence(MenuText("Ctrl+0")), disc, &ZoomPane::Fit);
    view->addSeparator();
    view->addAction(parts.play);
    view->addSeparator();
    view->addAction(MenuText("&Reset Layout"), [parts, pane] {
        parts.resetLayout();
        pane->setChecked(true);
    });
}
