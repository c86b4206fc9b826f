#pragma once
// Qt converts and smooth-scales a picture of more than 2 x 65536 pixels in
// worker threads of its own pool, and waits for them; where no thread can be
// started (a process short of address space) it waits for ever. These do the
// same work in the calling thread: a conversion a strip at a time, a scaling
// by halves (each 2 x 2 pixels averaged) and a last step of area averages.
#include <QImage>
#include <QSize>

// A null picture when there is no memory for it.
QImage ConvertedHere(const QImage& image, QImage::Format format);
// `image` smoothly scaled to `size`, premultiplied ARGB; a null picture when there is no memory for it.
QImage ScaledHere(const QImage& image, QSize size);
