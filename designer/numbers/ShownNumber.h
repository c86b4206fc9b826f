#pragma once
// A number for the designer's texts, in the desktop's locale: "2,5" in German,
// "2.5" in English, never a thousands separator (as the number boxes show them).
// Only for what is shown; what goes into files is written as in C.
#include <QString>

QString ShownNumber(double value, char format, int precision);
