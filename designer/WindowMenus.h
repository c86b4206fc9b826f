#pragma once
// The Disc Designer's menu bar: File (the file commands, recent files), Edit
// (undo and redo, from any control) and Help.
#include <QList>

class DesignDocument;
class FileCommands;
class QAction;
class QMainWindow;

// Returns the actions that need a design (to save, export or print), for the
// window to disable while there is none.
QList<QAction*> AddMenus(QMainWindow* window, FileCommands* files, DesignDocument* document);
