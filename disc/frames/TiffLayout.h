#pragma once
// What a TIFF file's first picture is made of, read by libtiff from its
// directory without decoding a pixel: its size and the largest strip or tile,
// which a decoder holds whole while it decodes.
#include <QByteArray>
#include <QSize>
#include <QString>

struct TiffLayout {
    bool isTiff = false;
    QSize size;
    qint64 blockBytes = 0; // one strip or tile, decoded
    QString damage;        // libtiff's first complaint, when the directory cannot be read
};

TiffLayout ReadTiffLayout(const QByteArray& data);
