#include "disc/frames/videoframes/FrameTaker.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <new>

namespace {

// A wanted frame further than this beyond the last packet read is reached by
// seeking to the key frame before it, not by decoding all that lies between.
constexpr double SeekGapSeconds = 2.0;

} // namespace

FrameTaker::FrameTaker(VideoStream& video, const QList<double>& seconds, int maxSide, const QRect& crop,
                       const VideoFrameVisitor& visit, VideoDecoding& result)
    : Video(video), Seconds(seconds), Visit(visit), Result(result), Pictures(maxSide, video.Facts(), crop),
      TimeBase(av_q2d(video.Stream()->time_base)), Packet(av_packet_alloc()), Current(av_frame_alloc()),
      Previous(av_frame_alloc())
{
    if (!Packet || !Current || !Previous) {
        av_packet_free(&Packet), av_frame_free(&Current), av_frame_free(&Previous);
        throw std::bad_alloc();
    }
}

FrameTaker::~FrameTaker()
{
    av_packet_free(&Packet);
    av_frame_free(&Current);
    av_frame_free(&Previous);
}

double FrameTaker::FrameSeconds() const
{
    return 1 / std::max(Video.Facts().framesPerSecond, 1e-3);
}

double FrameTaker::TimeOf(int64_t stamp) const
{
    return stamp * TimeBase - Video.StartSeconds();
}

void FrameTaker::Run()
{
    SeekIfFar();
    while (Wanted() && ReadPacket()) {
        ReceiveFrames();
        SeekIfFar();
    }
    if (Wanted()) { // the file's end: what the decoder holds comes out, with no seek between
        ReadToEnd = true;
        Decode(nullptr);
        ReceiveFrames();
    }
    EndOfFrames();
}

bool FrameTaker::ReadPacket()
{
    for (;;) {
        if (av_read_frame(Video.Container(), Packet) < 0)
            return false; // the end, or a cut: what was decoded stands for the rest
        if (Packet->stream_index != Video.StreamIndex()) {
            av_packet_unref(Packet);
            continue;
        }
        if (Packet->pts != AV_NOPTS_VALUE) {
            const double time = TimeOf(Packet->pts);
            LastRead = std::max(LastRead, time);
            ReadEnd = std::max(ReadEnd, time + (Packet->duration > 0 ? Packet->duration * TimeBase : FrameSeconds()));
        }
        ChooseSkipping(Packet);
        Decode(Packet);
        av_packet_unref(Packet);
        return true;
    }
}

void FrameTaker::Decode(const AVPacket* packet)
{
    // A full decoder gives frames first; a damaged packet, or one it takes no
    // room for, is passed over.
    while (avcodec_send_packet(Video.Decoder(), packet) == AVERROR(EAGAIN) && Wanted())
        if (!ReceiveFrames())
            return;
}

bool FrameTaker::ReceiveFrames()
{
    bool received = false;
    while (Wanted() && avcodec_receive_frame(Video.Decoder(), Current) >= 0) {
        const int64_t stamp = Current->best_effort_timestamp;
        const double shown = stamp != AV_NOPTS_VALUE ? TimeOf(stamp) : LastShown + FrameSeconds();
        Show(Current, shown);
        received = true;
    }
    return received;
}

// Each wanted time before this frame's shows the frame before it; the first
// frame after a seek (or of all) stands for the times before it too.
void FrameTaker::Show(AVFrame* frame, double shown)
{
    ReadEnd = std::max(ReadEnd, shown + FrameSeconds());
    while (Wanted() && Seconds[Next] < shown && Give(HavePrevious ? Previous : frame))
        ;
    av_frame_unref(Previous);
    av_frame_move_ref(Previous, frame);
    HavePrevious = true;
    LastShown = shown;
    PendingTimes.erase(std::remove_if(PendingTimes.begin(), PendingTimes.end(),
                                      [&](double time) { return time <= shown; }),
                       PendingTimes.end());
}

// A frame no other is decoded from (in a phone's or x264's clip more than half
// are such B-frames) is not decoded when a frame already read is shown after
// it and still at or before the next wanted time: that one hides it. Never
// from a packet's duration, which in MP4 is the decoding step, not the showing.
void FrameTaker::ChooseSkipping(const AVPacket* packet)
{
    bool hidden = false;
    if (Wanted() && packet->pts != AV_NOPTS_VALUE) {
        const double time = TimeOf(packet->pts), wanted = Seconds[Next];
        hidden = std::any_of(PendingTimes.begin(), PendingTimes.end(),
                             [&](double later) { return later > time && later <= wanted; });
        PendingTimes.push_back(time);
    }
    Video.Decoder()->skip_frame = hidden ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
}

bool FrameTaker::Give(const AVFrame* frame)
{
    const QImage picture = Pictures.Of(frame);
    if (picture.isNull()) {
        Result.problem = QCoreApplication::translate("FrameTaker", "a frame of %1 x %2 pixels cannot be converted (not "
                                                                   "enough memory).")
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

// Only while packets are still read: a seek once the file is read to its end,
// or while the decoder drains, would throw away the frames it still holds.
void FrameTaker::SeekIfFar()
{
    if (!Wanted() || ReadToEnd || SeekedFor == Next || Seconds[Next] - std::max(LastRead, 0.0) < SeekGapSeconds)
        return;
    const double target = Seconds[Next] + Video.StartSeconds();
    const auto stamp = int64_t(std::floor(target / TimeBase));
    // A key frame at or before the last packet read is reached sooner by reading on.
    AVStream* stream = Video.Stream();
    const int entry = av_index_search_timestamp(stream, stamp, AVSEEK_FLAG_BACKWARD);
    if (const AVIndexEntry* key = entry >= 0 ? avformat_index_get_entry(stream, entry) : nullptr;
        key && TimeOf(key->timestamp) <= LastRead)
        return;
    SeekedFor = Next;
    if (av_seek_frame(Video.Container(), Video.StreamIndex(), stamp, AVSEEK_FLAG_BACKWARD) < 0)
        return; // not seekable: reading on reaches it all the same
    avcodec_flush_buffers(Video.Decoder());
    av_frame_unref(Previous);
    HavePrevious = false;
    PendingTimes.clear();
    LastRead = -std::numeric_limits<double>::infinity();
    LastShown = -std::numeric_limits<double>::infinity();
}

// After the last frame: the last frame is shown to the clip's end, unless the
// frames stop well before the end the clip claims.
void FrameTaker::EndOfFrames()
{
    if (!Wanted())
        return;
    if (std::isfinite(ReadEnd) && Seconds.last() > ReadEnd + FrameSeconds()) {
        Result.problem = QCoreApplication::translate("FrameTaker", "the video's frames stop at %1 s, though it claims "
                                                                   "to last %2 s (it may have been cut short): trim it "
                                                                   "to end by %1 s.")
                             .arg(ReadEnd, 0, 'f', 2).arg(Video.Facts().seconds, 0, 'f', 2);
        return;
    }
    while (HavePrevious && Wanted() && Give(Previous))
        ;
    if (Wanted())
        Result.problem = QCoreApplication::translate("FrameTaker", "the video has no frames that can be decoded.");
}
