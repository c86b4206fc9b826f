// The loop finder: on thumbnails made here, where the best loop is known, and
// on clips written by ffmpeg with a box swinging at a known period.
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoLoop.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A 24-pixel strip with a 3-pixel white bar at `place`.
GreyThumbnail Bar(int place)
{
    GreyThumbnail strip(24, '\0');
    for (int x = place; x < place + 3 && x < 24; ++x)
        strip[x] = char(255);
    return strip;
}

// The bar swinging with a period of `period` thumbnails, after `still` thumbnails at rest; with `flicker`,
// a pixel is a little lighter every other period, as a video's noise would make it, so only twice the period
// loops exactly.
std::vector<GreyThumbnail> Swinging(int still, int period, int count, bool flicker = false)
{
    std::vector<GreyThumbnail> thumbnails;
    for (int i = 0; i < count; ++i) {
        const int n = std::max(0, i - still);
        thumbnails.push_back(Bar(10 + int(std::lround(8 * std::sin(2 * std::numbers::pi * n / period)))));
        if (flicker && n / period % 2)
            thumbnails.back()[23] = char(6);
    }
    return thumbnails;
}

// The box's left edge in a frame of the swinging clip, in the clip's pixels.
int BoxLeft(const QImage& frame)
{
    return BoxFrameNumber(frame, frame.width() / 160.0) * 3;
}

} // namespace

TEST(VideoLoop, TheMotionsOwnPeriodIsFoundNotTwiceItNorAStillStretch)
{
    struct Case {
        int still, period, count, minSteps;
        bool flicker;
    };
    for (const Case& c : {Case{0, 7, 40, 3, false}, Case{10, 7, 40, 3, false}, Case{5, 11, 60, 4, false},
                          Case{0, 9, 40, 5, false}, Case{0, 7, 40, 3, true}}) {
        SCOPED_TRACE(testing::Message() << "still " << c.still << ", period " << c.period << ", flicker " << c.flicker);
        const ThumbnailLoop loop = FindThumbnailLoop(Swinging(c.still, c.period, c.count, c.flicker), c.minSteps);
        EXPECT_EQ(loop.steps, c.period);
        EXPECT_GE(loop.first, c.still); // the bar at rest matches itself at any length, but nothing moves there
        EXPECT_NEAR(loop.apart, 0, c.flicker ? 6 / (24 * 255.0) + 1e-6 : 0);
    }
}

TEST(VideoLoop, WithoutAnExactLoopTheNearestIsTakenAndItsDistanceSaid)
{
    // The bar crosses the strip once and never comes back: the ends of the
    // shortest loop allowed are nearest, their bars 4 pixels apart.
    std::vector<GreyThumbnail> thumbnails;
    for (int i = 0; i < 8; ++i)
        thumbnails.push_back(Bar(i));
    const ThumbnailLoop loop = FindThumbnailLoop(thumbnails, 4);
    EXPECT_EQ(loop.steps, 4);
    EXPECT_NEAR(loop.apart, 6.0 / 24, 1e-6); // three pixels gone, three come: 6 of 24 wholly unlike
}

TEST(VideoLoop, AStillStretchLoopsAtTheShortestLengthAndTooFewThumbnailsFindNone)
{
    const std::vector<GreyThumbnail> still(10, Bar(4));
    const ThumbnailLoop loop = FindThumbnailLoop(still, 3);
    EXPECT_EQ(loop.first, 0);
    EXPECT_EQ(loop.steps, 3);
    EXPECT_EQ(FindThumbnailLoop(std::vector<GreyThumbnail>(4, Bar(4)), 3).steps, 0);
}

TEST(VideoLoop, LoopTextSaysWhereAndHowGood)
{
    VideoLoop loop;
    loop.startSeconds = 2.3, loop.seconds = 1.04, loop.apart = 0.021;
    EXPECT_EQ(LoopText(loop), "a loop of 1.04 s from 0:02.30, clean: the motion carries on over the join (2 % apart)");
    loop.quality = JoinQuality::SlightJump;
    EXPECT_EQ(LoopText(loop), "a loop of 1.04 s from 0:02.30, a slight jump at the join (2 % apart)");
    loop.quality = JoinQuality::Jump;
    EXPECT_EQ(LoopText(loop), "a loop of 1.04 s from 0:02.30, the motion jumps at the join (2 % apart)");
}

TEST(VideoLoop, ABouncingBallLoopsOverItsWholeBounceNotWhereItTurnsAtTheBottom)
{
    // A ball 64 x 64 falling and rising with a clean 2.0 s period: at the bottom it looks the same a moment
    // before and after it turns, but the motion there runs the other way.
    CurrentTempDir dir;
    RunFfmpeg({"-f", "lavfi", "-i",
               "color=white:s=64x64:r=25:d=3,format=gray,"
               "geq=lum=if(lt(hypot(X-32\\,Y-54+40*abs(sin(PI*T/2)))\\,6)\\,0\\,255),format=yuv420p",
               "-c:v", "libx264", "-g", "25", "ball.mp4"});
    const VideoFacts facts = ReadVideoFacts("ball.mp4");
    const LoopSearch search = FindVideoLoop("ball.mp4", facts, 0, facts.frameCount - 1);
    ASSERT_EQ(search.problem, QString());
    EXPECT_NEAR(search.loop.seconds, 2.0, 0.041) << qPrintable(LoopText(search.loop));
    EXPECT_EQ(search.loop.quality, JoinQuality::Clean) << qPrintable(LoopText(search.loop));
    // The best few are offered, the best first, each a different length.
    ASSERT_GE(search.offers.size(), 2);
    EXPECT_LE(search.offers.size(), LoopsOffered);
    EXPECT_EQ(search.offers[0].frameCount, search.loop.frameCount);
    for (qsizetype i = 1; i < search.offers.size(); ++i) {
        EXPECT_NE(search.offers[i].frameCount, search.loop.frameCount);
        EXPECT_GE(search.offers[i].apart, search.loop.apart);
    }
}

TEST(VideoLoop, AClipsLoopIsItsPeriodWithinAFrame)
{
    CurrentTempDir dir;
    struct Case {
        double period, seconds;
        int frames; // the period in frames at 25 a second
    };
    // The 60 s clip has more frames than the thumbnails compared: every other one is.
    for (const Case& c : {Case{0.8, 3, 20}, Case{1.0, 4, 25}, Case{0.8, 60, 20}}) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " in " << c.seconds << " s");
        WriteSwingingBox("swing.mp4", c.period, c.seconds);
        const VideoFacts facts = ReadVideoFacts("swing.mp4");
        int reported = 0, total = 0;
        const LoopSearch search = FindVideoLoop("swing.mp4", facts, 0, facts.frameCount - 1, [&](int done, int all) {
            reported = done, total = all;
            return true;
        });
        ASSERT_EQ(search.problem, QString());
        EXPECT_NEAR(search.loop.frameCount, c.frames, 1);
        EXPECT_NEAR(search.loop.seconds, c.period, 0.041);
        EXPECT_DOUBLE_EQ(search.loop.startSeconds, search.loop.firstFrame / 25.0);
        EXPECT_LT(search.loop.apart, 0.01);
        EXPECT_EQ(reported, total);
        EXPECT_LE(total, MaxLoopThumbnails);
    }
}

TEST(VideoLoop, ImportingALoopKeepsOnlyItsFramesTellsOneProgressAndCanBeCancelled)
{
    CurrentTempDir dir;
    WriteSwingingBox("swing.mp4", 0.8, 4);
    ImportRequest request;
    request.paths = {"swing.mp4"};
    request.frames = 4;
    request.keepSequence = true;
    request.loop = true;
    request.trim = TimeTrim{1.0, 3.0};
    const ImportedFrames imported = ImportFrames(request);
    ASSERT_TRUE(imported.loop);
    EXPECT_GE(imported.loop->startSeconds, 1.0);
    EXPECT_LE(imported.loop->startSeconds + imported.loop->seconds, 3.0);
    EXPECT_EQ(imported.rangeFrameCount, imported.loop->frameCount);
    ASSERT_EQ(imported.frames.size(), 4);
    // Four pictures a quarter of the swing apart: the first and third, and the second and fourth, mirror each
    // other round the swing's middle (76 px), so the disc goes round the whole swing.
    const int middle = 76;
    EXPECT_NEAR(BoxLeft(imported.frames[0]) + BoxLeft(imported.frames[2]), 2 * middle, 8);
    EXPECT_NEAR(BoxLeft(imported.frames[1]) + BoxLeft(imported.frames[3]), 2 * middle, 8);

    // The loop's search, the crop's and the decoding share one bar that only runs forward.
    ImportRequest cropped = request;
    cropped.crop.kind = CropKind::Auto;
    QList<std::pair<int, int>> told;
    cropped.progress = [&told](int done, int total) {
        told << std::pair{done, total};
        return true;
    };
    ImportFrames(cropped);
    ASSERT_FALSE(told.isEmpty());
    for (qsizetype i = 1; i < told.size(); ++i) {
        EXPECT_GE(told[i].first, told[i - 1].first) << "step " << i;
        EXPECT_EQ(told[i].second, told[0].second) << "step " << i;
    }
    EXPECT_EQ(told.last().first, told.last().second);

    request.progress = [](int done, int) { return done < 3; };
    try {
        ImportFrames(request);
        ADD_FAILURE() << "not cancelled";
    } catch (const FrameImportError& error) {
        EXPECT_EQ(error.Message, "Cancelled.");
    }
}

TEST(VideoLoop, ALoopIsLookedForOnlyInAVideoLongEnough)
{
    CurrentTempDir dir;
    WriteSwingingBox("swing.mp4", 0.8, 2);
    WriteGif("ball.gif", BouncingBall(12));
    struct Case {
        QString path;
        TimeTrim trim;
        QString error;
    };
    const Case cases[] = {
        {"swing.mp4", TimeTrim{1.0, 1.4}, "swing.mp4: a loop needs at least 0.5 s of the clip and the frame after "
                                          "it, but the stretch is 0.40 s."},
        {"ball.gif", TimeTrim{}, "ball.gif: only a video's loop is looked for."},
    };
    for (const Case& c : cases) {
        ImportRequest request;
        request.paths = {c.path};
        request.loop = true;
        request.trim = c.trim;
        try {
            ImportFrames(request);
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const FrameImportError& error) {
            EXPECT_EQ(error.Message, c.error);
        }
    }
}
