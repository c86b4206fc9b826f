#pragma once
// What a decoder needs beyond the picture it gives back, judged from the file's
// header before anything is decoded: libjpeg holds a progressive JPEG's every
// coefficient at full size however small it is asked to decode it, libtiff
// holds a whole strip or tile, a PDF page's pictures are decoded whole, and a JPEG cut short is filled with grey
// without a word. The picture's own size is for the caller to bound.
#include <QByteArray>
#include <QString>

// Why the file cannot be decoded within the bounds of disc/Limits.h, in a few
// words ending in a full stop; empty when it can (or when it is of another format).
// `page` is the picture of a multi-page TIFF that is to be decoded.
QString DecoderProblem(const QByteArray& data, int page = 0);
