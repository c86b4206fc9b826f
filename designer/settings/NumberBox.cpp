/*
 * Builds its text at the box's full precision, then cuts the zeros that carry nothing.
 */
#include "designer/settings/NumberBox.h"

NumberBox::NumberBox(double lowest, double highest, int decimals, QWidget* parent) : DecimalBox(parent)
{
    setDecimals(decimals);
    setRange(lowest, highest);
    setKeyboardTracking(false); // a typed value applies when complete
}

QString NumberBox::textFromValue(double value) const
{
    QLocale numbers = locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = numbers.toString(value, 'f', decimals());
    const QString point = numbers.decimalPoint();
    // Only zeros after a point may go: with three decimals 12.500 becomes 12.5 and 12.000 becomes
    // 12, while 120 with no decimals stays 120.
    if (text.contains(point)) {
        while (text.endsWith(numbers.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}
