#pragma once
// The checks before a design is saved, exported or printed, each failure shown
// to the user under `title`; true when the work can go on.
#include "disc/design/DiscDesign.h"

#include <QString>

class QWidget;

QString FileName(const QString& path); // the name without its folder, as messages give it

void ShowFileError(QWidget* parent, const QString& title, const QString& message);
// Whether the disc (or drum) can be made, its settings code fitting round it.
bool CanBeMade(QWidget* parent, const QString& title, const DiscDesign& design);
// Whether `path` can be written, asked before the work of making it.
bool CanBeWritten(QWidget* parent, const QString& title, const QString& path);
