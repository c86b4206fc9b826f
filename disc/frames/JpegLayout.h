#pragma once
// What a JPEG file holds, learnt by walking its markers in order, without
// decoding: its size, whether libjpeg must keep every coefficient of the whole
// picture (progressive files, or files whose first scan lacks a component), and
// whether the picture is whole. Anything after the end-of-image marker (a
// phone's motion photo carries a movie there) is not part of the picture.
#include <QByteArray>
#include <QSize>
#include <QtGlobal>

struct JpegLayout {
    bool isJpeg = false;        // starts with the start-of-image marker
    QSize size;                 // from the frame header; invalid when there is none
    int components = 0;
    bool progressive = false;
    bool wholeImageBuffer = false; // libjpeg holds all coefficients at full size
    qint64 coefficientBytes = 0;   // what that buffer takes (0 when it is not needed)
    bool cutShort = false;      // the data ends before the end-of-image marker
    qint64 end = 0;             // the offset just past the end-of-image marker
};

JpegLayout WalkJpeg(const QByteArray& data);
