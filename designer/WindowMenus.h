#pragma once
// The Disc Designer's menu bar: File (the file commands, recent files), Edit
// (undo and redo, from any control), View (the panes, the disc's zoom, the
// view playing, the layout) and Help; and the toolbar of the main actions.
#include <QList>

class DesignDocument;
class FileCommands;
class QAction;
class QMainWindow;
class QMenu;

struct MenuActions {
    QList<QAction*> needDesign; // to save, export or print: disabled while there is no design
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* print = nullptr;
    QAction* exportDisc = nullptr;
    QMenu* view = nullptr; // filled by the window, which knows its panes
};

MenuActions AddMenus(QMainWindow* window, FileCommands* files, DesignDocument* document);
// The toolbar: Open, Save, Print, Export and `play` (the view's play and pause).
void AddToolBar(QMainWindow* window, const MenuActions& actions, QAction* play);
