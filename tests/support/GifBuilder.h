#pragma once
// GIF files made to order for the decoder's tests: each frame's place, colour
// table, disposal, transparency, delay and interlacing set by hand.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>
#include <functional>

struct GifFramePlan {
    QRect area;                             // on the logical screen
    std::function<int(int x, int y)> pixel; // palette index at (x, y) inside the area
    int disposal = 1;                       // 0 unspecified, 1 keep, 2 background, 3 previous
    int transparent = -1;                   // the transparent index, -1 for none
    int delayCs = 10;
    bool interlaced = false;
    QList<QRgb> localPalette;               // empty: the global one
};

// A whole GIF89a file, with its trailer.
QByteArray BuildGif(QSize screen, const QList<QRgb>& globalPalette, const QList<GifFramePlan>& frames);
