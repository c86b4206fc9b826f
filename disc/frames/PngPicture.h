#pragma once
// PNG pictures read through libpng's simplified interface, which keeps its
// complaints for the caller: read through Qt, libpng prints its own errors
// ("libpng error: IDAT: ...") to the standard error, naming no file.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

bool IsPng(const QByteArray& data);
// Whether the PNG is animated (an APNG: an acTL chunk before its pixels).
// Debian's libpng reads only its first frame, so the whole is read as a video.
bool IsAnimatedPng(const QByteArray& data);

struct PngPicture {
    QSize size;      // from the header
    QImage image;    // Format_ARGB32 when decoded, with the resolution the file records
    QString problem; // libpng's reason, when the header or the pixels cannot be read
};

PngPicture ReadPngHeader(const QByteArray& data);
PngPicture ReadPng(const QByteArray& data);
