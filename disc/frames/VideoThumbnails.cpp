/*
 * Turns each frame the video decoder hands over into tightly packed grey bytes, collected in the
 * order they arrive. The first frame fixes the size and later ones are scaled to it, so thumbnails
 * of one pass can be compared byte by byte.
 */
#include "disc/frames/VideoThumbnails.h"

GreyThumbnail GreyThumbnailOf(const QImage& frame, QSize& size)
{
    if (size.isEmpty())
        size = frame.size();
    QImage grey = frame.size() == size ? frame : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    grey = grey.convertToFormat(QImage::Format_Grayscale8);
    GreyThumbnail bytes;
    bytes.reserve(qsizetype(size.width()) * size.height());
    // QImage pads its rows to a multiple of four bytes, so they are copied one by one without the
    // padding: a row 46 wide takes 48 bytes there and 46 here.
    for (int y = 0; y < grey.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    return bytes;
}

ThumbnailPass DecodeGreyThumbnails(const QString& path, const QList<double>& seconds, int side,
                                   const ThumbnailProgress& progress)
{
    ThumbnailPass pass;
    pass.thumbnails.reserve(size_t(seconds.size()));
    const int count = int(seconds.size());
    const VideoDecoding decoding = DecodeVideoFrames(path, seconds, side, [&](int, const QImage& frame) {
        pass.thumbnails.push_back(GreyThumbnailOf(frame, pass.size));
        return !progress || progress(int(pass.thumbnails.size()), count);
    });
    pass.problem = decoding.problem;
    pass.stopped = decoding.stopped;
    return pass;
}
