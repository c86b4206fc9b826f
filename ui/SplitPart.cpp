#include "ui/Unit1.h"

namespace {

// Substring from 1-based `start`, `length` characters, cut at the end of the text.
String Copy(const String& text, qsizetype start, qsizetype length)
{
    if (length <= 0 || start > text.size())
        return String();
    if (start < 1) {
        length += start - 1;
        start = 1;
        if (length <= 0)
            return String();
    }
    return text.mid(start - 1, length);
}

} // namespace

void SplitPart(const String& Text, const String& Separator, const String& Which, String& Part)
{
    const qsizetype p = Text.indexOf(Separator) + 1; // 0 when absent
    const qsizetype l = Text.size();
    const qsizetype s = Separator.size();
    if (Which == u"-")
        Part = Copy(Text, 1, p - 1);
    else if (Which == u"+")
        Part = Copy(Text, p + s, l - p - s + 1);
}
