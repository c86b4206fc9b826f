#pragma once
// A spin box for a decimal number that takes either mark, '.' or ',', as the
// decimal point: these boxes never hold thousands, so neither mark can mean a
// thousands separator, and "2.5" typed in German (or "2,5" in English) is 2.5,
// not 25 as Qt's own box reads it. The box shows the locale's mark.
#include <QDoubleSpinBox>

class DecimalBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit DecimalBox(QWidget* parent = nullptr);
    QValidator::State validate(QString& input, int& position) const override;
    double valueFromText(const QString& text) const override;

private:
    QString WithLocalePoint(QString text) const;
};
