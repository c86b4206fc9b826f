/*
 * Cuts pictures down to compressed bytes and restores them, and writes a rectangle of pixels back
 * into a picture.
 */
#include "designer/canvas/PicturePatch.h"

#include <QPainter>
#include <cstring>
#include <new>

void PlacePixels(QImage& picture, QPoint at, const QImage& pixels)
{
    QPainter painter(&picture);
    // The default mode would blend, leaving old ink visible wherever the new pixels are
    // transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
}

PackedPixels Pack(const QImage& pixels)
{
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray rows;
    rows.reserve(qsizetype(argb.width()) * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(argb.width()) * 4);
    return {argb.size(), qCompress(rows, 1)};
}

QImage Unpack(const PackedPixels& packed)
{
    const QByteArray rows = qUncompress(packed.bytes);
    QImage pixels(packed.size, QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(packed.size.width()) * 4;
    // The size check keeps memcpy below from reading past the unpacked rows. An empty size also
    // ends here, since it makes a null image.
    if (pixels.isNull() || rows.size() != rowBytes * packed.size.height())
        throw std::bad_alloc(); // only memory runs out between packing and unpacking
    for (int y = 0; y < pixels.height(); ++y)
        memcpy(pixels.scanLine(y), rows.constData() + y * rowBytes, size_t(rowBytes));
    return pixels;
}
