#pragma once
// Controls found as a person finds them, by what they are called (the label
// beside a field, a button's or box's own words, its accessible name), so a
// test keeps working when the window's rows move between sections or tabs.
#include <QString>

class QWidget;

// What a screen reader says a control is: its accessible name, or the label
// it is the buddy of, or its own text; without '&' and a trailing colon.
QString ControlName(QWidget* control);

// The one control under `root` called `name`, or null (a test fails when
// there are two: the name would not tell them apart).
QWidget* ControlNamed(QWidget* root, const QString& name);
