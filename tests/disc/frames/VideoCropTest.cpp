// A video's crop: read from its words, the square round what moves found on a
// clip whose motion lies where ffmpeg drew it, the centre square of a landscape
// and of a turned portrait clip, rectangles read back by their pixels (turned
// clips too, and kept at full detail), and bad crops by message.
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoCrop.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <gtest/gtest.h>

namespace {

ImportRequest CropRequestFor(const QString& path, const CropRequest& crop)
{
    ImportRequest request;
    request.paths = {path};
    request.frames = 3;
    request.crop = crop;
    return request;
}

// The part of a picture that is red rather than blue.
double RedPart(const QImage& picture)
{
    qint64 red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            red += qRed(picture.pixel(x, y)) > qBlue(picture.pixel(x, y));
    return double(red) / std::max<qint64>(1, qint64(picture.width()) * picture.height());
}

std::string CropImportError(const ImportRequest& request)
{
    try {
        ImportFrames(request);
    } catch (const FrameImportError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

} // namespace

TEST(VideoCrop, CropsAreReadFromTheirWords)
{
    EXPECT_EQ(ParseCrop("auto")->kind, CropKind::Auto);
    EXPECT_EQ(ParseCrop("center")->kind, CropKind::Center);
    EXPECT_EQ(ParseCrop("centre")->kind, CropKind::Center);
    const auto rectangle = ParseCrop("720x360+280+4");
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->kind, CropKind::Rectangle);
    EXPECT_EQ(rectangle->rectangle, QRect(280, 4, 720, 360));
    for (const char* bad : {"0x10+0+0", "10x0+1+1", "10x10", "-5x5+0+0", "10x10+1+1 ", "Auto", ""})
        EXPECT_FALSE(ParseCrop(bad)) << bad;
    CropChoice choice{QRect(280, 0, 720, 720), CropKind::Auto, false};
    EXPECT_EQ(CropText(choice), "cropped to 720x720+280+0, round what moves");
    choice.still = true;
    EXPECT_EQ(CropText(choice), "cropped to 720x720+280+0, the centre square, as nothing moves");
}

TEST(VideoCrop, AutoFindsASquareRoundWhatMovesAndAStillClipFallsBackToTheCentre)
{
    CurrentTempDir dir;
    WriteDriftingBox("drift.mp4");
    // What moves: 56 x 32 + 50 + 30; the square is its larger side and a tenth more each way, round its middle.
    const CropChoice moving = ChooseCrop(CropRequestFor("drift.mp4", {CropKind::Auto, {}}));
    EXPECT_FALSE(moving.still);
    EXPECT_NEAR(moving.rectangle.width(), 67, 3);
    EXPECT_EQ(moving.rectangle.height(), moving.rectangle.width());
    EXPECT_NEAR(moving.rectangle.center().x(), 78, 3);
    EXPECT_NEAR(moving.rectangle.center().y(), 46, 3);

    WriteTurnedClip("still.mp4", 0); // 96 x 64, nothing moving
    const ImportedFrames still = ImportFrames(CropRequestFor("still.mp4", {CropKind::Auto, {}}));
    ASSERT_TRUE(still.crop);
    EXPECT_TRUE(still.crop->still);
    EXPECT_EQ(still.crop->rectangle, QRect(16, 0, 64, 64));
    EXPECT_EQ(still.frames.value(0).size(), QSize(64, 64));

    // Grain all over a still picture is not motion.
    RunFfmpeg({"-f", "lavfi", "-i", "color=gray:s=160x120:r=25:d=1,noise=alls=25:allf=t,format=yuv420p", "-c:v",
               "libx264", "grain.mp4"});
    const CropChoice grain = ChooseCrop(CropRequestFor("grain.mp4", {CropKind::Auto, {}}));
    EXPECT_TRUE(grain.still);
    EXPECT_EQ(grain.rectangle, QRect(20, 0, 120, 120));
}

TEST(VideoCrop, TheCentreSquareOfALandscapeAndOfATurnedPortraitClip)
{
    CurrentTempDir dir;
    struct Case {
        int rotate;
        QRect square;
    };
    for (const Case& c : {Case{0, {16, 0, 64, 64}}, Case{90, {0, 16, 64, 64}}}) {
        SCOPED_TRACE(c.rotate);
        const QString name = QStringLiteral("turned%1.mp4").arg(c.rotate);
        WriteTurnedClip(name, c.rotate);
        EXPECT_EQ(ChooseCrop(CropRequestFor(name, {CropKind::Center, {}})).rectangle, c.square);
        const ImportedFrames imported = ImportFrames(CropRequestFor(name, {CropKind::Center, {}}));
        ASSERT_FALSE(imported.frames.isEmpty());
        EXPECT_EQ(imported.frames[0].size(), QSize(64, 64));
        // The red corner (top left as stored, 16 x 16) lies outside the middle of either.
        EXPECT_LT(RedPart(imported.frames[0]), 0.02);
    }
}

TEST(VideoCrop, ARectangleKeepsThosePixelsAtFullDetailTurnedClipsToo)
{
    CurrentTempDir dir;
    WriteRedPatch("patch.mp4", {1280, 720}, {1000, 500, 200, 150});
    WriteTurnedClip("turned90.mp4", 90);   // upright 64 x 96, red at the bottom left
    WriteTurnedClip("turned270.mp4", 270); // red at the top right
    struct Case {
        QString name;
        QRect crop;
        double red;
    };
    const Case cases[] = {
        // Larger than a kept picture's side (1024), the clip is cut before it is scaled: 200 x 150 stay 200 x 150.
        {"patch.mp4", {1000, 500, 200, 150}, 1},
        {"patch.mp4", {0, 0, 300, 200}, 0},
        {"turned90.mp4", {0, 80, 16, 16}, 1},
        {"turned90.mp4", {48, 0, 16, 16}, 0},
        {"turned270.mp4", {48, 0, 16, 16}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + RectangleText(c.crop).toStdString());
        const ImportedFrames imported = ImportFrames(CropRequestFor(c.name, {CropKind::Rectangle, c.crop}));
        ASSERT_FALSE(imported.frames.isEmpty());
        EXPECT_EQ(imported.frames[0].size(), c.crop.size());
        EXPECT_NEAR(RedPart(imported.frames[0]), c.red, 0.05);
    }
}

TEST(VideoCrop, BadCropsAreRefusedByMessage)
{
    CurrentTempDir dir;
    WriteTurnedClip("turned90.mp4", 90);
    WriteGif("ball.gif", BouncingBall(6));
    struct Case {
        QString name;
        CropRequest crop;
        std::string error;
    };
    const Case cases[] = {
        {"turned90.mp4", {CropKind::Rectangle, {0, 0, 96, 64}},
         "turned90.mp4: the crop 96x64+0+0 lies outside the picture, which is 64x96."},
        {"turned90.mp4", {CropKind::Rectangle, {60, 90, 8, 8}},
         "turned90.mp4: the crop 8x8+60+90 lies outside the picture, which is 64x96."},
        {"ball.gif", {CropKind::Center, {}}, "ball.gif: only a video is cropped."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CropImportError(CropRequestFor(c.name, c.crop)), c.error);
}
