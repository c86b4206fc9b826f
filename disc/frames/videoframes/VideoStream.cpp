#include "disc/frames/videoframes/VideoStream.h"
#include "disc/design/Limits.h"

extern "C" {
#include <libavutil/display.h>
}

#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

constexpr int MaxDecoderThreads = 8;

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

// Clockwise degrees that stand the stored picture upright, from the display matrix.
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

int UprightRotation(const AVStream* stream)
{
    const auto* matrix = reinterpret_cast<const int32_t*>(av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return 0;
    const double counterclockwise = av_display_rotation_get(matrix);
    if (std::isnan(counterclockwise))
        return 0;
    const int clockwise = int(std::lround(-counterclockwise / 90)) * 90;
    return ((clockwise % 360) + 360) % 360;
}

} // namespace

QString FfmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

VideoStream::VideoStream(const QString& path)
{
    if (Open(path))
        LearnFacts();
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
    Trouble = QStringLiteral("%1 x %2 pixels is too large to decode (at most %3 million pixels).")
                  .arg(width).arg(height).arg(MaxDecodedPixels / 1'000'000);
    return false;
}

bool VideoStream::Open(const QString& path)
{
    av_log_set_level(AV_LOG_QUIET); // the caller says what went wrong in one line
    if (const int status = avformat_open_input(&Format, QFile::encodeName(path).constData(), nullptr, nullptr);
        status < 0) {
        Trouble = Mp4WithoutIndex(path)
            ? QStringLiteral("the MP4 file has no index (its recording was cut short).")
            : QStringLiteral("the video cannot be read (%1).").arg(FfmpegError(status));
        return false;
    }
    // The header's own size is checked before the libraries read any frame to learn more.
    for (unsigned i = 0; i < Format->nb_streams; ++i)
        if (Format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !CheckSize(Format->streams[i]->codecpar->width, Format->streams[i]->codecpar->height))
            return false;
    if (const int status = avformat_find_stream_info(Format, nullptr); status < 0) {
        Trouble = QStringLiteral("the video cannot be read (%1).").arg(FfmpegError(status));
        return false;
    }
    const AVCodec* decoder = nullptr;
    Index = av_find_best_stream(Format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (Index == AVERROR_STREAM_NOT_FOUND) {
        Trouble = QStringLiteral("the file has no video stream.");
        return false;
    }
    if (Index < 0 || !decoder) {
        const AVCodecParameters* codec = nullptr; // the first video stream, to name its codec
        for (unsigned i = 0; i < Format->nb_streams && !codec; ++i)
            if (Format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                codec = Format->streams[i]->codecpar;
        char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
        const QString name = !codec ? QStringLiteral("unknown")
            : codec->codec_id != AV_CODEC_ID_NONE ? QString::fromUtf8(avcodec_get_name(codec->codec_id))
                                                   : QString::fromUtf8(av_fourcc_make_string(tag, codec->codec_tag));
        Trouble = QStringLiteral("the video's codec (%1) cannot be decoded by this installation's FFmpeg libraries.")
                      .arg(name);
        Index = -1;
        return false;
    }
    const AVCodecParameters* parameters = Stream()->codecpar;
    if (!CheckSize(parameters->width, parameters->height))
        return false;
    Codec = avcodec_alloc_context3(decoder);
    if (!Codec || avcodec_parameters_to_context(Codec, parameters) < 0) {
        Trouble = QStringLiteral("there is not enough memory to read the video.");
        return false;
    }
    // A thread for each core, but no more than 8: each holds frames of its own,
    // and beyond that memory grows with the machine while time hardly falls.
    Codec->thread_count = std::clamp(int(std::thread::hardware_concurrency()), 1, MaxDecoderThreads);
    if (const int status = avcodec_open2(Codec, decoder, nullptr); status < 0) {
        Trouble = QStringLiteral("the video's decoder cannot start (%1).").arg(FfmpegError(status));
        return false;
    }
    return true;
}

void VideoStream::LearnFacts()
{
    AVStream* stream = Stream();
    // The average rate spreads a variable-rate clip's frames evenly over its length.
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_guess_frame_rate(Format, stream, nullptr);
    Known.framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    Start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * av_q2d(stream->time_base) : 0;
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        Known.seconds = stream->duration * av_q2d(stream->time_base);
    else if (const double tagged = TaggedSeconds(stream); tagged > 0)
        Known.seconds = tagged;
    else if (Format->duration > 0)
        Known.seconds = Format->duration / double(AV_TIME_BASE);
    if (!(Known.framesPerSecond > 0) || Known.framesPerSecond > 1000) {
        Trouble = QStringLiteral("the video has no frame rate.");
        return;
    }
    if (!(Known.seconds > 0) || Known.seconds > 24 * 3600) {
        Trouble = QStringLiteral("the video's length is not known.");
        return;
    }
    // Counted from the length, so a frame's number and its time agree even where the rate varies.
    Known.frameCount = std::max(1, int(std::min(std::round(Known.seconds * Known.framesPerSecond), 1e9)));
    Known.rotation = UprightRotation(stream);
    Known.size = QSize(stream->codecpar->width, stream->codecpar->height);
    if (Known.size.isEmpty()) {
        Trouble = QStringLiteral("the video's picture size is not known.");
        return;
    }
    if (Known.rotation % 180 != 0)
        Known.size.transpose();
}
