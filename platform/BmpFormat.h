#pragma once
// Windows BMP files: uncompressed, 24 bits per pixel, bottom-up rows.
#include <QByteArray>
#include <QImage>

// Encodes `image` as a complete BMP file whose header carries `dpi`.
QByteArray EncodeBmp(const QImage& image, int dpi = 96);
