/*
 * Two hand-kept mappings between the disc formats and their lower-case names; a format added to
 * one must be added to the other, or its extension will not read back.
 */
#include "cli/DiscFormats.h"

std::optional<DiscFormat> DiscFormatNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"pdf")
        return DiscFormat::Pdf;
    if (n == u"svg")
        return DiscFormat::Svg;
    if (n == u"png")
        return DiscFormat::Png;
    if (n == u"tessaline")
        return DiscFormat::Design;
    return std::nullopt;
}

QString DiscFormatExtension(DiscFormat format)
{
    switch (format) {
    case DiscFormat::Svg:
        return QStringLiteral("svg");
    case DiscFormat::Png:
        return QStringLiteral("png");
    case DiscFormat::Design:
        return QStringLiteral("tessaline");
    case DiscFormat::Pdf:
        // Falls out to the last return, which also answers for a value outside the enum.
        break;
    }
    return QStringLiteral("pdf");
}
