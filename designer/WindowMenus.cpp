/*
 * Builds the menu bar and the toolbar and ties their entries to the file commands and the undo
 * stack. AddMenus comes first: it makes the actions and returns pointers to those the window needs
 * later, and AddToolBar puts the same actions on the bar. The View menu is returned empty for the
 * window to fill.
 */
#include "designer/WindowMenus.h"
#include "designer/ManualFile.h"
#include "designer/DesignDocument.h"
#include "designer/FileCommands.h"
#include "designer/UndoKeys.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QToolBar>

namespace {

// The submenu's entries are made from the list of recent files each time it is about to show, so
// nothing has to update it when a file is opened or saved.
QMenu* AddRecentMenu(QMenu* file, FileCommands* files)
{
    QMenu* recent = file->addMenu(QCoreApplication::translate("MainWindow", "Open &Recent"));
    QObject::connect(recent, &QMenu::aboutToShow, files, [recent, files] {
        recent->clear();
        // Each entry shows the file name alone, so files of one name in two folders look alike in
        // the menu; the full path goes into the tooltip and, copied, into the handler.
        for (const QString& path : files->RecentFiles())
            recent->addAction(QFileInfo(path).fileName(), files, [files, path] { files->OpenPaths({path}); })
                ->setToolTip(path);
        recent->setEnabled(!recent->isEmpty());
    });
    return recent;
}

// The desktop's icon theme is asked first; where it lacks the name, as is usual on Windows, the
// style's standard picture is used.
QIcon Icon(const char* theme, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(theme), QApplication::style()->standardIcon(fallback));
}

// Fills `actions` as it goes: the entries the toolbar shares get a pointer of their own, and those
// that need a design go into the list too.
void AddFileMenu(QMainWindow* window, FileCommands* files, MenuActions& actions)
{
    QMenu* file = window->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&File"));
    // Standard keys follow the platform's habits; commands that have none spell out their own
    // sequence.
    file->addAction(QCoreApplication::translate("MainWindow", "&New"), QKeySequence::New, files,
                    &FileCommands::NewDesign);
    actions.open = file->addAction(QCoreApplication::translate("MainWindow", "&Open…"), QKeySequence::Open, files,
                                   &FileCommands::Open);
    actions.open->setIcon(Icon("document-open", QStyle::SP_DialogOpenButton));
    file->addAction(QCoreApplication::translate("MainWindow", "Open &Folder…"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+O")), files, &FileCommands::OpenFolder);
    // Ctrl+Shift+C: C is the scan's letter in the menu.
    file->addAction(QCoreApplication::translate("MainWindow", "Open S&can…"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+C")), files, &FileCommands::OpenScan);
    file->addAction(QCoreApplication::translate("MainWindow", "New &Blank Disc"), files, &FileCommands::NewBlankDisc);
    file->addAction(QCoreApplication::translate("MainWindow", "New &Drawing"),
                    QKeySequence(QStringLiteral("Ctrl+Shift+N")), files, &FileCommands::NewDrawing);
    AddRecentMenu(file, files);
    file->addSeparator();
    // New, Open, the recent files and Quit stay out of this list, as they must work with no design
    // open. A new entry that saves, exports or prints has to be added to it, or it stays enabled
    // without a design.
    QList<QAction*>& needDesign = actions.needDesign;
    // The inner assignment keeps the pointer for the toolbar, and the same action goes into the
    // list.
    needDesign << (actions.save = file->addAction(QCoreApplication::translate("MainWindow", "&Save"),
                                                  QKeySequence::Save, files, &FileCommands::Save));
    actions.save->setIcon(Icon("document-save", QStyle::SP_DialogSaveButton));
    // Set by hand: QKeySequence::SaveAs is empty under some desktops.
    needDesign << file->addAction(QCoreApplication::translate("MainWindow", "Save &As…"),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+S")), files, &FileCommands::SaveAs);
    file->addSeparator();
    needDesign << (actions.exportDisc =
                       file->addAction(QCoreApplication::translate("MainWindow", "&Export Disc…"),
                                       QKeySequence(QStringLiteral("Ctrl+Shift+E")), files, &FileCommands::Export));
    actions.exportDisc->setIcon(Icon("document-export", QStyle::SP_ArrowRight));
    needDesign << file->addAction(QCoreApplication::translate("MainWindow", "Export &View as GIF…"), files,
                                  &FileCommands::ExportView);
    needDesign << file->addAction(QCoreApplication::translate("MainWindow", "Export Pic&tures as GIF…"), files,
                                  &FileCommands::ExportPictures);
    needDesign << file->addAction(QCoreApplication::translate("MainWindow", "Export Ca&mera Film as GIF…"), files,
                                  &FileCommands::ExportCameraFilm);
    file->addSeparator();
    // One command serves both entries: false here prints, true below opens the preview. The lambda
    // is needed to pass the flag.
    needDesign << (actions.print = file->addAction(QCoreApplication::translate("MainWindow", "&Print…"),
                                                   QKeySequence::Print, files, [files] { files->Print(false); }));
    actions.print->setIcon(Icon("document-print", QStyle::SP_FileIcon));
    needDesign << file->addAction(QCoreApplication::translate("MainWindow", "Print Previe&w…"), files,
                                  [files] { files->Print(true); });
    file->addSeparator();
    // Quit closes the window instead of ending the application directly, so it goes through the
    // same close event as the title bar's button.
    file->addAction(QCoreApplication::translate("MainWindow", "&Quit"), QKeySequence::Quit, window, &QWidget::close);
}

void AddEditMenu(QMainWindow* window, DesignDocument* document)
{
    QMenu* edit = window->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Edit"));
    // Actions made by the undo stack enable and disable themselves and add the step's text to the
    // given word, so no code here has to track the history.
    QAction* undo = document->UndoStack()->createUndoAction(window, QCoreApplication::translate("MainWindow", "&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document->UndoStack()->createRedoAction(window, QCoreApplication::translate("MainWindow", "&Redo"));
    // Each key once: QKeySequence::Redo already holds Ctrl+Shift+Z on X11, and
    // a key bound twice is an ambiguous shortcut that runs nothing.
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addAction(undo);
    edit->addAction(redo);
    // Without this, a focused line edit or spin box would claim the keys for its own text.
    new UndoKeys(window, {undo, redo});
}

// Both entries take the window as their context and parent for what they open, so their handlers
// end with it.
void AddHelpMenu(QMainWindow* window)
{
    QMenu* help = window->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "&Help"));
    QAction* manual =
        help->addAction(QCoreApplication::translate("MainWindow", "&Manual"), window, [window] { OpenManual(window); });
    manual->setObjectName(QStringLiteral("manual"));
    manual->setShortcut(QKeySequence::HelpContents);
    // The version is put in after translation, so %1 has to stay in each translated text.
    help->addAction(QCoreApplication::translate("MainWindow", "&About"), window, [window] {
        QMessageBox::about(window, QCoreApplication::translate("MainWindow", "About Tessaline Disc Designer"),
                           QCoreApplication::translate(
                               "MainWindow",
                               "<b>Tessaline Disc Designer</b> %1<br>Turns an animation into a phenakistiscope "
                               "disc, shows it through the slits and prints it at its exact size.")
                               .arg(QApplication::applicationVersion()));
    });
}

} // namespace

// The order of the calls is the order on the menu bar: File, Edit, View, Help. The actions belong
// to Qt objects under the window, so the returned struct can be copied freely but must not be used
// after the window is gone.
MenuActions AddMenus(QMainWindow* window, FileCommands* files, DesignDocument* document)
{
    MenuActions actions;
    AddFileMenu(window, files, actions);
    AddEditMenu(window, document);
    // No Alt letter: every letter is a setting's or another menu's; the arrow keys lead to it from them.
    actions.view = window->menuBar()->addMenu(QCoreApplication::translate("MainWindow", "View"));
    actions.view->setObjectName(QStringLiteral("viewMenu"));
    AddHelpMenu(window);
    return actions;
}

// Needs the struct AddMenus returned: open, save, print and exportDisc are used without a null
// check.
void AddToolBar(QMainWindow* window, const MenuActions& actions, QAction* play)
{
    QToolBar* bar = window->addToolBar(QCoreApplication::translate("MainWindow", "Toolbar"));
    // QMainWindow saves and restores a toolbar's state by its object name; renaming it loses the
    // place and visibility kept in earlier settings.
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setMovable(false);
    // The toolbar's words, without the menus' letters and dots.
    actions.open->setIconText(QCoreApplication::translate("MainWindow", "Open"));
    actions.save->setIconText(QCoreApplication::translate("MainWindow", "Save"));
    actions.print->setIconText(QCoreApplication::translate("MainWindow", "Print"));
    actions.exportDisc->setIconText(QCoreApplication::translate("MainWindow", "Export"));
    // These are the menu's own actions, not copies: disabling one greys its menu entry and its
    // button together.
    bar->addAction(actions.open);
    bar->addAction(actions.save);
    bar->addSeparator();
    bar->addAction(actions.print);
    bar->addAction(actions.exportDisc);
    bar->addSeparator();
    bar->addAction(play);
}
