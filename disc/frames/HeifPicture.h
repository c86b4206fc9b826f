#pragma once
// HEIC and HEIF photos, as phones save them by default, through Debian's
// libheif. libheif and its HEVC decoder are large, so they live in a module
// loaded only when such a photo is read, and every other command starts without it.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct HeifPicture {
    QSize size;      // as shown: turned as the photo says it was taken
    QImage image;    // ARGB32, upright; null for a header only, or when `problem` says why
    QString problem; // a reason in a few words ending in a full stop
};

// A HEIF file by its first box ("ftyp" naming a HEIF brand), whatever its name.
bool IsHeif(const QByteArray& data);

// The primary picture's size, read from the file's boxes: nothing is decoded.
HeifPicture ReadHeifHeader(const QByteArray& data);

// The primary picture decoded, upright, when the header's size is within
// `maxPixels` (libheif decodes it whole); else `problem` says so.
HeifPicture ReadHeif(const QByteArray& data, long long maxPixels);

// What the module exports, resolved by name at run time; `maxPixels` 0 reads the header only.
using ReadHeifFunction = void (*)(const QByteArray& data, long long maxPixels, HeifPicture& picture);
inline constexpr char ReadHeifSymbol[] = "tessaline_read_heif";
