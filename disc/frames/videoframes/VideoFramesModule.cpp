// The module behind ReadVideoFacts and DecodeVideoFrames: FFmpeg's libraries
// read the clip, decode it streaming, and libswscale brings each kept frame
// down to the size asked for; nothing but the last decoded frame is held.
#include "disc/design/Limits.h"
#include "disc/frames/videoframes/VideoStream.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace {

// A wanted frame further than this beyond the last one decoded is reached by
// seeking to the key frame before it, not by decoding all that lies between.
constexpr double SeekGapSeconds = 2.0;

struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFree {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// Decoded frames to upright pictures of at most `maxSide` a side, cut to
// `crop` (upright pixels; empty: the whole) first.
class Pictures {
public:
    Pictures(int maxSide, int rotation, const QRect& crop)
        : MaxSide(std::max(1, maxSide)), Rotation(rotation), Crop(crop), Cropped(av_frame_alloc())
    {
        if (!Cropped)
            throw std::bad_alloc();
    }

    QImage Of(const AVFrame* whole)
    {
        const AVFrame* frame = Crop.isEmpty() ? whole : CropOf(whole);
        if (!frame)
            return QImage();
        const int width = frame->width, height = frame->height;
        if (width <= 0 || height <= 0 || qint64(width) * height > MaxDecodedPixels)
            return QImage();
        const double scale = std::min(1.0, double(MaxSide) / std::max(width, height));
        const int toWidth = std::max(1, int(std::lround(width * scale)));
        const int toHeight = std::max(1, int(std::lround(height * scale)));
        Scaler.reset(sws_getCachedContext(Scaler.release(), width, height, AVPixelFormat(frame->format), toWidth,
                                          toHeight, AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr));
        QImage picture = PaddedPicture(toWidth, toHeight);
        if (!Scaler || picture.isNull())
            return QImage();
        uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
        const int strides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
        sws_scale(Scaler.get(), frame->data, frame->linesize, 0, height, planes, strides);
        return Rotation ? picture.transformed(QTransform().rotate(Rotation)) : picture;
    }

private:
    // swscale's vector code writes whole blocks of pixels, past a row's end
    // when its width is not a multiple of them: each row has room to spare,
    // and the picture a row more.
    static QImage PaddedPicture(int width, int height)
    {
        const qsizetype stride = (qsizetype(width) * 4 + 127) / 64 * 64;
        auto* bytes = static_cast<uchar*>(std::malloc(size_t(stride) * size_t(height + 1)));
        if (!bytes)
            return QImage();
        return QImage(bytes, width, height, stride, QImage::Format_RGB32, [](void* b) { std::free(b); }, bytes);
    }

    // The frame's planes moved to where the crop starts, its size the crop's:
    // no pixel is copied. The upright crop is turned back to the stored frame's way.
    const AVFrame* CropOf(const AVFrame* whole)
    {
        const QTransform upright = QImage::trueMatrix(QTransform().rotate(Rotation), whole->width, whole->height);
        const QRectF stored = upright.inverted().mapRect(QRectF(Crop));
        const QRect part = QRect(int(std::lround(stored.left())), int(std::lround(stored.top())),
                                 int(std::lround(stored.width())), int(std::lround(stored.height())))
                               .intersected(QRect(0, 0, whole->width, whole->height));
        av_frame_unref(Cropped.get());
        if (part.isEmpty() || av_frame_ref(Cropped.get(), whole) < 0)
            return nullptr;
        Cropped->crop_left += size_t(part.left());
        Cropped->crop_top += size_t(part.top());
        Cropped->crop_right += size_t(whole->width - part.right() - 1);
        Cropped->crop_bottom += size_t(whole->height - part.bottom() - 1);
        return av_frame_apply_cropping(Cropped.get(), AV_FRAME_CROP_UNALIGNED) < 0 ? nullptr : Cropped.get();
    }

    int MaxSide, Rotation;
    QRect Crop;
    std::unique_ptr<SwsContext, ScalerFree> Scaler;
    Frame Cropped;
};

class FrameTaker {
public:
    FrameTaker(VideoStream& video, const QList<double>& seconds, int maxSide, const QRect& crop,
               const VideoFrameVisitor& visit, VideoDecoding& result)
        : Video(video), Seconds(seconds), Visit(visit), Result(result),
          Converted(maxSide, video.Facts().rotation, crop), TimeBase(av_q2d(video.Stream()->time_base))
    {
    }

    void Run()
    {
        const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
        Current.reset(av_frame_alloc());
        Previous.reset(av_frame_alloc());
        if (!packet || !Current || !Previous)
            throw std::bad_alloc();
        SeekIfFar();
        while (Wanted() && Result.problem.isEmpty()) {
            const int status = av_read_frame(Video.Container(), packet.get());
            if (status < 0)
                break; // the end, or a cut: what was decoded stands for the rest
            if (packet->stream_index == Video.StreamIndex()) {
                NoteEndOf(packet.get());
                SkipUnneededFrames(packet.get());
                avcodec_send_packet(Video.Decoder(), packet.get()); // a damaged packet is passed over
            }
            av_packet_unref(packet.get());
            ReceiveFrames();
        }
        if (Wanted() && Result.problem.isEmpty()) {
            avcodec_send_packet(Video.Decoder(), nullptr);
            ReceiveFrames();
        }
        if (Wanted() && Result.problem.isEmpty() && std::isfinite(ReadEnd) &&
            Seconds.last() > ReadEnd + FrameSeconds())
            Result.problem = QStringLiteral("the video's frames stop at %1 s, though it claims to last %2 s (it may "
                                            "have been cut short): trim it to end by %1 s.")
                                 .arg(ReadEnd, 0, 'f', 2).arg(Video.Facts().seconds, 0, 'f', 2);
        if (Wanted() && Result.problem.isEmpty() && HavePrevious)
            while (Wanted() && Give(Previous.get())) // the last frame is shown to the clip's end
                ;
        if (Wanted() && Result.problem.isEmpty() && !Result.stopped)
            Result.problem = QStringLiteral("the video has no frames that can be decoded.");
    }

private:
    bool Wanted() const { return Next < Seconds.size() && !Result.stopped; }
    double FrameSeconds() const { return 1 / std::max(Video.Facts().framesPerSecond, 1e-3); }

    // How far the frames read reach: a clip cut short claims a length its frames do not fill.
    void NoteEndOf(const AVPacket* packet)
    {
        if (packet->pts != AV_NOPTS_VALUE)
            ReadEnd = std::max(ReadEnd, packet->pts * TimeBase - Video.StartSeconds() +
                                            (packet->duration > 0 ? packet->duration * TimeBase : FrameSeconds()));
    }

    void ReceiveFrames()
    {
        while (Wanted() && Result.problem.isEmpty() && avcodec_receive_frame(Video.Decoder(), Current.get()) >= 0) {
            const int64_t stamp = Current->best_effort_timestamp;
            const double shown = stamp != AV_NOPTS_VALUE ? stamp * TimeBase - Video.StartSeconds()
                                                         : LastShown + 1 / Video.Facts().framesPerSecond;
            ReadEnd = std::max(ReadEnd, shown + FrameSeconds());
            const qsizetype before = Next;
            // A wanted time before this frame shows the frame before it (or this one, first after a seek).
            while (Wanted() && Seconds[Next] < shown && Give(HavePrevious ? Previous.get() : Current.get()))
                ;
            av_frame_unref(Previous.get());
            av_frame_move_ref(Previous.get(), Current.get());
            HavePrevious = true;
            LastShown = shown;
            if (Next != before)
                SeekIfFar();
        }
    }

    // Frames no other frame is decoded from are not decoded at all while they
    // are shown well before the next wanted time: in a phone's or x264's
    // clip more than half the frames are such B-frames. A packet that says
    // how long it is shown is passed over when it ends two frames before the
    // wanted time; one that does not, when it starts a second before it.
    void SkipUnneededFrames(const AVPacket* packet)
    {
        const double frame = FrameSeconds();
        const double shownFor = packet->duration > 0 ? packet->duration * TimeBase : std::max(1.0, frame);
        const double margin = packet->duration > 0 ? 2 * frame : 0;
        const bool farBefore = Wanted() && packet->pts != AV_NOPTS_VALUE &&
                               packet->pts * TimeBase - Video.StartSeconds() + shownFor < Seconds[Next] - margin;
        Video.Decoder()->skip_frame = farBefore ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    }

    bool Give(const AVFrame* frame)
    {
        const QImage picture = Converted.Of(frame);
        if (picture.isNull()) {
            Result.problem = QStringLiteral("a frame of %1 x %2 pixels cannot be converted.")
                                 .arg(frame->width).arg(frame->height);
            return false;
        }
        if (!Visit(int(Next), picture)) {
            Result.stopped = true;
            return false;
        }
        ++Next;
        return true;
    }

    void SeekIfFar()
    {
        if (!Wanted() || Seconds[Next] - std::max(LastShown, 0.0) < SeekGapSeconds)
            return;
        const double target = Seconds[Next] + Video.StartSeconds();
        const auto stamp = int64_t(std::floor(target / TimeBase));
        // A key frame at or before where decoding stands is reached sooner by decoding on.
        AVStream* stream = Video.Stream();
        const int entry = av_index_search_timestamp(stream, stamp, AVSEEK_FLAG_BACKWARD);
        if (const AVIndexEntry* key = entry >= 0 ? avformat_index_get_entry(stream, entry) : nullptr;
            key && key->timestamp * TimeBase - Video.StartSeconds() <= LastShown)
            return;
        if (av_seek_frame(Video.Container(), Video.StreamIndex(), stamp, AVSEEK_FLAG_BACKWARD) < 0)
            return; // not seekable: decoding on reaches it all the same
        avcodec_flush_buffers(Video.Decoder());
        av_frame_unref(Previous.get());
        HavePrevious = false;
        LastShown = Seconds[Next]; // no second seek for the same stretch
    }

    VideoStream& Video;
    const QList<double>& Seconds;
    const VideoFrameVisitor& Visit;
    VideoDecoding& Result;
    Pictures Converted;
    const double TimeBase;
    Frame Current, Previous;
    bool HavePrevious = false;
    double LastShown = -std::numeric_limits<double>::infinity();
    double ReadEnd = -std::numeric_limits<double>::infinity();
    qsizetype Next = 0;
};

} // namespace

extern "C" Q_DECL_EXPORT void tessaline_read_video_facts(const QString& path, VideoFacts& facts)
{
    try {
        const VideoStream video(path);
        facts = video.Facts();
        facts.problem = video.Problem();
    } catch (const std::bad_alloc&) {
        facts.problem = QStringLiteral("there is not enough memory to read the video.");
    }
}

// The visitor's own exceptions pass through; everything of FFmpeg's is freed on the way.
extern "C" Q_DECL_EXPORT void tessaline_decode_video_frames(const QString& path, const QList<double>& seconds,
                                                            int maxSide, const QRect& crop,
                                                            const VideoFrameVisitor& visit, VideoDecoding& result)
{
    VideoStream video(path);
    if (!video.Problem().isEmpty()) {
        result.problem = video.Problem();
        return;
    }
    FrameTaker(video, seconds, maxSide, crop, visit, result).Run();
}
