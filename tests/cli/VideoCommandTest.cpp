// tessaline-render making discs from videos, run as a process: the clip's own
// speed, trims in seconds and in frames, and bad clips in one line with nothing written.
#include "disc/output/DiscFile.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Turns small generated clips into discs and checks which of their frames were kept, what speed
// and crop the summary states, and how bad input is refused. A fresh box.mp4 is written before
// each test, and tests that need another clip write it themselves. The box's place in a picture
// tells its frame number, so a design file read back shows which frames of the clip it holds. The
// refusals compare the whole error line and check that no disc was written.
struct VideoCommand : testing::Test {
    CurrentTempDir dir;
    void SetUp() override { WriteMovingBox(dir.File("box.mp4")); } // 50 frames, 2 s
};

// The frame numbers of a design file's sequence, as its moving box shows them.
QList<int> SequenceBoxes(const QString& path)
{
    const DiscDesign design = ReadDiscFile(path);
    QList<int> numbers;
    for (int i = 0; i < design.sequence.Count(); ++i) {
        const QImage frame = QImage::fromData(design.sequence.Png(i));
        // The second argument is the picture's scale against the clip's width of 160 pixels, so a
        // frame stored 80 wide would be measured at 0.5.
        numbers << BoxFrameNumber(frame, frame.width() / 160.0);
    }
    return numbers;
}

} // namespace

TEST_F(VideoCommand, AClipBecomesADiscThatCanPlayAtItsOwnSpeed)
{
    // No output is named, so the disc takes the clip's name and becomes box.pdf.
    const Outcome run = Render({"box.mp4", "--frames", "10", "--rps", "1"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    // Ten of the 50 frames a turn: the 2 s clip plays in 1 s, twice its speed.
    EXPECT_EQ(run.Out, "box.pdf: 10 frames, 10 slits, 180 mm; 10 pictures a second at 1 turn a second; plays at 2 x "
                       "the video's speed\n");
    EXPECT_TRUE(QFile::exists(dir.File("box.pdf")));
    // With source the turning speed follows from the clip: one turn has to last its 2 s, so 0.5
    // turns a second and, with 10 frames, 5 pictures a second.
    const Outcome source = Render({"box.mp4", "--frames", "10", "--rps", "source", "-o", "source.pdf"});
    ASSERT_EQ(source.Status, 0) << source.Err.toStdString();
    EXPECT_EQ(source.Out, "source.pdf: 10 frames, 10 slits, 180 mm; 5 pictures a second at 0.5 turns a second; "
                          "plays at the video's own speed\n");
}

TEST_F(VideoCommand, StartAndEndOrARangeKeepAStretchOfTheClip)
{
    struct Case {
        QStringList trim;
        QList<int> boxes; // the frames kept, by the box's place: evenly round the loop the stretch makes
    };
    // The stretch is divided by the number of pictures and rounded down, leaving a step between
    // the last picture and the first so that the loop closes evenly. For 26 frames from 12 and six
    // pictures the step is 4.33, giving 12, 16, 20, 25, 29 and 33. A range counts from 1 while the
    // box numbers count from 0, so 11-20 shows as 10 to 19.
    const Case cases[] = {
        {{"--start", "0.5", "--end", "1.5"}, {12, 16, 20, 25, 29, 33}}, // frames 12 to 37, 26 of them
        {{"--start", "0:01.00"}, {25, 29, 33, 37, 41, 45}},
        {{"--end", "0:00.40"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{"--range", "11-20"}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trim.join(' ').toStdString());
        // The length of the expected list is also the frame count asked for, so the two cannot
        // disagree.
        const Outcome run = Render(QStringList{"box.mp4", "--frames", QString::number(c.boxes.size())} + c.trim +
                                   QStringList{"-o", "trimmed.tessaline"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const DiscDesign design = ReadDiscFile(dir.File("trimmed.tessaline"));
        QList<int> shown;
        for (const QImage& frame : design.frames)
            shown << BoxFrameNumber(frame, frame.width() / 160.0);
        EXPECT_EQ(shown, c.boxes);
    }
    // Each case overwrites the same file, so this reads the last one, the range of ten frames.
    // Putting the first case last would change the number to 26.
    EXPECT_EQ(SequenceBoxes(dir.File("trimmed.tessaline")).size(), 10); // the design keeps its stretch whole
}

TEST_F(VideoCommand, LoopKeepsTheSmoothestLoopAndTheSummarySaysWhereAndHowGood)
{
    WriteSwingingBox(dir.File("swing.mp4"), 0.8, 3); // a loop of 20 frames anywhere
    const Outcome run = Render({"swing.mp4", "--loop", "--frames", "10", "--rps", "source", "-o", "loop.tessaline"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The swing repeats, so a loop may start anywhere and the pattern leaves the start open. Its
    // hundredths are even because frames are 0.04 s apart. A 0.8 s loop a turn makes 1.25 turns
    // and 12.5 pictures a second.
    const QRegularExpression summary(
        "^loop\\.tessaline: 10 frames, 10 slits, 180 mm; 12\\.5 pictures a second at 1\\.25 turns a second; plays at "
        "the video's own speed; a loop of 0\\.80 s from 0:0[0-2]\\.[0-9][02468], clean: the motion carries on over the join \\(0 % apart\\)\n$");
    EXPECT_TRUE(summary.match(run.Out).hasMatch()) << run.Out.toStdString();
    // All 20 frames of the loop are kept in the design, though the disc shows 10 of them.
    EXPECT_EQ(SequenceBoxes(dir.File("loop.tessaline")).size(), 20);
}

TEST_F(VideoCommand, CropAutoCutsRoundWhatMovesAndTheSummarySaysWhere)
{
    WriteDriftingBox(dir.File("drift.mp4")); // what moves: 56 x 32 + 50 + 30, in a 160 x 120 clip
    const Outcome run = Render({"drift.mp4", "--crop", "auto", "--frames", "5", "-o", "drift.tessaline"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QRegularExpressionMatch said =
        QRegularExpression("; cropped to ([0-9]+)x([0-9]+)\\+([0-9]+)\\+([0-9]+), round what moves\n$").match(run.Out);
    ASSERT_TRUE(said.hasMatch()) << run.Out.toStdString();
    // The crop must be square. Its side is expected near 67, some 11 pixels more than the 56 the
    // movement spans, and the tolerance of 3 allows for the blur of video compression.
    const int side = said.captured(1).toInt();
    EXPECT_EQ(said.captured(2).toInt(), side);
    EXPECT_NEAR(side, 67, 3);
    const DiscDesign design = ReadDiscFile(dir.File("drift.tessaline"));
    ASSERT_EQ(design.frames.size(), 5);
    // The frames have exactly the size the summary states, so they are cut out and not scaled.
    EXPECT_EQ(design.frames[0].size(), QSize(side, side));
}

TEST_F(VideoCommand, BadClipsAndTrimsAreOneLineAndNothingIsWritten)
{
    RunFfmpeg({"-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac", dir.File("sound.mp4")});
    // The stream is ordinary MPEG-4 video under the made-up tag ABCD, which the error has to name.
    RunFfmpeg({"-f", "lavfi", "-i", "color=black:s=64x64:r=10:d=1", "-c:v", "mpeg4", "-tag:v", "ABCD", "-strict", "-1",
               dir.File("odd.avi")});
    // Keeps the first 1500 bytes, which leaves out the index that stands after the pictures.
    WriteAll(dir.File("cut.mp4"), ReadAll(dir.File("box.mp4")).left(1500));
    WriteAll(dir.File("empty.mov"), {});
    WriteMovingBox(dir.File("huge.mp4"), 1);
    // The file stays small but claims 16384 x 16384, about 268 million pixels, so it must be
    // refused by its stated size.
    ClaimSize(dir.File("huge.mp4"), 16384, 16384);
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    struct Case {
        QStringList arguments;
        QString error;
    };
    // Times are checked against a clip of 2 s and 50 frames. An end of 0.3 s keeps frames 0 to 7,
    // eight of 0.04 s, hence the 0.32 s in the loop's message. The crop that lies outside reaches
    // 80 + 100 = 180 in a picture 160 wide.
    const Case cases[] = {
        {{"sound.mp4"}, "sound.mp4: the file has no video stream."},
        {{"cut.mp4"}, "cut.mp4: the MP4 file has no index (its recording was cut short)."},
        {{"empty.mov"}, "empty.mov: the file is empty."},
        {{"odd.avi"}, "odd.avi: the video's codec (ABCD) cannot be decoded by this installation's FFmpeg libraries."},
        {{"huge.mp4"}, "huge.mp4: 16384 x 16384 pixels is too large to decode (at most 40 million pixels)."},
        {{"box.mp4", "--start", "2.5"}, "box.mp4: the trim starts at 0:02.50, after the clip's end (it is 0:02.00 "
                                        "long)."},
        {{"box.mp4", "--end", "1:00"}, "box.mp4: the trim ends at 1:00.00, after the clip's end (it is 0:02.00 long)."},
        {{"box.mp4", "--range", "40-60"}, "box.mp4: frames 40 to 60 were asked for, but it has 50 frames."},
        {{"box.mp4", "--start", "1", "--end", "0.5"}, "--end must come after --start"},
        {{"box.mp4", "--start", "1:75"}, "--start 1:75: give a time in the video as seconds or minutes:seconds, such "
                                         "as 2.5 or 1:02.30"},
        {{"box.mp4", "--start", "1", "--range", "1-5"}, "--range counts frames and --start and --end count seconds: "
                                                        "give one or the other"},
        {{"ball.gif", "--start", "1"}, "ball.gif: only a video is trimmed in seconds."},
        {{"ball.gif", "--loop"}, "ball.gif: only a video's loop is looked for."},
        {{"box.mp4", "--loop", "--end", "0.3"}, "box.mp4: a loop needs at least 0.5 s of the clip and the frame after "
                                                "it, but the stretch is 0.32 s."},
        {{"--blank", "--loop"}, "--loop is for videos, not for --blank"},
        {{"box.mp4", "--crop", "100x64+80+0"}, "box.mp4: the crop 100x64+80+0 lies outside the picture, which is "
                                               "160x64."},
        {{"box.mp4", "--crop", "0x64+0+0"}, "--crop 0x64+0+0: give auto, center, or a rectangle WIDTHxHEIGHT+X+Y of "
                                            "at least one pixel, such as 720x720+280+0"},
        {{"ball.gif", "--crop", "center"}, "ball.gif: only a video is cropped."},
        {{"--blank", "--crop", "auto"}, "--crop is for videos, not for --blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = Render(c.arguments + QStringList{"-o", "out.pdf"});
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "tessaline-render: " + c.error + "\n");
        // A refused run must not print a summary either, so output and error cannot contradict
        // each other.
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(QFile::exists(dir.File("out.pdf")));
    }
}
