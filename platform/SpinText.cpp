/*
 * Holds the rules for the spin edit's text as plain functions without any widget, with ValueOf and
 * Bounded combined in AfterLeaving.
 */
#include "platform/SpinText.h"

#include <QLocale>

namespace SpinText {

QChar DecimalSeparator()
{
    return QLocale().decimalPoint().at(0);
}

bool IsValidChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == DecimalSeparator() ||
           (c.unicode() < 0x20 && c != u'\r' && c != u'\n');
}

int ValueOf(const String& text, int minValue)
{
    int value = minValue;
    return TryStrToInt(text, value) ? value : minValue;
}

int Bounded(int value, int minValue, int maxValue)
{
    if (maxValue == minValue)
        return value;
    return value < minValue ? minValue : (value > maxValue ? maxValue : value);
}

String AfterLeaving(const String& text, int minValue, int maxValue)
{
    const int value = ValueOf(text, minValue);
    const int bounded = Bounded(value, minValue, maxValue);
    // With bounds 0 and 100, "150" becomes "100" but "+7" stays as typed; empty text reads as 0
    // and so stays empty.
    return bounded == value ? text : IntToStr(bounded);
}

} // namespace SpinText
