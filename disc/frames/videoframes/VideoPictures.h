#pragma once
// Decoded frames to pictures as the clip is shown: its pixels at their own
// width, mirrored and turned as its display matrix says, cut to a crop (in
// shown pixels) first, and scaled to at most a side. Built by swscale in the
// caller's thread, in the format the rest of the program keeps, so no
// conversion waits on threads that might never start.
#include "disc/frames/VideoFrames.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QImage>
#include <QRect>
#include <QTransform>
#include <memory>

struct SwsContext;

class VideoPictures {
public:
    VideoPictures(int maxSide, const VideoFacts& facts, const QRect& crop);
    ~VideoPictures();
    VideoPictures(const VideoPictures&) = delete;
    VideoPictures& operator=(const VideoPictures&) = delete;

    // A null picture when the frame cannot be converted (no memory, a size out of bounds).
    QImage Of(const AVFrame* whole);

private:
    const AVFrame* CropOf(const AVFrame* whole);

    int MaxSide;
    double PixelAspect;
    QTransform Turn; // mirror and turn only, without the pixels' widening
    QRect Crop;
    SwsContext* Scaler = nullptr;
    AVFrame* Cropped = nullptr;
};
