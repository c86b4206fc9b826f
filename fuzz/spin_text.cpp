// The frame control's text: which characters it takes, what a text reads as,
// and the correction when the control is left.
#include "fuzz/ArtifactsOutside.h"
#include "platform/SpinText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int value = SpinText::ValueOf(text, 9);

    // What the user can type: at most two accepted characters.
    QString typed;
    for (QChar c : text)
        if (typed.size() < 2 && SpinText::IsValidChar(c) && c.unicode() >= 0x20)
            typed += c;
    const int typedValue = SpinText::ValueOf(typed, 9);
    if (typedValue < -9 || typedValue > 99)
        std::abort(); // two typed characters read as a value outside -9 .. 99

    for (const QString& before : {text, typed}) {
        const QString after = SpinText::AfterLeaving(before, 9, 36);
        const int left = SpinText::ValueOf(after, 9);
        if (left < 9 || left > 36)
            std::abort(); // left the control with a value out of range
        if (SpinText::Bounded(SpinText::ValueOf(before, 9), 9, 36) == SpinText::ValueOf(before, 9) && after != before)
            std::abort(); // a value in range was rewritten
    }
    if (value != 9 && IntToStr(value).toInt() != value)
        std::abort();
    return 0;
}
