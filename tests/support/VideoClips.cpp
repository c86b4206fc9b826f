/*
 * Writes small test clips by passing filter descriptions to the ffmpeg program, and reads frame
 * numbers, frame times and pictures back from clips. The writers draw a frame's number or position
 * into its pixels, so that BoxFrameNumber and BlockNumber can recover it with no other record.
 * ClaimSize and SetDisplayMatrix instead overwrite header fields of an MP4 that already exists, so
 * they must come after the call that writes it.
 */
#include "tests/support/VideoClips.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>

// A failed ASSERT returns from this function only: the test is marked as failed, but the caller
// goes on to its next statement. A program that cannot start or takes over 60 seconds fails here
// too.
void RunFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                             QStringLiteral("-y")} + arguments);
    const bool finished = ffmpeg.waitForFinished(60000);
    ASSERT_TRUE(finished && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0)
        << "ffmpeg " << arguments.join(u' ').toStdString() << ": " << ffmpeg.readAllStandardError().toStdString();
}

namespace {

// geq draws the box where the frame's own number N says, from frame 0 on.
QString BoxGraph(double seconds, int rate)
{
    // The left edge wraps at 153, so its last place is 150 and the box ends at column 157, inside
    // the 160. Frame 60 gives 180 mod 153 = 27. Both ends of between() count, hence 0 to 7 for 8
    // columns. The backslashes keep the commas from ending the filter.
    return QStringLiteral("color=black:s=160x64:r=%1:d=%2,format=gray,"
                          "geq=lum=if(between(X-mod(3*N\\,153)\\,0\\,7)*between(Y\\,16\\,47)\\,255\\,0),"
                          "format=yuv420p")
        .arg(rate).arg(seconds);
}

} // namespace

void WriteMovingBox(const QString& name, double seconds, int rate, const QStringList& codec)
{
    RunFfmpeg(QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), BoxGraph(seconds, rate)} +
              codec + QStringList{name});
}

void WriteSwingingBox(const QString& name, double period, double seconds, int rate)
{
    // The edge swings between 16 and 136, so the box stays inside the 160 columns. T is the
    // frame's time in seconds, which makes the swing independent of the rate.
    RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=black:s=160x64:r=%1:d=%2,format=gray,"
                              "geq=lum=if(between(X-76-60*sin(2*PI*T/%3)\\,0\\,7)*between(Y\\,16\\,47)\\,255\\,0),"
                              "format=yuv420p")
                   .arg(rate).arg(seconds).arg(period),
               QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("25"), name});
}

int BoxFrameNumber(const QImage& frame, double scale)
{
    // The middle row, 32 of 64, lies within the box's rows 16 to 47.
    const int row = frame.height() / 2;
    // The first bright pixel from the left is the box's edge. Rounding absorbs an edge that coding
    // or scaling has moved by a pixel: 26, 27 and 28 at scale 1 all give frame 9.
    for (int x = 0; x < frame.width(); ++x)
        if (qGray(frame.pixel(x, row)) > 128)
            return int(std::lround(x / scale / 3));
    return -1;
}

void WriteTurnedClip(const QString& name, int rotate)
{
    // Written upright, then copied with the turn: ffmpeg 5.1 writes the display matrix only when copying.
    const QString upright = name + QStringLiteral(".upright.mp4");
    // The mark has no duration of its own and would run on for ever; shortest=1 ends the clip with
    // the one-second background.
    RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=blue:s=96x64:r=10:d=1[bg];color=red:s=16x16:r=10[mark];"
                              "[bg][mark]overlay=x=0:y=0:shortest=1,format=yuv420p"),
               QStringLiteral("-c:v"), QStringLiteral("libx264"), upright});
    RunFfmpeg({QStringLiteral("-i"), upright, QStringLiteral("-c"), QStringLiteral("copy"),
               QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=%1").arg(rotate), name});
    QFile::remove(upright);
}

void WriteVariableRateBox(const QString& name)
{
    // The two halves join without a gap: frame 24 starts at 48/25 = 1.92 s and frame 25 at 50/25 =
    // 2 s. Passthrough keeps these times, where a constant rate would repeat or drop frames.
    RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               BoxGraph(2, 25) + QStringLiteral(",setpts='if(lt(N,25),2*N,N+25)/(25*TB)'"),
               QStringLiteral("-fps_mode"), QStringLiteral("passthrough"), QStringLiteral("-c:v"),
               QStringLiteral("libx264"), name});
}

void ClaimSize(const QString& name, int width, int height)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The search starts at "stsd" because "avc1" may also stand among the brands at the start of
    // the file. The index found is that of the type, after the box's 4-byte length.
    const qsizetype entry = bytes.indexOf("avc1", bytes.indexOf("stsd"));
    ASSERT_GT(entry, 0);
    // A visual sample entry: its type, 24 bytes of fields, then width and height, 16 bits each.
    qToBigEndian<quint16>(quint16(width), bytes.data() + entry + 28);
    qToBigEndian<quint16>(quint16(height), bytes.data() + entry + 30);
    // Reading left the position at the end, where a write would append. The length stays the same,
    // so offsets stored in the file still hold.
    file.seek(0);
    file.write(bytes);
}

void WriteDriftingBox(const QString& name)
{
    // In the last frame, n = 24, the box is at (98, 54) and ends at (106, 62), which gives the 56
    // x 32 area from (50, 30).
    RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=black:s=160x120:r=25:d=1[bg];color=white:s=8x8:r=25[box];"
                              "[bg][box]overlay=x=50+2*n:y=30+n:shortest=1,format=yuv420p"),
               QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("10"), name});
}

void WriteRedPatch(const QString& name, QSize size, QRect red)
{
    // Width and height must be even for x264 in yuv420p. Colour is stored once for 2 x 2 pixels,
    // so a patch with odd edges has no exact border.
    RunFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("color=blue:s=%1x%2:r=10:d=0.4,drawbox=x=%3:y=%4:w=%5:h=%6:color=red:t=fill,"
                              "format=yuv420p")
                   .arg(size.width()).arg(size.height()).arg(red.x()).arg(red.y()).arg(red.width()).arg(red.height()),
               QStringLiteral("-c:v"), QStringLiteral("libx264"), name});
}

void WriteNumberedClip(const QString& name, double seconds, int rate, const QString& filters,
                       const QStringList& codec)
{
    // Block k is white when bit k of N is set: frame 5 lights blocks 0 and 2. Ten blocks hold
    // numbers up to 1023, after which they repeat.
    const QString blocks = QStringLiteral("color=black:s=80x16:r=%1:d=%2,format=gray,"
                                          "geq=lum=if(bitand(N\\,pow(2\\,floor(X/8)))\\,255\\,0)")
                               .arg(rate).arg(seconds);
    RunFfmpeg(QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          blocks + (filters.isEmpty() ? QString() : u',' + filters) + QStringLiteral(",format=yuv420p")} +
              codec + QStringList{name});
}

int BlockNumber(const QImage& frame, double scale)
{
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        // Sampled at the block's middle, away from edges that coding blurs: block 2 at scale 2 is
        // read at (40, 16). A point outside the frame counts as a 0 bit.
        const QPoint centre(int((bit * 8 + 4) * scale), int(8 * scale));
        if (frame.valid(centre) && qGray(frame.pixel(centre)) > 128)
            number |= 1 << bit;
    }
    return number;
}

QList<double> FfprobeFrameTimes(const QString& name)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                   QStringLiteral("-show_entries"), QStringLiteral("frame=best_effort_timestamp_time"),
                   QStringLiteral("-of"), QStringLiteral("csv=p=0"), name});
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ffprobe.waitForFinished(60000));
    QList<double> times;
    for (const QByteArray& line : ffprobe.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            times << line.trimmed().toDouble();
    // A clip's first timestamp need not be 0, so the times are made relative to it.
    const double first = times.isEmpty() ? 0 : times.first();
    for (double& time : times)
        time -= first;
    return times;
}

QImage FfmpegFirstFrame(const QString& name)
{
    const QString picture = name + QStringLiteral(".first.png");
    // ffmpeg applies the display matrix when it decodes, so the picture is already turned. If it
    // writes none, the image returned is null.
    RunFfmpeg({QStringLiteral("-i"), name, QStringLiteral("-frames:v"), QStringLiteral("1"), picture});
    QImage frame(picture);
    QFile::remove(picture);
    return frame.convertToFormat(QImage::Format_RGB32);
}

void SetDisplayMatrix(const QString& name, int a, int b, int c, int d)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // This finds the first track header only; other tracks keep their matrix.
    const qsizetype header = bytes.indexOf("tkhd");
    ASSERT_GT(header, 0);
    ASSERT_EQ(bytes[header + 4], 0); // version 0: 32-bit times, the matrix 44 bytes after the box's type
    char* matrix = bytes.data() + header + 44;
    // The first two columns are 16.16 fixed point, where 1 is 0x10000; the last is 2.30, where 1
    // is 0x40000000. The zeros in the third row mean no shift.
    const qint32 values[9] = {a * 0x10000, b * 0x10000, 0, c * 0x10000, d * 0x10000, 0, 0, 0, 0x40000000};
    for (int i = 0; i < 9; ++i)
        qToBigEndian<qint32>(values[i], matrix + 4 * i);
    file.seek(0);
    file.write(bytes);
}
