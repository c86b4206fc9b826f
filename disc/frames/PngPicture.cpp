#include "disc/frames/PngPicture.h"

#include <QCoreApplication>
#include <climits>
#include <optional>
#include <png.h>

namespace {

// Begins reading; the image must be freed by the caller when this succeeds.
bool Begin(const QByteArray& data, png_image& image, PngPicture& picture)
{
    image = png_image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size()))) {
        picture.problem = QString::fromLatin1(image.message);
        png_image_free(&image);
        return false;
    }
    picture.size = QSize(int(std::min<png_uint_32>(image.width, INT_MAX)),
                         int(std::min<png_uint_32>(image.height, INT_MAX)));
    return true;
}

quint32 BigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

// The chunk of `type` among those before the pixels, as its offset; -1 when there is none.
qsizetype ChunkBeforePixels(const QByteArray& data, const QByteArray& type)
{
    qsizetype at = 8; // past the signature
    while (at + 8 <= data.size()) {
        const quint32 length = BigEndian32(data.constData() + at);
        const QByteArray found = data.mid(at + 4, 4);
        if (found == "IDAT" || length > quint32(data.size() - at - 8))
            return -1;
        if (found == type)
            return at;
        at += 12 + qsizetype(length);
    }
    return -1;
}

// The pixels per metre a pHYs chunk records (a scanner's resolution), sought
// among the chunks before the pixels; none when it records none or no unit.
std::optional<QSize> PhysicalDensity(const QByteArray& data)
{
    qsizetype at = 8; // past the signature
    while (at + 8 <= data.size()) {
        const quint32 length = BigEndian32(data.constData() + at);
        const QByteArray type = data.mid(at + 4, 4);
        if (type == "IDAT" || length > quint32(data.size() - at - 8))
            break;
        if (type == "pHYs" && length == 9 && data[at + 8 + 8] == 1) {
            const quint32 x = BigEndian32(data.constData() + at + 8), y = BigEndian32(data.constData() + at + 12);
            if (x > 0 && y > 0 && x <= INT_MAX && y <= INT_MAX)
                return QSize(int(x), int(y));
            break;
        }
        at += 12 + qsizetype(length); // length, type, data, CRC
    }
    return std::nullopt;
}

} // namespace

bool IsAnimatedPng(const QByteArray& data)
{
    return IsPng(data) && ChunkBeforePixels(data, "acTL") >= 0;
}

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

PngPicture ReadPngHeader(const QByteArray& data)
{
    PngPicture picture;
    png_image image;
    if (Begin(data, image, picture))
        png_image_free(&image);
    return picture;
}

PngPicture ReadPng(const QByteArray& data)
{
    PngPicture picture;
    png_image image;
    if (!Begin(data, image, picture))
        return picture;
    // QImage's ARGB32 is a 32-bit word 0xAARRGGBB: BGRA in memory on little-endian machines.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage decoded(picture.size, QImage::Format_ARGB32);
    if (decoded.isNull()) {
        png_image_free(&image);
        picture.problem = QCoreApplication::translate("PngPicture", "not enough memory");
        return picture;
    }
    if (!png_image_finish_read(&image, nullptr, decoded.bits(), png_int_32(decoded.bytesPerLine()), nullptr)) {
        picture.problem = QString::fromLatin1(image.message);
        png_image_free(&image);
        return picture;
    }
    if (const auto density = PhysicalDensity(data)) {
        decoded.setDotsPerMeterX(density->width());
        decoded.setDotsPerMeterY(density->height());
    }
    picture.image = std::move(decoded);
    return picture;
}
