#pragma once
// A clip opened with FFmpeg's libraries: its container, its video stream and
// a decoder for it, checked against the decoding budget before any frame is
// decoded, and closed when this object ends.
#include "disc/frames/VideoFrames.h"
#include "disc/frames/videoframes/MemoryInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QString>

class VideoStream {
public:
    // Opens the clip and learns its facts, or takes `known` ones (read before
    // from the same file) as they are. Check Problem() before anything else.
    explicit VideoStream(const QString& path, const VideoFacts* known = nullptr);
    // A clip in memory, read through `input`, which must outlive this object.
    explicit VideoStream(MemoryInput& input);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    const QString& Problem() const { return Trouble; }
    const VideoFacts& Facts() const { return Known; }
    AVFormatContext* Container() const { return Format; }
    AVCodecContext* Decoder() const { return Codec; }
    AVStream* Stream() const { return Format->streams[Index]; }
    int StreamIndex() const { return Index; }
    // Where the clip's first frame is shown, in seconds of the stream's clock.
    double StartSeconds() const { return Start; }

private:
    bool Open(const QString& path, int wanted);
    bool OpenMemory(MemoryInput& input, int wanted);
    bool Prepare(int wanted);
    bool ChooseStream(int wanted);
    bool OpenDecoder(const AVCodec* decoder);
    bool CheckSize(int width, int height);
    void LearnFacts();
    double CountedSeconds();

    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    int Index = -1;
    double Start = 0;
    bool ReadThrough = false; // the file was read to its end to learn its length
    VideoFacts Known;
    QString Trouble;
};

// An FFmpeg error code in words.
QString FfmpegError(int code);
