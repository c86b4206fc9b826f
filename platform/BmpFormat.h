#pragma once
// Windows BMP files: uncompressed, 24 bits per pixel, bottom-up rows.
#include <QByteArray>
#include <QImage>

class QIODevice;

// Writes `image` as a complete BMP file whose header carries `dpi`, a few rows
// at a time. Returns false when the device refuses a write or the picture is
// too large for the format.
bool WriteBmp(const QImage& image, int dpi, QIODevice& device);

// The same file in memory.
QByteArray EncodeBmp(const QImage& image, int dpi = 96);
