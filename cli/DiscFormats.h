#pragma once
// The formats a disc is written in, by name and by extension.
#include <QString>
#include <optional>

enum class DiscFormat { Pdf, Svg, Png, Design };

// "pdf", "svg", "png" or "tessaline", in any case; and back.
std::optional<DiscFormat> DiscFormatNamed(const QString& name);
QString DiscFormatExtension(DiscFormat format);
