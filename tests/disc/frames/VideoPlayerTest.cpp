// Frames as a player shows them: each wanted time gives the frame on screen
// then, whatever the decoder's threads hold, the key frames' spacing or the
// frames' own durations; pictures stand as the clip's pixels and matrix say.
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoFrames.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

QList<QImage> FramesAt(const QString& path, const QList<double>& seconds, QString* problem = nullptr)
{
    QList<QImage> frames;
    const VideoDecoding decoding = DecodeVideoFrames(path, seconds, 1024, [&](int, const QImage& frame) {
        frames << frame;
        return true;
    });
    EXPECT_EQ(decoding.problem, QString()) << path.toStdString();
    if (problem)
        *problem = decoding.problem;
    return frames;
}

// The frame shown at `time`: the last whose time is at or before it.
int ShownAt(const QList<double>& times, double time)
{
    return int(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

} // namespace

TEST(VideoPlayer, AClipOfKeyFramesOnlyGivesEveryCountOfPictures)
{
    CurrentTempDir dir;
    // A slide show: one frame a second, each a key frame, 13 in all.
    WriteNumberedClip("slides.mp4", 13, 1, {}, {"-c:v", "libx264", "-g", "1"});
    for (int pictures = 4; pictures <= 13; ++pictures) {
        ImportedFrames imported;
        try {
            imported = ImportFrames({"slides.mp4"}, pictures);
        } catch (const FrameImportError& error) {
            ADD_FAILURE() << pictures << " pictures: " << error.Message.toStdString();
            continue;
        }
        ASSERT_EQ(imported.frames.size(), pictures);
        const double scale = imported.frames[0].width() / 80.0;
        for (int i = 0; i < pictures; ++i) // the disc's pictures spread evenly over the 13 frames
            EXPECT_EQ(BlockNumber(imported.frames[i], scale), i * 13 / pictures) << pictures << " pictures, " << i;
    }
}

TEST(VideoPlayer, AVariableRateClipWithBFramesGivesTheFrameFfmpegShowsAtEachTime)
{
    CurrentTempDir dir;
    // Frames held 10 to 90 ms, every ninth 0.4 s longer, B-frames between the
    // P-frames; MP4 gives each packet the decoding step, not how long it shows.
    WriteNumberedClip("vfr.mp4", 4, 25, "settb=1/1000,setpts='(5*N+mod(7*N\\,5)+40*floor(N/9))/(100*TB)'",
                      {"-fps_mode", "passthrough", "-c:v", "libx264", "-bf", "3", "-x264-params", "b-adapt=0"});
    const QList<double> shown = FfprobeFrameTimes("vfr.mp4");
    ASSERT_EQ(shown.size(), 100);
    QList<double> wanted; // never on a frame's own time, which is a whole 10 ms
    for (int i = 0; 0.0135 + i * 0.031 < shown.last() + 0.05; ++i)
        wanted << 0.0135 + i * 0.031;
    const QList<QImage> frames = FramesAt("vfr.mp4", wanted);
    ASSERT_EQ(frames.size(), wanted.size());
    int wrong = 0;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (BlockNumber(frames[i]) != ShownAt(shown, wanted[i]))
            ++wrong, ADD_FAILURE() << "at " << wanted[i] << " s: frame " << BlockNumber(frames[i]) << ", ffmpeg shows "
                                   << ShownAt(shown, wanted[i]);
    EXPECT_EQ(wrong, 0) << "of " << wanted.size();
}

TEST(VideoPlayer, NonSquarePixelsAreShownAtTheirWidth)
{
    CurrentTempDir dir;
    // Stored 64 x 64 with pixels twice as wide as tall: shown 128 x 64, the red
    // square of 16 x 16 stored pixels shown 32 x 16.
    RunFfmpeg({"-f", "lavfi", "-i", "color=blue:s=64x64:r=10:d=0.5,drawbox=x=0:y=0:w=16:h=16:color=red:t=fill,"
               "setsar=2/1,format=yuv420p", "-c:v", "libx264", "wide.mp4"});
    EXPECT_EQ(ReadVideoFacts("wide.mp4").size, QSize(128, 64));
    const QList<QImage> frames = FramesAt("wide.mp4", {0.2});
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].size(), QSize(128, 64));
    EXPECT_GT(qRed(frames[0].pixel(28, 8)), 200);
    EXPECT_GT(qBlue(frames[0].pixel(36, 8)), 200);
    EXPECT_GT(qBlue(frames[0].pixel(8, 20)), 200);
}

TEST(VideoPlayer, AMirroredClipIsMirroredThenTurnedAsFfmpegShowsIt)
{
    CurrentTempDir dir;
    struct Case {
        const char* what;
        int a, b, c, d; // the display matrix
    };
    for (const Case& c : {Case{"mirrored", -1, 0, 0, 1}, Case{"mirrored, then turned a quarter", 0, 1, 1, 0},
                          Case{"flipped", 1, 0, 0, -1}, Case{"turned a quarter", 0, 1, -1, 0}}) {
        WriteRedPatch("front.mp4", QSize(96, 64), QRect(0, 0, 16, 16));
        SetDisplayMatrix("front.mp4", c.a, c.b, c.c, c.d);
        const QImage expected = FfmpegFirstFrame("front.mp4");
        const QList<QImage> frames = FramesAt("front.mp4", {0.05});
        ASSERT_EQ(frames.size(), 1) << c.what;
        ASSERT_EQ(frames[0].size(), expected.size()) << c.what;
        EXPECT_EQ(ReadVideoFacts("front.mp4").size, expected.size()) << c.what;
        for (const QPoint corner : {QPoint(4, 4), QPoint(expected.width() - 5, 4), QPoint(4, expected.height() - 5),
                                    QPoint(expected.width() - 5, expected.height() - 5)})
            EXPECT_EQ(qRed(frames[0].pixel(corner)) > 128, qRed(expected.pixel(corner)) > 128)
                << c.what << " at " << corner.x() << ", " << corner.y();
    }
}
