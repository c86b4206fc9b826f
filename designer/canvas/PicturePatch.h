#pragma once
// What one stroke changed in one picture: the rectangle it touched, before and
// after. An undo step keeps only this, not the whole picture.
#include <QByteArray>
#include <QImage>
#include <QPoint>

struct PicturePatch {
    int picture = -1;
    QPoint at;      // the rectangle's top left in the picture
    QImage before;  // the pixels there before the stroke
    QImage after;   // and after it
};

// Pixels kept small while they wait in the undo history: a stroke's rectangle
// is mostly untouched or transparent, and zlib's fastest level shrinks it
// tens of times in a few milliseconds.
struct PackedPixels {
    QSize size;
    QByteArray bytes; // premultiplied ARGB, rows without padding, compressed
};
PackedPixels Pack(const QImage& pixels);
QImage Unpack(const PackedPixels& packed);

// `pixels` written into `picture` at `at`, replacing what was there (transparency too).
void PlacePixels(QImage& picture, QPoint at, const QImage& pixels);
