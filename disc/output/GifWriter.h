#pragma once
// Animated GIF files (giflib): frames with their own delays, looping forever,
// all in one palette made from the frames' own colours, so colours do not
// flicker from frame to frame.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <functional>

// Delays are in hundredths of a second, as GIF keeps them. Pixels less than
// half opaque become the transparent colour. Throws Exception on failure.
QByteArray EncodeGif(const QList<QImage>& frames, const QList<int>& delaysCs);

// The same for `count` frames of `size` that `frame(i)` makes when asked, each
// asked twice (once for the palette, once to write it), so that only one
// frame is held at a time, however long the animation.
QByteArray EncodeGif(int count, QSize size, const std::function<QImage(int)>& frame, const QList<int>& delaysCs);

// The shortest delay viewers honour: browsers slow a GIF with shorter delays
// down to a tenth of a second, so true-time films step over frames instead.
inline constexpr double ShortestDelayCs = 2;

// Hundredths of a second for `count` frames `seconds` apart, rounded so that
// the sum stays true to the real time (0.0667 s gives 7, 6, 7, 7, 6, ...).
QList<int> GifDelays(int count, double seconds);
