#include "disc/frames/videoframes/VideoStream.h"
#include "disc/design/Limits.h"

extern "C" {
#include <QCoreApplication>
#include <libavutil/display.h>
}

#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <new>
#include <thread>

namespace {

constexpr int MaxDecoderThreads = 8;
// A clip up to this size whose length is only guessed is read through to learn it.
constexpr int64_t CountedBytes = 64 << 20;

// Whether the file is an MP4 or QuickTime file without its index: a "moov"
// box among its top-level boxes, which a recording cut short never wrote.
bool Mp4WithoutIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(8).mid(4) != "ftyp")
        return false;
    qint64 at = 0;
    for (int boxes = 0; boxes < 100'000 && file.seek(at); ++boxes) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return true;
        qint64 size = qFromBigEndian<quint32>(head.constData());
        if (size == 1 && head.size() == 16)
            size = qint64(qFromBigEndian<quint64>(head.constData() + 8));
        if (head.mid(4, 4) == "moov")
            return size < 8 || at + size > file.size(); // begun, but not finished
        if (size < 8) // 0: the last box runs to the file's end
            return true;
        at += size;
    }
    return true;
}

// The length Matroska and WebM files written by FFmpeg give each track in a
// DURATION tag ("00:00:01.003000000"): their video may end before their sound,
// and the file's length is the longer. Below 0 when there is none.
double TaggedSeconds(const AVStream* stream)
{
    const AVDictionaryEntry* tag = av_dict_get(stream->metadata, "DURATION", nullptr, 0);
    const QStringList parts = tag ? QString::fromUtf8(tag->value).split(u':') : QStringList();
    if (parts.size() != 3)
        return -1;
    bool hoursOk = false, minutesOk = false, secondsOk = false;
    const double seconds = parts[0].toInt(&hoursOk) * 3600.0 + parts[1].toInt(&minutesOk) * 60.0 +
                           parts[2].toDouble(&secondsOk);
    return hoursOk && minutesOk && secondsOk ? seconds : -1;
}

// How the display matrix stands the stored picture: mirrored (left for right)
// or not, then turned clockwise by a multiple of 90 degrees, as FFmpeg's own
// player stands it. A matrix maps (x, y) to (a x + c y, b x + d y).
void Orientation(const AVStream* stream, bool& mirrored, int& rotation)
{
    mirrored = false;
    rotation = 0;
    const auto* matrix = reinterpret_cast<const int32_t*>(av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return;
    const double a = matrix[0], b = matrix[1], c = matrix[3], d = matrix[4];
    if (a * d - b * c == 0)
        return;
    mirrored = a * d - b * c < 0;
    // Mirrored first, the turn is what is left: the matrix with its first row negated.
    const double sign = mirrored ? -1 : 1;
    const double degrees = std::atan2(sign * b, sign * a) * 180 / M_PI;
    rotation = ((int(std::lround(degrees / 90)) * 90) % 360 + 360) % 360;
}

// A stored pixel's width over its height, as the container or the codec says; 1 when neither does.
double PixelAspect(AVFormatContext* format, AVStream* stream)
{
    const AVRational aspect = av_guess_sample_aspect_ratio(format, stream, nullptr);
    const double ratio = aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1;
    return ratio >= 0.1 && ratio <= 10 ? ratio : 1;
}

} // namespace

QString FfmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

VideoStream::VideoStream(const QString& path, const VideoFacts* known)
{
    const bool reuse = known && known->problem.isEmpty() && known->stream >= 0;
    if (!Open(path, reuse ? known->stream : -1))
        return;
    if (reuse) {
        Known = *known, Start = known->startSeconds;
        return;
    }
    LearnFacts();
    if (ReadThrough && Trouble.isEmpty()) { // its length learnt by reading it to the end: from the start again
        avcodec_free_context(&Codec);
        avformat_close_input(&Format);
        Index = -1;
        const VideoFacts learnt = Known;
        if (Open(path, learnt.stream))
            Known = learnt;
    }
}

VideoStream::~VideoStream()
{
    avcodec_free_context(&Codec);
    avformat_close_input(&Format);
}

bool VideoStream::CheckSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return true; // not known yet: the decoder learns it
    if (qint64(width) * height <= MaxDecodedPixels)
        return true;
    Trouble = QCoreApplication::translate("VideoStream", "%1 x %2 pixels is too large to decode (at most %3 million "
                                                         "pixels).")
                  .arg(width).arg(height).arg(MaxDecodedPixels / 1'000'000);
    return false;
}

bool VideoStream::Open(const QString& path, int wanted)
{
    av_log_set_level(AV_LOG_QUIET); // the caller says what went wrong in one line
    if (const int status = avformat_open_input(&Format, QFile::encodeName(path).constData(), nullptr, nullptr);
        status < 0) {
        Trouble = Mp4WithoutIndex(path)
            ? QCoreApplication::translate("VideoStream", "the MP4 file has no index (its recording was cut short).")
            : QCoreApplication::translate("VideoStream", "the video cannot be read (%1).").arg(FfmpegError(status));
        return false;
    }
    return Prepare(wanted);
}

VideoStream::VideoStream(MemoryInput& input)
{
    if (!OpenMemory(input, -1))
        return;
    LearnFacts();
    if (ReadThrough && Trouble.isEmpty()) { // as for a file: from the start again
        avcodec_free_context(&Codec);
        avformat_close_input(&Format);
        Index = -1;
        const VideoFacts learnt = Known;
        if (avio_seek(input.Context(), 0, SEEK_SET) < 0)
            Trouble = QCoreApplication::translate("VideoStream", "the video cannot be read again.");
        else if (OpenMemory(input, learnt.stream))
            Known = learnt;
    }
}

bool VideoStream::OpenMemory(MemoryInput& input, int wanted)
{
    av_log_set_level(AV_LOG_QUIET);
    Format = avformat_alloc_context();
    if (!Format)
        throw std::bad_alloc();
    Format->pb = input.Context();
    Format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (const int status = avformat_open_input(&Format, nullptr, nullptr, nullptr); status < 0) {
        Trouble = QCoreApplication::translate("VideoStream", "the video cannot be read (%1).").arg(FfmpegError(status));
        return false; // the context is freed already
    }
    return Prepare(wanted);
}

bool VideoStream::Prepare(int wanted)
{
    // The header's own size is checked before the libraries read any frame to learn more.
    for (unsigned i = 0; i < Format->nb_streams; ++i)
        if (Format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !CheckSize(Format->streams[i]->codecpar->width, Format->streams[i]->codecpar->height))
            return false;
    if (!ChooseStream(wanted))
        return false;
    if (const int status = avformat_find_stream_info(Format, nullptr); status < 0) {
        Trouble = QCoreApplication::translate("VideoStream", "the video cannot be read (%1).").arg(FfmpegError(status));
        return false;
    }
    const AVCodec* decoder = nullptr;
    if (Index < 0 && wanted >= 0 && wanted < int(Format->nb_streams) &&
        Format->streams[wanted]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
        Index = wanted; // named only as its packets came, when its facts were read
    if (Index >= 0)
        decoder = avcodec_find_decoder(Stream()->codecpar->codec_id);
    else if (wanted >= 0)
        Index = AVERROR_STREAM_NOT_FOUND;
    else // a container that names its streams only as their packets come (MPEG-PS)
        Index = av_find_best_stream(Format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (Index == AVERROR_STREAM_NOT_FOUND) {
        Trouble = QCoreApplication::translate("VideoStream", "the file has no video stream.");
        return false;
    }
    if (Index < 0 || !decoder) {
        const AVCodecParameters* codec = Index >= 0 ? Stream()->codecpar : nullptr; // to name its codec
        for (unsigned i = 0; i < Format->nb_streams && !codec; ++i)
            if (Format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                codec = Format->streams[i]->codecpar;
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        const QString name = !codec ? QCoreApplication::translate("VideoStream", "unknown", "a codec's name")
            : codec->codec_id != AV_CODEC_ID_NONE ? QString::fromUtf8(avcodec_get_name(codec->codec_id))
                                                   : QString::fromUtf8(av_fourcc_make_string(tag, codec->codec_tag));
        Trouble = QCoreApplication::translate("VideoStream", "the video's codec (%1) cannot be decoded by this "
                                                             "installation's FFmpeg libraries.")
                      .arg(name);
        Index = -1;
        return false;
    }
    return OpenDecoder(decoder);
}

// One video stream is read, the others discarded before the stream info is
// learnt, so a file of many streams costs what one does: `wanted`, else the
// default one, else the first (a cover picture is none). None yet is no fault:
// some containers name their streams only as their packets come.
bool VideoStream::ChooseStream(int wanted)
{
    for (unsigned i = 0; i < Format->nb_streams; ++i) {
        const AVStream* stream = Format->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        if (wanted >= 0 ? int(i) == wanted : Index < 0 || (stream->disposition & AV_DISPOSITION_DEFAULT &&
                                                           !(Stream()->disposition & AV_DISPOSITION_DEFAULT)))
            Index = int(i);
    }
    for (unsigned i = 0; i < Format->nb_streams && Index >= 0; ++i)
        if (int(i) != Index)
            Format->streams[i]->discard = AVDISCARD_ALL;
    return true;
}

bool VideoStream::OpenDecoder(const AVCodec* decoder)
{
    const AVCodecParameters* parameters = Stream()->codecpar;
    if (!CheckSize(parameters->width, parameters->height))
        return false;
    Codec = avcodec_alloc_context3(decoder);
    if (!Codec || avcodec_parameters_to_context(Codec, parameters) < 0) {
        Trouble = QCoreApplication::translate("VideoStream", "there is not enough memory to read the video.");
        return false;
    }
    // A thread for each core, but no more than 8: each holds frames of its own,
    // and beyond that memory grows with the machine while time hardly falls.
    Codec->thread_count = std::clamp(int(std::thread::hardware_concurrency()), 1, MaxDecoderThreads);
    if (const int status = avcodec_open2(Codec, decoder, nullptr); status < 0) {
        Trouble = status == AVERROR(ENOMEM) || status == AVERROR(EAGAIN)
            ? QCoreApplication::translate("VideoStream", "there is not enough memory to read the video.")
            : QCoreApplication::translate("VideoStream", "the video's decoder cannot start (%1).")
                .arg(FfmpegError(status));
        return false;
    }
    return true;
}

// A clip whose header gives no length (an animated PNG), or a small one whose
// length libavformat guessed from a few timestamps or the bit rate (a short
// MPEG program stream's guess falls a third short): its packets are read to
// the end, none decoded, up to one past the frame limit.
double VideoStream::CountedSeconds()
{
    ReadThrough = true;
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        throw std::bad_alloc();
    const double timeBase = av_q2d(Stream()->time_base);
    double end = 0;
    int frames = 0;
    double clock = 0; // a packet without a time follows the one before (MPEG-PS times only some)
    while (frames <= MaxAnimationFrames && av_read_frame(Format, packet) >= 0) {
        if (packet->stream_index == Index) {
            ++frames;
            if (packet->pts != AV_NOPTS_VALUE)
                clock = packet->pts * timeBase - Start;
            clock += packet->duration > 0 ? packet->duration * timeBase : 1 / Known.framesPerSecond;
            end = std::max(end, clock);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return end;
}

void VideoStream::LearnFacts()
{
    AVStream* stream = Stream();
    Known.stream = Index;
    // The average rate spreads a variable-rate clip's frames evenly over its length.
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_guess_frame_rate(Format, stream, nullptr);
    Known.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    Start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * av_q2d(stream->time_base) : 0;
    Known.startSeconds = Start;
    const bool guessed = Format->duration_estimation_method != AVFMT_DURATION_FROM_STREAM;
    if (!(Known.framesPerSecond > 0) || Known.framesPerSecond > 1000) {
        Trouble = QCoreApplication::translate("VideoStream", "the video has no frame rate.");
        return;
    }
    if (guessed && Format->pb && avio_size(Format->pb) <= CountedBytes)
        Known.seconds = CountedSeconds();
    else if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        Known.seconds = stream->duration * av_q2d(stream->time_base);
    else if (const double tagged = TaggedSeconds(stream); tagged > 0)
        Known.seconds = tagged;
    else if (Format->duration > 0)
        Known.seconds = Format->duration / double(AV_TIME_BASE);
    else
        Known.seconds = CountedSeconds();
    if (!(Known.seconds > 0) || Known.seconds > 24 * 3600) {
        Trouble = QCoreApplication::translate("VideoStream", "the video's length is not known.");
        return;
    }
    // Counted from the length, so a frame's number and its time agree even where the rate varies.
    Known.frameCount = std::max(1, int(std::min(std::round(Known.seconds * Known.framesPerSecond), 1e9)));
    Orientation(stream, Known.mirrored, Known.rotation);
    Known.pixelAspect = PixelAspect(Format, stream);
    Known.stored = QSize(stream->codecpar->width, stream->codecpar->height);
    if (Known.stored.isEmpty()) {
        Trouble = QCoreApplication::translate("VideoStream", "the video's picture size is not known.");
        return;
    }
    Known.size = QSize(std::max(1, int(std::lround(Known.stored.width() * Known.pixelAspect))), Known.stored.height());
    if (Known.rotation % 180 != 0)
        Known.size.transpose();
}
