// SplitPart never runs past its text: the part before is a prefix, the part
// after a suffix, and around the first separator they rebuild the text.
#include "fuzz/ArtifactsOutside.h"
#include "ui/Unit1.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // First byte: separator length (0 to 3); then the separator; then the text.
    const std::size_t separatorLength = std::min<std::size_t>(data[0] % 4, size - 1);
    const QString separator = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(separatorLength));
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 1 + separatorLength),
                                             qsizetype(size - 1 - separatorLength));
    QString before = QStringLiteral("unset"), after = QStringLiteral("unset"), other = QStringLiteral("unset");
    SplitPart(text, separator, QStringLiteral("-"), before);
    SplitPart(text, separator, QStringLiteral("+"), after);
    SplitPart(text, separator, QStringLiteral("*"), other);
    if (other != QStringLiteral("unset"))
        std::abort();
    if (!text.startsWith(before) || !text.endsWith(after) || before.size() > text.size() || after.size() > text.size())
        std::abort();
    const qsizetype at = text.indexOf(separator);
    if (at >= 0 && !separator.isEmpty() && before + separator + after != text)
        std::abort();
    // No separator: nothing before it, and after it the text less the first
    // separator-length-minus-one characters (the whole text for a one-character separator).
    if (at < 0 && (!before.isEmpty() || after != text.mid(separator.size() - 1)))
        std::abort();
    return 0;
}
