#pragma once
// Files dragged onto a window: it takes any drag that carries addresses, and
// hands the local files of a drop to `open` once the drop is over, so that the
// dragging program is not kept waiting.
#include <QStringList>
#include <functional>

class QWidget;

void TakeDroppedFiles(QWidget* window, std::function<void(const QStringList&)> open);
