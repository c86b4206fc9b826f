#pragma once
// What the spin edit's text means: which characters it takes, the value it
// reads as, and the bounds that value is brought into.
#include "platform/SysUtils.h"

namespace SpinText {

// The locale's decimal separator, which the control accepts like a digit.
QChar DecimalSeparator();

// Digits, "+", "-", the decimal separator and control keys other than Enter.
bool IsValidChar(QChar c);

// The text read as a decimal integer, or `minValue` when it is not one.
int ValueOf(const String& text, int minValue);

// `value` brought into minValue .. maxValue; equal bounds mean no bounds.
int Bounded(int value, int minValue, int maxValue);

// The text after the control loses the focus: unchanged when its value is
// within bounds, otherwise the nearer bound.
String AfterLeaving(const String& text, int minValue, int maxValue);

} // namespace SpinText
