#include "platform/BmpFormat.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

void Put16(char*& at, std::uint16_t v)
{
    *at++ = static_cast<char>(v & 0xFF);
    *at++ = static_cast<char>(v >> 8);
}

void Put32(char*& at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        *at++ = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray EncodeBmp(const QImage& source, int dpi)
{
    const QImage image = source.format() == QImage::Format_RGB32 ||
                                 source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t w = static_cast<std::uint32_t>(image.width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.height());
    const std::uint32_t rowSize = (w * 3 + 3) & ~3u; // rows are padded to four bytes
    const std::uint64_t pixelBytes = std::uint64_t{rowSize} * h;
    const std::uint64_t fileSize = FileHeaderSize + InfoHeaderSize + pixelBytes;
    if (fileSize > 0x7FFFFFFF)
        return {};
    const auto pixelsPerMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));

    QByteArray file(static_cast<qsizetype>(fileSize), '\0');
    char* at = file.data();
    *at++ = 'B';
    *at++ = 'M';
    Put32(at, static_cast<std::uint32_t>(fileSize));
    Put32(at, 0);
    Put32(at, FileHeaderSize + InfoHeaderSize);
    Put32(at, InfoHeaderSize);
    Put32(at, w);
    Put32(at, h); // positive height: the last row of the picture comes first
    Put16(at, 1);
    Put16(at, 24);
    Put32(at, 0); // BI_RGB, no compression
    Put32(at, static_cast<std::uint32_t>(pixelBytes));
    Put32(at, pixelsPerMetre);
    Put32(at, pixelsPerMetre);
    Put32(at, 0);
    Put32(at, 0);

    for (std::uint32_t y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(h - 1 - y)));
        char* row = at + std::uint64_t{y} * rowSize;
        for (std::uint32_t x = 0; x < w; ++x) {
            const QRgb p = line[x];
            *row++ = static_cast<char>(qBlue(p));
            *row++ = static_cast<char>(qGreen(p));
            *row++ = static_cast<char>(qRed(p));
        }
    }
    return file;
}
