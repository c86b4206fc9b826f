// Video in through the FFmpeg module: a clip's facts, the frame shown at each
// time (after seeks too), the phone's turn, variable rates, and bad clips by message.
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoFrames.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What one decode handed over: the pictures in the order the callback received them, and the
// decoding's own result, whose `problem` is empty when nothing went wrong.
struct Taken {
    QList<QImage> frames;
    VideoDecoding decoding;
};

Taken Take(const QString& path, const QList<double>& seconds, int maxSide = 1024)
{
    Taken taken;
    // The index must equal the number of pictures already taken, so they have to arrive in the
    // order of the asked times with none skipped or repeated. A gap would shift the later
    // comparisons by one.
    taken.decoding = DecodeVideoFrames(path, seconds, maxSide, [&](int index, const QImage& frame) {
        EXPECT_EQ(index, taken.frames.size());
        taken.frames << frame;
        return true;
    });
    return taken;
}

// `scale` is the picture's width over the clip's width: 0.5 for a picture 80 wide from a clip of
// 160. It must match the picture's real size, since the number is read from where the box stands.
QList<int> BoxNumbers(const QList<QImage>& frames, double scale = 1)
{
    QList<int> numbers;
    for (const QImage& frame : frames)
        numbers << BoxFrameNumber(frame, scale);
    return numbers;
}

// Success comes back as "no error", so one comparison covers both outcomes and a refusal that
// fails to come prints as readable text. Exceptions of other types are not caught here and fail
// the test.
std::string ImportError(const ImportRequest& request)
{
    try {
        ImportFrames(request);
    } catch (const FrameImportError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

ImportRequest RequestFor(const QString& path, int frames = 0)
{
    ImportRequest request;
    request.paths = {path};
    request.frames = frames;
    return request;
}

} // namespace

// The helper's default clip lasts 2 s at 25 frames a second, hence 2 x 25 = 50 frames. The length
// gets a small tolerance, while the count must be exact.
TEST(VideoFrames, AClipsFactsAreReadFromItsStream)
{
    CurrentTempDir dir;
    WriteMovingBox("box.mp4");
    const VideoFacts facts = ReadVideoFacts("box.mp4");
    EXPECT_EQ(facts.problem, QString());
    EXPECT_DOUBLE_EQ(facts.framesPerSecond, 25);
    EXPECT_NEAR(facts.seconds, 2, 0.01);
    EXPECT_EQ(facts.frameCount, 50);
    EXPECT_EQ(facts.size, QSize(160, 64));
    EXPECT_EQ(facts.rotation, 0);
}

TEST(VideoFrames, EachTimeGivesTheFrameShownThenInEveryContainer)
{
    CurrentTempDir dir;
    // With `-g 10` keyframes are at most ten frames apart, so a wanted frame between two of them
    // has to be decoded forward from the earlier one.
    const QList<std::pair<QString, QStringList>> clips = {
        {"box.mp4", {"-c:v", "libx264", "-g", "10"}},
        {"box.webm", {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"}},
        {"box.mkv", {"-c:v", "libvpx", "-deadline", "realtime"}},
        {"box.avi", {"-c:v", "mpeg4", "-q:v", "2"}},
        {"box.mov", {"-c:v", "libx264"}},
    };
    for (const auto& [name, codec] : clips) {
        WriteMovingBox(name, 2, 25, codec);
        // 0.5 s is frame 12's middle; 1.99 s is in the last frame, 49.
        const Taken taken = Take(name, {0.02, 0.5, 1.01, 1.99});
        EXPECT_EQ(taken.decoding.problem, QString()) << name.toStdString();
        // The frame shown at t is the whole part of 25t: 0.02 s gives 0.5, frame 0, and 1.01 s
        // gives 25.25, frame 25. The box's place repeats after 51 frames, which 49 does not reach.
        EXPECT_EQ(BoxNumbers(taken.frames), (QList<int>{0, 12, 25, 49 % 51})) << name.toStdString();
    }
}

TEST(VideoFrames, FarFramesAreReachedBySeekingAndComeOutRight)
{
    CurrentTempDir dir;
    // `-g 25` keeps keyframes at most a second apart, giving a seek somewhere near to land. The
    // asked times mix a long jump, from 0.1 s to 5.5 s, with a short step of three frames, from
    // 5.5 s to 5.62 s.
    WriteMovingBox("long.mp4", 12, 25, {"-c:v", "libx264", "-g", "25"});
    // 5.5 s is frame 137 (86 round the box's 51), 11.02 s frame 275 (20).
    const Taken taken = Take("long.mp4", {0.1, 5.5, 5.62, 11.02});
    EXPECT_EQ(taken.decoding.problem, QString());
    // After the wrap at 51, frame 137 reads as 137 - 102 = 35, frame 140 as 38 and frame 275 as
    // 275 - 255 = 20.
    EXPECT_EQ(BoxNumbers(taken.frames), (QList<int>{2, 137 % 51, 140 % 51, 275 % 51}));
}

TEST(VideoFrames, FramesAreScaledToTheSideAskedFor)
{
    CurrentTempDir dir;
    WriteMovingBox("box.mp4");
    // The limit applies to the longer side: 160 falls to 80, and 64 to 32 with it. The box's steps
    // shrink by the same half, so its number is read at scale 0.5.
    const Taken taken = Take("box.mp4", {1.01}, 80);
    ASSERT_EQ(taken.frames.size(), 1);
    EXPECT_EQ(taken.frames[0].size(), QSize(80, 32));
    EXPECT_EQ(BoxFrameNumber(taken.frames[0], 0.5), 25);
}

TEST(VideoFrames, APhonesTurnStandsTheClipUprightAsFfmpegShowsIt)
{
    CurrentTempDir dir;
    struct Case {
        int rotate;
        QSize size;
        QPoint red; // a point inside the red square, as ffmpeg itself turns the clip
    };
    // The red point starts at (4, 4) in a 96 x 64 picture. A turn of 90 swaps the sides and takes
    // it to the bottom left, 95 - 4 = 91 down; 180 takes it to (95 - 4, 63 - 4) = (91, 59); 270
    // takes it to the top right, 63 - 4 = 59 across.
    for (const Case& c : {Case{0, {96, 64}, {4, 4}}, Case{90, {64, 96}, {4, 91}}, Case{180, {96, 64}, {91, 59}},
                          Case{270, {64, 96}, {59, 4}}}) {
        const QString name = QStringLiteral("turned%1.mp4").arg(c.rotate);
        WriteTurnedClip(name, c.rotate);
        // The facts must give the size after the turn, the same size the decoded picture has, or a
        // caller planning by the facts would lay out a sideways clip.
        EXPECT_EQ(ReadVideoFacts(name).size, c.size) << c.rotate;
        const Taken taken = Take(name, {0.5});
        ASSERT_EQ(taken.frames.size(), 1) << c.rotate;
        const QImage& frame = taken.frames[0];
        EXPECT_EQ(frame.size(), c.size) << c.rotate;
        // Lossy coding shifts colours a little, so red is judged by wide thresholds. Testing blue
        // as well tells red from white or magenta.
        EXPECT_GT(qRed(frame.pixel(c.red)), 200) << c.rotate;
        EXPECT_LT(qBlue(frame.pixel(c.red)), 60) << c.rotate;
        // The opposite corner stays blue.
        const QPoint opposite(c.size.width() - 1 - c.red.x(), c.size.height() - 1 - c.red.y());
        EXPECT_GT(qBlue(frame.pixel(opposite)), 200) << c.rotate;
    }
}

TEST(VideoFrames, AVariableRateClipIsTakenByItsTimes)
{
    CurrentTempDir dir;
    WriteVariableRateBox("vfr.mp4");
    const VideoFacts facts = ReadVideoFacts("vfr.mp4");
    EXPECT_NEAR(facts.seconds, 3, 0.1);
    EXPECT_NEAR(facts.frameCount, 50, 1);
    // Frame n is shown from 2n/25 s below 2 s, and from (n + 25)/25 s after.
    const Taken taken = Take("vfr.mp4", {0.5, 1.5, 2.5});
    // At 0.5 s frame 6 (from 0.48 s) is showing, at 1.5 s frame 18 (from 1.44 s), and at 2.5 s 62
    // - 25 = 37. Counting by the average rate, 50 frames in 3 s, would give frame 25 at 1.5 s
    // instead.
    EXPECT_EQ(BoxNumbers(taken.frames), (QList<int>{6, 18, 37}));
}

TEST(VideoFrames, AClipImportsAsAnAnimationWithItsTiming)
{
    CurrentTempDir dir;
    WriteMovingBox("box.mp4");
    const ImportedFrames imported = ImportFrames({"box.mp4"}, 10);
    EXPECT_TRUE(imported.video);
    EXPECT_EQ(imported.sourceFrameCount, 50);
    EXPECT_EQ(imported.rangeFrameCount, 50);
    EXPECT_NEAR(TotalSeconds(imported.delaysMs), 2.0, 0.001);
    // Ten pictures from fifty frames take every fifth one. Imported pictures need not keep the
    // clip's size, so the scale comes from the first picture's width.
    EXPECT_EQ(BoxNumbers(imported.frames, imported.frames[0].width() / 160.0),
              (QList<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
}

TEST(VideoFrames, ATrimInSecondsKeepsTheFramesShownInIt)
{
    CurrentTempDir dir;
    WriteMovingBox("box.mp4");
    ImportRequest request = RequestFor("box.mp4", 2);
    request.trim = TimeTrim{0.5, 1.5}; // frames 12 (shown 0.48-0.52 s) to 37 (1.48-1.52 s)
    const ImportedFrames imported = ImportFrames(request);
    // A frame showing at either end of the trim is kept whole: 12 to 37 is 26 frames, and 26 x
    // 0.04 s = 1.04 s, slightly more than the second asked for.
    EXPECT_EQ(imported.rangeFrameCount, 26);
    EXPECT_NEAR(TotalSeconds(imported.delaysMs), 1.04, 0.001);
    EXPECT_EQ(BoxNumbers(imported.frames, imported.frames[0].width() / 160.0).value(0), 12);
    request.range = FrameRange{26, 30}; // frames in the clip's own numbers, counted from 1
    // The trim is cleared so that the frame range alone picks the stretch. Range number 26,
    // counted from 1, is frame 25 counted from 0.
    request.trim = TimeTrim();
    EXPECT_EQ(BoxNumbers(ImportFrames(request).frames, imported.frames[0].width() / 160.0).value(0), 25);
}

TEST(VideoFrames, BadClipsAreRefusedInOneLineEach)
{
    CurrentTempDir dir;
    WriteMovingBox("box.mp4");
    RunFfmpeg({"-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac", "sound.mp4"});
    RunFfmpeg({"-f", "lavfi", "-i", "color=black:s=64x64:r=10:d=1", "-c:v", "mpeg4", "-tag:v", "ABCD", "-strict", "-1",
               "odd.avi"});
    // Recordings stopped before their index was written, or while it was.
    WriteAll("cut.mp4", ReadAll("box.mp4").left(1500));
    // Dropping the last 100 bytes leaves an index that has begun but is incomplete, and it must
    // get the same message as one that is absent.
    WriteAll("cutindex.mp4", ReadAll("box.mp4").chopped(100));
    WriteAll("empty.mp4", {});
    // The clip itself is small and valid; the size it claims, 16384 x 16384, is about 268 million
    // pixels, far over the limit of 40 million.
    WriteMovingBox("huge.mp4", 1);
    ClaimSize("huge.mp4", 16384, 16384);
    WriteAll("noise.mkv", QByteArray(4096, 'x'));
    struct Case {
        const char* name;
        TimeTrim trim;
        const char* message;
    };
    // The whole message is compared, so the wording is part of what is tested. The three trims of
    // the 2 s clip each break a different rule: a start past the end, an end past the end, and an
    // end before its start with both inside the clip.
    for (const Case& c : {
             Case{"sound.mp4", {}, "sound.mp4: the file has no video stream."},
             Case{"cut.mp4", {}, "cut.mp4: the MP4 file has no index (its recording was cut short)."},
             Case{"empty.mp4", {}, "empty.mp4: the file is empty."},
             Case{"odd.avi", {}, "odd.avi: the video's codec (ABCD) cannot be decoded by this installation's FFmpeg "
                                 "libraries."},
             Case{"cutindex.mp4", {}, "cutindex.mp4: the MP4 file has no index (its recording was cut short)."},
             Case{"huge.mp4", {}, "huge.mp4: 16384 x 16384 pixels is too large to decode (at most 40 million "
                                  "pixels)."},
             Case{"noise.mkv", {}, "noise.mkv: the video cannot be read (Invalid data found when processing input)."},
             Case{"box.mp4", {2.5, -1}, "box.mp4: the trim starts at 0:02.50, after the clip's end (it is 0:02.00 "
                                        "long)."},
             Case{"box.mp4", {1, 3}, "box.mp4: the trim ends at 0:03.00, after the clip's end (it is 0:02.00 long)."},
             Case{"box.mp4", {1.5, 1}, "box.mp4: the trim 0:01.50 to 0:01.00 holds nothing of the clip."},
         }) {
        ImportRequest request = RequestFor(c.name);
        request.trim = c.trim;
        EXPECT_EQ(ImportError(request), c.message);
    }
}

TEST(VideoFrames, AMatroskaClipsLengthIsItsVideosNotItsLongerSounds)
{
    CurrentTempDir dir;
    // One second of picture is muxed with three seconds of sound. Taking the file's overall length
    // would promise 75 frames where the video holds 25.
    RunFfmpeg({"-f", "lavfi", "-i", "color=black:s=64x64:r=25:d=1", "-f", "lavfi", "-i", "sine=d=3", "-c:v", "libx264",
               "-c:a", "libvorbis", "talk.mkv"});
    const VideoFacts facts = ReadVideoFacts("talk.mkv");
    EXPECT_EQ(facts.problem, QString());
    EXPECT_NEAR(facts.seconds, 1, 0.05);
    EXPECT_EQ(facts.frameCount, 25);
    // The import must also succeed: a length taken from the sound would make the clip look as if
    // its frames stopped early, which is refused.
    EXPECT_EQ(ImportError(RequestFor("talk.mkv")), "no error");
}

TEST(VideoFrames, AClipLargerThanAKeptPictureFillsItsPictures)
{
    CurrentTempDir dir;
    // Decoded within 1024 pixels a side, its frames are not made smaller again
    // for the clip's own size: the red corner is the picture's corner.
    WriteRedPatch("large.mp4", QSize(1280, 720), QRect(0, 0, 128, 128));
    const ImportedFrames imported = ImportFrames({"large.mp4"}, 2);
    ASSERT_EQ(imported.frames.size(), 2);
    const QImage& frame = imported.frames[0];
    EXPECT_NEAR(double(frame.width()) / frame.height(), 16.0 / 9, 0.01);
    // Both samples lie two pixels in from their corners. Full alpha there shows that the picture
    // reaches the edges, with no transparent margin round it.
    const QColor corner = frame.pixelColor(2, 2), opposite = frame.pixelColor(frame.width() - 3, frame.height() - 3);
    EXPECT_EQ(corner.alpha(), 255);
    EXPECT_GT(corner.red(), 200);
    EXPECT_LT(corner.blue(), 60);
    EXPECT_EQ(opposite.alpha(), 255);
    EXPECT_GT(opposite.blue(), 200);
}

TEST(VideoFrames, AClipCutShortIsRefusedWithWhereItsFramesStop)
{
    CurrentTempDir dir;
    WriteMovingBox("whole.webm", 2, 25, {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-g", "10"});
    const QByteArray whole = ReadAll("whole.webm");
    WriteAll("cut.webm", whole.left(whole.size() / 2)); // its header still says 2 s
    const QString message = QString::fromStdString(ImportError(RequestFor("cut.webm")));
    // The `\1` makes the advised trim end repeat the very time at which the frames stop, and the
    // leading 0 requires that time to be under a second.
    static const QRegularExpression expected(QStringLiteral(
        R"(^cut\.webm: the video's frames stop at (0\.[0-9]{2}) s, though it claims to last 2\.00 s \(it may have )"
        R"(been cut short\): trim it to end by \1 s\.$)"));
    const QRegularExpressionMatch match = expected.match(message);
    ASSERT_TRUE(match.hasMatch()) << message.toStdString();
    // Trimmed as told, every picture is a frame of its own, not the last one read again.
    ImportRequest request = RequestFor("cut.webm");
    request.trim = TimeTrim{0, match.captured(1).toDouble()};
    const ImportedFrames imported = ImportFrames(request);
    const QList<int> numbers = BoxNumbers(imported.frames, imported.frames[0].width() / 160.0);
    // Below 1 s the frame numbers stay under 25, so the wrap at 51 cannot upset the rising order.
    // A frame shown twice would give equal neighbours and fail.
    EXPECT_GE(numbers.size(), 5) << message.toStdString();
    for (qsizetype i = 1; i < numbers.size(); ++i)
        EXPECT_GT(numbers[i], numbers[i - 1]) << "picture " << i;
}

TEST(VideoFrames, ContainersAreToldByContentAndOnlyThenByName)
{
    // The literal is split before "ftyp" because `\x20` would otherwise take the "f" as another
    // hex digit. The length is given because the bytes begin with zeros, at which a plain C string
    // would end.
    EXPECT_TRUE(LooksLikeVideo(QByteArray("\0\0\0\x20" "ftypisom", 12), "clip.bin"));
    EXPECT_TRUE(LooksLikeVideo(QByteArray("\x1A\x45\xDF\xA3\x01", 5), "clip"));
    EXPECT_TRUE(LooksLikeVideo(QByteArray("RIFF\0\0\0\0AVI LIST", 16), "clip"));
    EXPECT_TRUE(LooksLikeVideo(QByteArray("????????", 8), "Clip.MOV"));
    // Known content outweighs the name: a GIF called .mp4 is no video, while unknown bytes called
    // .MOV are accepted, whatever the letter case.
    EXPECT_FALSE(LooksLikeVideo(QByteArray("GIF89a\0\0", 8), "ball.mp4"));
    EXPECT_FALSE(LooksLikeVideo(QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), "ball.avi"));
    EXPECT_FALSE(LooksLikeVideo(QByteArray("????????", 8), "notes.txt"));
    EXPECT_FALSE(LooksLikeVideo(QByteArray("\0\0\0\x1C" "ftypheic", 12), "photo.heic")); // a still in MP4's box
    EXPECT_FALSE(LooksLikeVideo(QByteArray("\0\0\0\x1C" "ftypavif", 12), "photo.avif"));
    EXPECT_EQ(ClockText(62.3), QStringLiteral("1:02.30"));
    EXPECT_EQ(ClockText(0), QStringLiteral("0:00.00"));
}
