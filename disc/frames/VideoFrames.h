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
#include <QTransform>
#include <functional>

struct VideoFacts {
    QString problem;            // a reason in a few words, empty when the clip can be read
    double framesPerSecond = 0; // the clip's average rate
    double seconds = 0;         // how long it plays
    int frameCount = 0;         // an estimate: frames in the header, or the duration at the rate
    QSize size;                 // as shown: its pixels' own width, mirrored, turned upright
    QSize stored;               // as coded
    double pixelAspect = 1;     // a stored pixel's width over its height (non-square in DV, DVD, HDV)
    bool mirrored = false;      // the stored frames are mirrored (left for right) before they are turned
    int rotation = 0;           // clockwise degrees that then stand them upright: 0, 90, 180, 270
    int stream = -1;            // the video stream read: the default one, else the first
    double startSeconds = 0;    // where its first frame is shown, on the stream's clock
};

// How a stored frame of `facts` is shown: its pixels widened, mirrored, turned.
QTransform ShownTransform(const VideoFacts& facts);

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

// Whether FFmpeg's own probe knows `bytes` (a file's start, at most
// VideoProbeBytes of them) as a container of video or an animation, not a
// still picture: asked once no picture decoder knows a file.
inline constexpr qsizetype VideoProbeBytes = 1 << 20;
bool ProbedAsVideo(const QByteArray& bytes);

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
// The same for a clip whose `facts` were read already: they are not probed again.
VideoDecoding DecodeVideoFrames(const QString& path, const VideoFacts& facts, const QList<double>& seconds,
                                int maxSide, const QRect& crop, const VideoFrameVisitor& visit);

// The fuzzer's way in: the facts of a clip held in memory (read through an I/O
// context of its own), then `count` frames spread evenly over its length.
VideoDecoding DecodeVideoBytes(const QByteArray& bytes, int count, int maxSide, VideoFacts& facts,
                               const VideoFrameVisitor& visit);

// What the module exports, resolved by name at run time.
using ReadVideoFactsFunction = void (*)(const QString& path, VideoFacts& facts);
// `facts` may be null: then they are read first.
using DecodeVideoFramesFunction = void (*)(const QString& path, const VideoFacts* facts,
                                           const QList<double>& seconds, int maxSide, const QRect& crop,
                                           const VideoFrameVisitor& visit, VideoDecoding& result);
using ProbeVideoFunction = bool (*)(const QByteArray& bytes);
using DecodeVideoBytesFunction = void (*)(const QByteArray& bytes, int count, int maxSide, VideoFacts& facts,
                                          const VideoFrameVisitor& visit, VideoDecoding& result);
inline constexpr char ReadVideoFactsSymbol[] = "tessaline_read_video_facts";
inline constexpr char DecodeVideoFramesSymbol[] = "tessaline_decode_video_frames";
inline constexpr char ProbeVideoSymbol[] = "tessaline_probe_video";
inline constexpr char DecodeVideoBytesSymbol[] = "tessaline_decode_video_bytes";
