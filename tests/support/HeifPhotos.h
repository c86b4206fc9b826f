#pragma once
// HEIC photos as phones save them, made by libheif's own encoder (x265), with
// an EXIF block saying how the photo is to be turned, as a JPEG's does.
#include <QByteArray>
#include <QImage>

// `orientation` 1 to 8 as EXIF numbers them; 0 writes no EXIF block. With
// `boxes`, the turn is also written as HEIF's own boxes (irot, imir), as an
// iPhone writes both.
QByteArray HeicOf(const QImage& picture, int quality = 80, int orientation = 0, bool boxes = false);

// The same file claiming a coded size of `width` x `height` in its 'ispe' box.
QByteArray WithHeifSize(QByteArray heic, quint32 width, quint32 height);
