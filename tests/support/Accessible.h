#pragma once
// What a screen reader says a control is: its accessible name, else the text of
// the label that names it (Qt gives a field its buddy label's words).
#include <QString>

class QWidget;

QString SaidName(QWidget* control);
