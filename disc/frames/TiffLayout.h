#pragma once
// What one picture of a TIFF file is made of, read by libtiff from its
// directory without decoding a pixel: its size and the largest strip or tile,
// which a decoder holds whole while it decodes; and how many pictures (pages) it holds.
#include <QByteArray>
#include <QSize>
#include <QString>

struct TiffLayout {
    bool isTiff = false;
    QSize size;
    qint64 blockBytes = 0; // one strip or tile, decoded
    QString damage;        // libtiff's first complaint, when the directory cannot be read
    int pictureCount = 0;  // directories in the file, when its first could be read
};

// Of picture `picture` (from 0), a page of a scanner's multi-page file.
TiffLayout ReadTiffLayout(const QByteArray& data, int picture = 0);
