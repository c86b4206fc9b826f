#include "disc/frames/PngPicture.h"

#include <climits>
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

} // namespace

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
        picture.problem = QStringLiteral("not enough memory");
        return picture;
    }
    if (!png_image_finish_read(&image, nullptr, decoded.bits(), png_int_32(decoded.bytesPerLine()), nullptr)) {
        picture.problem = QString::fromLatin1(image.message);
        png_image_free(&image);
        return picture;
    }
    picture.image = std::move(decoded);
    return picture;
}
