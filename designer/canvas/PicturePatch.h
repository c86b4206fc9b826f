#pragma once
// What one stroke changed in one picture: the rectangle it touched, before and
// after. An undo step keeps only this, not the whole picture.
#include <QImage>
#include <QPoint>

struct PicturePatch {
    int picture = -1;
    QPoint at;      // the rectangle's top left in the picture
    QImage before;  // the pixels there before the stroke
    QImage after;   // and after it
};

// `pixels` written into `picture` at `at`, replacing what was there (transparency too).
void PlacePixels(QImage& picture, QPoint at, const QImage& pixels);
