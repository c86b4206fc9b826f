#pragma once
// Small grey thumbnails of a clip's frames at chosen times: the one pass
// that the loop search and the crop search both make over a video's stretch
// before any frame is decoded at full size.
#include "disc/frames/VideoFrames.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// One frame reduced to grey levels, row by row; a pass's are all one size.
using GreyThumbnail = QByteArray;

// A frame's grey levels at `size`; an empty `size` becomes the frame's own,
// so a pass's first frame sets the size of the rest.
GreyThumbnail GreyThumbnailOf(const QImage& frame, QSize& size);

// Called as thumbnails are decoded: (done, total); returning false stops the pass.
using ThumbnailProgress = std::function<bool(int done, int total)>;

struct ThumbnailPass {
    std::vector<GreyThumbnail> thumbnails;
    QSize size;      // each thumbnail's
    QString problem; // why the clip could not be read
    bool stopped = false;
};

// The frames shown at `seconds` of the clip at `path`, each at most `side`
// pixels on its longer side, in grey.
ThumbnailPass DecodeGreyThumbnails(const QString& path, const QList<double>& seconds, int side,
                                   const ThumbnailProgress& progress = {});
