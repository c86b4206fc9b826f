/*
 * Turns the text of option values into numbers, millimetres or list positions, and words the
 * refusals. The readers give nullopt for text of the wrong form or out of range, with no clamping.
 * The error builders do not check anything themselves, so a caller passes them the same bounds or
 * names it gave the reader.
 */
#include "cli/OptionValues.h"

#include <QCoreApplication>
#include <QRegularExpression>

std::optional<int> WholeNumber(const QString& text, int low, int high)
{
    // Nine digits at most keep the largest match, 999999999, within an int, so toInt cannot
    // overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

QString WholeNumberError(const QString& name, const QString& value, int low, int high)
{
    return QCoreApplication::translate("OptionValues", "%1 %2: give a whole number from %3 to %4")
        .arg(name, value, QString::number(low), QString::number(high));
}

std::optional<double> DecimalInRange(const QString& text, double low, double high)
{
    static const QRegularExpression pattern(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const double value = text.toDouble();
    if (!(value >= low && value <= high))
        return std::nullopt;
    return value;
}

std::optional<double> LengthInMm(const QString& text, bool unitRequired)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(mm|cm|in)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (unitRequired && match.captured(2).isEmpty()))
        return std::nullopt;
    // ".5in" gives 0.5 and "in", so 12.7 mm. The pattern has no sign, but zero passes: a caller
    // that needs a positive length checks that itself.
    const double number = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    return unit == u"in" ? number * 25.4 : unit == u"cm" ? number * 10 : number;
}

std::optional<int> ChoiceIndex(const QString& text, const QStringList& names)
{
    // Only `text` is lowered, so an entry of `names` with a capital in it would never be found.
    const qsizetype index = names.indexOf(text.toLower());
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

QString ChoiceError(const QString& name, const QString& value, const QStringList& names)
{
    // A list of one has no "or". An empty list also ends here, before names.last(), which needs an
    // entry.
    if (names.size() < 2)
        return QCoreApplication::translate("OptionValues", "%1 %2: give %3").arg(name, value, names.join(QString()));
    // The names are the option's own words, kept as they are; only the sentence round them is translated.
    return QCoreApplication::translate("OptionValues", "%1 %2: give %3 or %4", "%3 is a list such as \"a4, letter\"")
        .arg(name, value, names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}
