#pragma once
// Undo and redo keys reach the window's history from any focused control. A
// line edit or spin box claims Ctrl+Z for its own text (it accepts the
// ShortcutOverride), so a value just typed would keep the window's Undo from
// ever running. Inside `window`, the override for the keys of `actions` is
// turned away, and the key goes to the window's action.
#include <QList>
#include <QObject>

class QAction;
class QWidget;

class UndoKeys : public QObject {
    Q_OBJECT
public:
    UndoKeys(QWidget* window, QList<QAction*> actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Window;
    QList<QAction*> Actions;
};
