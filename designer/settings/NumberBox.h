#pragma once
// A spin box for a measure that shows the value as it is: as many decimals as
// it has (up to the box's precision), none when it is whole, so 180.34 reads
// "180.34" and 12 reads "12". Its range is wide on purpose: whatever number is
// typed reaches the program, which refuses it with a reason rather than the
// box changing it without a word.
#include "designer/numbers/DecimalBox.h"

class NumberBox : public DecimalBox {
    Q_OBJECT
public:
    NumberBox(double lowest, double highest, int decimals, QWidget* parent = nullptr);
    QString textFromValue(double value) const override;
};
