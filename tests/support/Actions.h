#pragma once
// A window's action found by its text as the menus show it, mnemonics aside
// ("Save As…" finds "Save &As…"); a test failure, and null, when there is none.
#include <QString>

class QAction;
class QWidget;

QAction* ActionNamed(const QWidget& window, const QString& text);
