/*
 * Formats numbers with a copy of the default locale, so that locale's own options stay unchanged.
 */
#include "designer/numbers/ShownNumber.h"

#include <QLocale>

QString ShownNumber(double value, char format, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, format, precision);
}
