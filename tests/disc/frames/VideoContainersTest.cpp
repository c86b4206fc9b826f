// Every container Debian's FFmpeg reads is a video, told by FFmpeg's own probe
// once no picture decoder knows the file; an animated PNG is read as the
// animation it is; the frame limit counts the part trimmed, and every refusal
// comes before a search.
#include "disc/design/Limits.h"
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoFrames.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <gtest/gtest.h>

namespace {

QList<int> ContainerBoxes(const ImportedFrames& imported)
{
    QList<int> numbers;
    for (const QImage& frame : imported.frames)
        numbers << BoxFrameNumber(frame, frame.width() / 160.0);
    return numbers;
}

std::string ContainerImportError(const ImportRequest& request)
{
    try {
        ImportFrames(request);
    } catch (const FrameImportError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

} // namespace

TEST(VideoContainers, EveryContainerFfmpegReadsBecomesADisc)
{
    CurrentTempDir dir;
    const QList<std::pair<QString, QStringList>> clips = {
        {"program.mpg", {"-c:v", "mpeg2video"}},
        {"transport.ts", {"-c:v", "mpeg2video"}},
        {"camcorder.m2ts", {"-c:v", "libx264", "-f", "mpegts"}},
        {"archive.ogv", {"-c:v", "libtheora"}},
        {"flash.flv", {"-c:v", "flv1"}},
        {"windows.wmv", {"-c:v", "wmv2"}},
        {"dvd.vob", {"-c:v", "mpeg2video", "-f", "vob"}},
        {"unnamed", {"-c:v", "mpeg2video", "-f", "mpegts"}}, // told by its content alone
    };
    for (const auto& [name, codec] : clips) {
        WriteMovingBox(name, 1, 25, codec);
        try {
            const ImportedFrames imported = ImportFrames({name}, 4);
            EXPECT_TRUE(imported.video) << name.toStdString();
            EXPECT_NEAR(imported.sourceFrameCount, 25, 1) << name.toStdString();
            EXPECT_EQ(ContainerBoxes(imported), (QList<int>{0, 6, 12, 18})) << name.toStdString();
            // Its frames taken again without its facts, as the designer's thumbnails are: read anew.
            QList<int> again;
            const VideoDecoding decoding = DecodeVideoFrames(name, {0.1, 0.9}, 160, [&](int, const QImage& frame) {
                again << BoxFrameNumber(frame);
                return true;
            });
            EXPECT_EQ(decoding.problem, QString()) << name.toStdString();
            EXPECT_EQ(again, (QList<int>{2, 22})) << name.toStdString();
        } catch (const FrameImportError& error) {
            ADD_FAILURE() << error.Message.toStdString();
        }
    }
}

TEST(VideoContainers, AnAnimatedPngIsReadWithAllItsFrames)
{
    CurrentTempDir dir;
    WriteMovingBox("ball.png", 0.48, 25, {"-plays", "0", "-f", "apng"}); // 12 frames, 40 ms each
    const ImportedFrames imported = ImportFrames({"ball.png"}, 12);
    EXPECT_EQ(imported.sourceFrameCount, 12);
    EXPECT_NEAR(TotalSeconds(imported.delaysMs), 0.48, 0.001);
    EXPECT_EQ(ContainerBoxes(imported), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(VideoContainers, TheFrameLimitCountsThePartTrimmedAndRefusesBeforeAnySearch)
{
    CurrentTempDir dir;
    // 101 s at 1000 frames a second: 101,000 frames, one second's coding repeated.
    RunFfmpeg({"-f", "lavfi", "-i", "color=black:s=16x16:r=1000:d=1", "-c:v", "libx264", "-g", "1000", "one.mp4"});
    RunFfmpeg({"-stream_loop", "100", "-i", "one.mp4", "-c", "copy", "long.mp4"});
    ImportRequest request;
    request.paths = {"long.mp4"};
    request.frames = 10;
    int searched = 0;
    request.progress = [&](int, int) { return ++searched, true; };
    request.loop = true;
    EXPECT_EQ(ContainerImportError(request), "long.mp4: more than 100000 frames.");
    EXPECT_EQ(searched, 0);
    request.loop = false;
    request.frames = MaxDiscFrames + 1;
    request.trim = TimeTrim{50, 50.5};
    request.crop.kind = CropKind::Center;
    EXPECT_EQ(ContainerImportError(request), "A disc has 1 to 360 frames.");
    EXPECT_EQ(searched, 0);
    request.frames = 10;
    request.crop = CropRequest();
    EXPECT_EQ(ContainerImportError(request), "no error");
    EXPECT_GT(searched, 0);
}
