#include "designer/numbers/DecimalBox.h"

DecimalBox::DecimalBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString DecimalBox::WithLocalePoint(QString text) const
{
    const QString point = locale().decimalPoint();
    if (point.size() != 1)
        return text;
    // Only the number: a prefix or suffix ("U./min") keeps its own marks.
    const qsizetype start = text.startsWith(prefix()) ? prefix().size() : 0;
    const qsizetype end = text.endsWith(suffix()) ? text.size() - suffix().size() : text.size();
    for (qsizetype i = start; i < end; ++i)
        if (text[i] == u'.' || text[i] == u',')
            text[i] = point.front();
    return text;
}

QValidator::State DecimalBox::validate(QString& input, int& position) const
{
    // The same length, so the cursor stays where it was.
    input = WithLocalePoint(input);
    return QDoubleSpinBox::validate(input, position);
}

double DecimalBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(WithLocalePoint(text));
}
