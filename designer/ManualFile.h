#pragma once
// The manual (docs/manual.md): the copy installed beside the program
// (share/doc/tessaline/manual.md under its prefix), else the source tree's
// when the program runs from its build; opened with the desktop's own viewer.
#include <QString>

class QWidget;

// The manual's path, or empty when neither copy is there.
QString ManualPath();
// Opens it, or says where it was looked for; false when it could not be opened.
bool OpenManual(QWidget* parent);
