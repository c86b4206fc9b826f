// The frame control's text: which characters it takes, what a text reads as,
// and the correction when the control is left. What a text reads as is checked
// against a reading of its own here: a sign, then ASCII digits, within int.
#include "fuzz/ArtifactsOutside.h"
#include "platform/SpinText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

std::optional<int> DecimalInteger(const QString& text)
{
    std::string digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
        if (c != u'+')
            digits += char(c.unicode());
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits == "-" || error != std::errc() || end != digits.data() + digits.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<int> integer = DecimalInteger(text);
    // A decimal integer reads as itself; anything else as the minimum asked for.
    Check(SpinText::ValueOf(text, 9) == integer.value_or(9));
    Check(SpinText::ValueOf(text, -5) == integer.value_or(-5));
    if (integer)
        Check(SpinText::ValueOf(IntToStr(*integer), 0) == *integer);

    // What the user can type: at most two accepted characters, which read as -9 .. 99.
    QString typed;
    for (QChar c : text) {
        if (typed.size() < 2 && SpinText::IsValidChar(c) && c.unicode() >= 0x20)
            typed += c;
        if (c.isLetter() || c == u' ')
            Check(!SpinText::IsValidChar(c)); // letters and spaces are never taken
    }
    const int typedValue = SpinText::ValueOf(typed, 9);
    Check(typedValue >= -9 && typedValue <= 99);

    for (const QString& before : {text, typed}) {
        const QString after = SpinText::AfterLeaving(before, 9, 36);
        const int left = SpinText::ValueOf(after, 9);
        Check(left >= 9 && left <= 36);                                   // left within the bounds
        Check(SpinText::AfterLeaving(after, 9, 36) == after);             // and leaving again changes nothing
        const std::optional<int> was = DecimalInteger(before);
        Check(!(was && *was >= 9 && *was <= 36) || after == before);      // a value in range is kept as typed
        Check(!(was && *was > 36) || after == QStringLiteral("36"));      // one above is the nearer bound
        Check(!(was && *was < 9) || after == QStringLiteral("9"));        // one below too
        Check(was || after == before);                                    // no number: the minimum, in range, so kept
    }
    return 0;
}
