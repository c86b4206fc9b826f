// The module behind ReadVideoFacts, DecodeVideoFrames and ProbedAsVideo:
// FFmpeg's libraries tell a container, read the clip and decode it streaming
// (FrameTaker), and libswscale brings each kept frame down to the size asked
// for (VideoPictures); nothing but the last decoded frame is held.
#include "disc/frames/videoframes/FrameTaker.h"
#include "disc/frames/videoframes/VideoStream.h"

#include <QCoreApplication>
#include <cstring>
#include <new>
#include <vector>

namespace {

// libavformat's demuxers of still pictures: a file they know is a picture, not a video.
bool StillPictureFormat(const char* name)
{
    const QByteArray format(name);
    return format.endsWith("_pipe") || format.startsWith("image2") || format == "gif" || format == "tty";
}

} // namespace

extern "C" Q_DECL_EXPORT void tessaline_read_video_facts(const QString& path, VideoFacts& facts)
{
    try {
        const VideoStream video(path);
        facts = video.Facts();
        facts.problem = video.Problem();
    } catch (const std::bad_alloc&) {
        facts.problem = QCoreApplication::translate("VideoFramesModule", "there is not enough memory to read the "
                                                                         "video.");
    }
}

// The visitor's own exceptions pass through; everything of FFmpeg's is freed on the way.
extern "C" Q_DECL_EXPORT void tessaline_decode_video_frames(const QString& path, const VideoFacts* facts,
                                                            const QList<double>& seconds, int maxSide,
                                                            const QRect& crop, const VideoFrameVisitor& visit,
                                                            VideoDecoding& result)
{
    VideoStream video(path, facts);
    if (!video.Problem().isEmpty()) {
        result.problem = video.Problem();
        return;
    }
    FrameTaker(video, seconds, maxSide, crop, visit, result).Run();
}

// FFmpeg's own probe of a file's start, by its content alone (no name), as
// sure of it as avformat_open_input must be before it stops probing.
extern "C" Q_DECL_EXPORT bool tessaline_probe_video(const QByteArray& bytes)
{
    av_log_set_level(AV_LOG_QUIET);
    std::vector<unsigned char> padded(size_t(bytes.size()) + AVPROBE_PADDING_SIZE, 0);
    std::memcpy(padded.data(), bytes.constData(), size_t(bytes.size()));
    AVProbeData probe = {};
    probe.filename = "";
    probe.buf = padded.data();
    probe.buf_size = int(bytes.size());
    int score = AVPROBE_SCORE_RETRY;
    const AVInputFormat* format = av_probe_input_format2(&probe, 1, &score);
    return format && !StillPictureFormat(format->name);
}

extern "C" Q_DECL_EXPORT void tessaline_decode_video_bytes(const QByteArray& bytes, int count, int maxSide,
                                                           VideoFacts& facts, const VideoFrameVisitor& visit,
                                                           VideoDecoding& result)
{
    MemoryInput input(bytes);
    VideoStream video(input);
    facts = video.Facts();
    facts.problem = video.Problem();
    if (!video.Problem().isEmpty()) {
        result.problem = video.Problem();
        return;
    }
    QList<double> seconds;
    for (int i = 0; i < count; ++i)
        seconds << (i + 0.5) * facts.seconds / count;
    FrameTaker(video, seconds, maxSide, QRect(), visit, result).Run();
}
