/*
 * Turns a QImage into a 24-bit BMP: a 54-byte header, then the rows from bottom to top in blue,
 * green, red order. The writer converts pixel formats it cannot read directly, checks the size,
 * and sends the rows to the device in chunks through one reused buffer. The in-memory variant runs
 * the same writer on a byte array.
 */
#include "platform/BmpFormat.h"

#include <QBuffer>
#include <cmath>
#include <cstdint>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// Writes the low byte first, as BMP requires, and moves the caller's pointer on, so the order of
// the calls is the order of the header fields.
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

QByteArray Header(std::uint32_t w, std::uint32_t h, std::uint32_t pixelBytes, int dpi)
{
    // BMP stores pixels per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    const auto pixelsPerMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    QByteArray header(FileHeaderSize + InfoHeaderSize, '\0');
    char* at = header.data();
    *at++ = 'B';
    *at++ = 'M';
    Put32(at, FileHeaderSize + InfoHeaderSize + pixelBytes);
    Put32(at, 0);
    Put32(at, FileHeaderSize + InfoHeaderSize);
    Put32(at, InfoHeaderSize);
    Put32(at, w);
    Put32(at, h); // positive height: the last row of the picture comes first
    Put16(at, 1);
    Put16(at, 24);
    Put32(at, 0); // BI_RGB, no compression
    Put32(at, pixelBytes);
    Put32(at, pixelsPerMetre);
    Put32(at, pixelsPerMetre);
    Put32(at, 0);
    Put32(at, 0);
    return header;
}

} // namespace

bool WriteBmp(const QImage& source, int dpi, QIODevice& device)
{
    // No copy of a 32-bit picture: Qt copies an image whole while a painter is on it.
    QImage converted;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        converted = source.convertToFormat(QImage::Format_RGB32);
    const QImage& image = converted.isNull() ? source : converted;
    const auto w = static_cast<std::uint32_t>(image.width());
    const auto h = static_cast<std::uint32_t>(image.height());
    // A width of 5 gives 15 bytes, padded to 16; a width of 4 gives 12, which stays.
    const std::uint32_t rowSize = (w * 3 + 3) & ~3u; // rows are padded to four bytes
    const std::uint64_t pixelBytes = std::uint64_t{rowSize} * h;
    if (FileHeaderSize + InfoHeaderSize + pixelBytes > 0x7FFFFFFF)
        return false;
    if (device.write(Header(w, h, static_cast<std::uint32_t>(pixelBytes), dpi)) != FileHeaderSize + InfoHeaderSize)
        return false;

    // About 64 KiB of rows at a time: the file never needs a second copy in memory.
    const std::uint32_t rowsPerChunk = std::max<std::uint32_t>(1, 65536 / std::max<std::uint32_t>(rowSize, 1));
    // At 1000 pixels wide a row takes 3000 bytes, so a chunk holds 21 rows. The zero fill matters:
    // the loops below write only pixels, so the padding bytes stay zero.
    QByteArray chunk(static_cast<qsizetype>(std::uint64_t{rowSize} * rowsPerChunk), '\0');
    for (std::uint32_t first = 0; first < h; first += rowsPerChunk) {
        const std::uint32_t rows = std::min(rowsPerChunk, h - first);
        for (std::uint32_t r = 0; r < rows; ++r) {
            // With h = 10 the first row written is 9 and the last is 0.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(h - 1 - (first + r))));
            char* out = chunk.data() + std::uint64_t{r} * rowSize;
            for (std::uint32_t x = 0; x < w; ++x) {
                *out++ = static_cast<char>(qBlue(line[x]));
                *out++ = static_cast<char>(qGreen(line[x]));
                *out++ = static_cast<char>(qRed(line[x]));
            }
        }
        const qint64 bytes = qint64{rowSize} * rows;
        if (device.write(chunk.constData(), bytes) != bytes)
            return false;
    }
    return true;
}

// Returns an empty array when the writer fails; a null image still yields the 54 header bytes.
QByteArray EncodeBmp(const QImage& image, int dpi)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return WriteBmp(image, dpi, buffer) ? bytes : QByteArray();
}
