#include "disc/frames/videoframes/VideoPictures.h"
#include "disc/design/Limits.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// swscale's vector code writes whole blocks of pixels, past a row's end when
// its width is not a multiple of them: each row has room to spare, and the
// picture a row more. Opaque BGRA is already premultiplied, so the picture is
// labelled so and never converted again.
QImage PaddedPicture(int width, int height)
{
    const qsizetype stride = (qsizetype(width) * 4 + 127) / 64 * 64;
    auto* bytes = static_cast<uchar*>(std::malloc(size_t(stride) * size_t(height + 1)));
    if (!bytes)
        return QImage();
    return QImage(bytes, width, height, stride, QImage::Format_ARGB32_Premultiplied, [](void* b) { std::free(b); },
                  bytes);
}

} // namespace

VideoPictures::VideoPictures(int maxSide, const VideoFacts& facts, const QRect& crop)
    : MaxSide(std::max(1, maxSide)), PixelAspect(facts.pixelAspect > 0 ? facts.pixelAspect : 1),
      Turn(QTransform::fromScale(facts.mirrored ? -1 : 1, 1) * QTransform().rotate(facts.rotation)), Crop(crop),
      Cropped(av_frame_alloc())
{
    if (!Cropped)
        throw std::bad_alloc();
}

VideoPictures::~VideoPictures()
{
    sws_freeContext(Scaler);
    av_frame_free(&Cropped);
}

QImage VideoPictures::Of(const AVFrame* whole)
{
    const AVFrame* frame = Crop.isEmpty() ? whole : CropOf(whole);
    if (!frame)
        return QImage();
    const int width = frame->width, height = frame->height;
    if (width <= 0 || height <= 0 || qint64(width) * height > MaxDecodedPixels)
        return QImage();
    const double shownWidth = width * PixelAspect;
    const double scale = std::min(1.0, MaxSide / std::max(shownWidth, double(height)));
    const int toWidth = std::max(1, int(std::lround(shownWidth * scale)));
    const int toHeight = std::max(1, int(std::lround(height * scale)));
    Scaler = sws_getCachedContext(Scaler, width, height, AVPixelFormat(frame->format), toWidth, toHeight,
                                  AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    QImage picture = PaddedPicture(toWidth, toHeight);
    if (!Scaler || picture.isNull())
        return QImage();
    uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(Scaler, frame->data, frame->linesize, 0, height, planes, strides);
    return Turn.isIdentity() ? picture : picture.transformed(Turn);
}

// The frame's planes moved to where the crop starts, its size the crop's: no
// pixel is copied. The crop, in shown pixels, is taken back through the turn
// and the pixels' width to the stored frame's.
const AVFrame* VideoPictures::CropOf(const AVFrame* whole)
{
    const QTransform shown = QImage::trueMatrix(QTransform::fromScale(PixelAspect, 1) * Turn, whole->width,
                                                whole->height);
    const QRectF stored = shown.inverted().mapRect(QRectF(Crop));
    const QRect part = QRect(int(std::lround(stored.left())), int(std::lround(stored.top())),
                             int(std::lround(stored.width())), int(std::lround(stored.height())))
                           .intersected(QRect(0, 0, whole->width, whole->height));
    av_frame_unref(Cropped);
    if (part.isEmpty() || av_frame_ref(Cropped, whole) < 0)
        return nullptr;
    Cropped->crop_left += size_t(part.left());
    Cropped->crop_top += size_t(part.top());
    Cropped->crop_right += size_t(whole->width - part.right() - 1);
    Cropped->crop_bottom += size_t(whole->height - part.bottom() - 1);
    return av_frame_apply_cropping(Cropped, AV_FRAME_CROP_UNALIGNED) < 0 ? nullptr : Cropped;
}
