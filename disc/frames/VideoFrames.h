#pragma once
// Video in: a clip's facts, and frames taken from it at given times. FFmpeg's
// libraries do the reading; they are large, so they live in a module loaded
// only when a video is read, and every other command starts without them.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

struct VideoFacts {
    QString problem;            // a reason in a few words, empty when the clip can be read
    double framesPerSecond = 0; // the clip's average rate
    double seconds = 0;         // how long it plays
    int frameCount = 0;         // an estimate: frames in the header, or the duration at the rate
    QSize size;                 // as shown: upright, after the rotation
    int rotation = 0;           // clockwise degrees that stand the stored frames upright: 0, 90, 180, 270
};

// Called for each wanted time in order with the frame shown then; returning
// false stops the decoding.
using VideoFrameVisitor = std::function<bool(int index, const QImage& frame)>;

struct VideoDecoding {
    QString problem; // empty when every wanted frame was given
    bool stopped = false; // the visitor stopped it
};

// Whether `bytes` (a file's start) look like a video container, or, when their
// content does not say, `name` ends in a video's extension.
bool LooksLikeVideo(const QByteArray& bytes, const QString& name);

VideoFacts ReadVideoFacts(const QString& path);

// A time in a clip as people read it: "0:02.30" (minutes, seconds, hundredths).
QString ClockText(double seconds);

// The frames shown at `seconds` (ascending, from the clip's start), each at
// most `maxSide` pixels a side and upright. Memory follows one frame, not the clip.
VideoDecoding DecodeVideoFrames(const QString& path, const QList<double>& seconds, int maxSide,
                                const VideoFrameVisitor& visit);
// The same, each frame cut to `crop` (in upright pixels, inside the picture)
// before it is scaled, so the part kept keeps its detail; an empty `crop` is the whole.
VideoDecoding DecodeVideoFrames(const QString& path, const QList<double>& seconds, int maxSide, const QRect& crop,
                                const VideoFrameVisitor& visit);

// What the module exports, resolved by name at run time.
using ReadVideoFactsFunction = void (*)(const QString& path, VideoFacts& facts);
using DecodeVideoFramesFunction = void (*)(const QString& path, const QList<double>& seconds, int maxSide,
                                           const QRect& crop, const VideoFrameVisitor& visit,
                                           VideoDecoding& result);
inline constexpr char ReadVideoFactsSymbol[] = "tessaline_read_video_facts";
inline constexpr char DecodeVideoFramesSymbol[] = "tessaline_decode_video_frames";
