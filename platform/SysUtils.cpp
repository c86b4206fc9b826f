/*
 * Reads decimal integers strictly, without spaces or other bases; StrToInt turns a refusal by
 * TryStrToInt into an exception.
 */
#include "platform/SysUtils.h"

#include <limits>

bool TryStrToInt(const String& text, int& value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == u'+' || text[0] == u'-') {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // One more than the largest int is let through for -2147483648. Testing after every digit
        // also keeps the 64-bit magnitude from overflowing on long input.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    const long long result = negative ? -magnitude : magnitude;
    // Catches 2147483648 without a minus sign.
    if (result > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(result);
    return true;
}

int StrToInt(const String& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}
