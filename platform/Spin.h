#pragma once
// The spin edit: a text field with up and down arrow buttons at its right end,
// whose value is its text read as a decimal integer.
#include "platform/Controls.h"

#include <functional>

class QLineEdit;
class QToolButton;

class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TWinControl* parent);

    int MinValue = 0;
    int MaxValue = 100;
    int Increment = 1;
    void SetMaxLength(int length);

    // The text read as an integer; text that is not one reads as MinValue.
    int Value() const;
    // Sets the value brought into MinValue .. MaxValue.
    void SetValue(int value);
    String Text() const;
    void SetText(const String& text);

    // Raised once for every change of the text, typed, stepped or corrected.
    TNotifyEvent OnChange;
    void ClearEvents() override { OnChange = nullptr; }

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

private:
    int CheckValue(int value) const;
    void Step(int delta);
    bool FilterKey(int key, const QString& text);
    void FocusLeft();

    QLineEdit* FEdit;
    QToolButton* FUp;
    QToolButton* FDown;
    String LastText;
};

// Refused keys call this; tests and quiet environments may replace it.
extern std::function<void()> MessageBeep;
