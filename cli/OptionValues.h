#pragma once
// How option values are read and what is said when they are wrong: whole
// numbers, decimals, lengths with units and names from a list, each in one place.
#include <QString>
#include <QStringList>
#include <optional>

// "12" within [low, high]; no sign, no spaces.
std::optional<int> WholeNumber(const QString& text, int low, int high);
QString WholeNumberError(const QString& name, const QString& value, int low, int high);

// A plain decimal ("30", "29.97", "-1.5", ".5") within [low, high]; no
// exponent, no spaces.
std::optional<double> DecimalInRange(const QString& text, double low, double high);

// "3", "3mm", "0.3cm", ".1in", units in any case -> millimetres. With
// `unitRequired` a bare number is not a length.
std::optional<double> LengthInMm(const QString& text, bool unitRequired = false);

// The index of `text` among `names`, case aside.
std::optional<int> ChoiceIndex(const QString& text, const QStringList& names);
// "--paper x: give a4, letter or a3"
QString ChoiceError(const QString& name, const QString& value, const QStringList& names);
