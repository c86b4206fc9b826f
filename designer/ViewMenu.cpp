/*
 * Fills an empty View menu from the parts the window hands over. The dock and the toolbar bring
 * their own toggle actions, which follow them when they are closed another way; the view pane is a
 * plain widget and gets a checkable action made here.
 */
#include "designer/ViewMenu.h"
#include "designer/ZoomPane.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QToolBar>

namespace {

} // namespace

void FillViewMenu(QMenu* view, const ViewParts& parts)
{
    QAction* settings = parts.settings->toggleViewAction();
    settings->setText(QCoreApplication::translate("MainWindow", "&Settings"));
    view->addAction(settings);
    QAction* toolbar = parts.toolbar->toggleViewAction();
    toolbar->setText(QCoreApplication::translate("MainWindow", "&Toolbar"));
    view->addAction(toolbar);
    QAction* pane = view->addAction(QCoreApplication::translate("MainWindow", "The &View Beside the Disc"));
    pane->setCheckable(true);
    pane->setChecked(true);
    // Connected after the first setChecked, so filling the menu does not itself show the pane.
    QObject::connect(pane, &QAction::toggled, parts.viewPane, &QWidget::setVisible);
    view->addSeparator();
    ZoomPane* disc = parts.disc;
    view->addAction(QCoreApplication::translate("MainWindow", "Zoom &In"), QKeySequence::ZoomIn, disc,
                    &ZoomPane::ZoomIn);
    view->addAction(QCoreApplication::translate("MainWindow", "Zoom &Out"), QKeySequence::ZoomOut, disc,
                    &ZoomPane::ZoomOut);
    view->addAction(QCoreApplication::translate("MainWindow", "&Fit the Disc"), QKeySequence(QStringLiteral("Ctrl+0")),
                    disc, &ZoomPane::Fit);
    view->addSeparator();
    view->addAction(parts.play);
    view->addSeparator();
    // The parts are captured by value, as the action runs long after the caller's struct may be
    // gone. Checking the pane's action also shows a hidden pane.
    view->addAction(QCoreApplication::translate("MainWindow", "&Reset Layout"), [parts, pane] {
        parts.resetLayout();
        pane->setChecked(true);
    });
}
