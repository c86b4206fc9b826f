// Frames in: animations, stills, folders, resampling, and bad input by message.
#include "disc/design/DiscProblem.h"
#include "disc/design/Limits.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/FrameImport.h"
#include "tests/support/Animations.h"
#include "tests/support/CraftedPictures.h"
#include "tests/support/HeifPhotos.h"
#include "tests/support/Pixels.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryFile>
#include <QPainter>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs real picture files through ImportFrames and checks which frames come out, how large they
// are, and what is said when they are refused. Each test writes its inputs into a CurrentTempDir
// and names them by relative path, so messages can be compared word for word. The animations carry
// a number in each picture, which FrameNumberIn reads back to show order and choice. Refusals
// arrive as FrameImportError; ErrorOf turns one into its text, or gives "no error" when the import
// succeeds, so tables of bad input compare plain strings. A wanted count of 0 leaves the number of
// frames to the importer.
std::string ErrorOf(const QStringList& paths, int wanted = 0)
{
    try {
        ImportFrames(paths, wanted);
    } catch (const FrameImportError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

} // namespace

TEST(FrameImport, AnAnimatedGifGivesItsFramesInOrderOrResampledEvenly)
{
    CurrentTempDir dir;
    WriteGif("ball.gif", BouncingBall(40));
    const ImportedFrames all = ImportFrames({"ball.gif"}, 40);
    EXPECT_EQ(all.sourceFrameCount, 40);
    ASSERT_EQ(all.frames.size(), 40);
    EXPECT_EQ(FrameNumberIn(all.frames[0]), 0);
    EXPECT_EQ(FrameNumberIn(all.frames[13]), 13);
    EXPECT_EQ(all.frames[0].size(), QSize(48, 64));

    // Left to choose, a 180 mm disc keeps pictures of 15 mm: 19 of the 40, evenly.
    const ImportedFrames automatic = ImportFrames({"ball.gif"}, 0);
    EXPECT_EQ(automatic.sourceFrameCount, 40);
    // Picture i takes source frame i x 40 / 19, rounded down: 2.1, 4.2 and 6.3 become 2, 4 and 6.
    EXPECT_EQ(FrameNumbersIn(automatic.frames).mid(0, 4), (QList<int>{0, 2, 4, 6}));
    EXPECT_EQ(automatic.frames.size(), 19);

    const ImportedFrames twelve = ImportFrames({"ball.gif"}, 12);
    // The same rule with 12 pictures: 40 / 12 is 3.33, so the steps are 3, 3 and 4 in turn, and
    // the last picture takes frame 36, not 39.
    EXPECT_EQ(FrameNumbersIn(twelve.frames), (QList<int>{0, 3, 6, 10, 13, 16, 20, 23, 26, 30, 33, 36}));
    // Twice as many sectors as frames: the loop goes round twice.
    const QList<int> twice = FrameNumbersIn(ImportFrames({"ball.gif"}, 80).frames);
    EXPECT_EQ(twice.mid(0, 4), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(twice.mid(40, 4), (QList<int>{0, 1, 2, 3}));
    // Not a whole number of times: round twice, the 10 left over shown twice, spread evenly.
    const QList<int> spread = FrameNumbersIn(ImportFrames({"ball.gif"}, 90).frames);
    EXPECT_EQ(spread.mid(0, 10), (QList<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    int stays = 0; // pictures that show the frame before them again
    for (int i = 0; i < 90; ++i) {
        // The next index wraps, so the step from the last picture back to the first is checked
        // too. Adding 40 before the remainder keeps it from going negative: from frame 39 to frame
        // 0 gives 1, a normal step forward.
        const int step = (spread[(i + 1) % 90] - spread[i] + 40) % 40;
        EXPECT_TRUE(step == 0 || step == 1) << "picture " << i;
        stays += step == 0;
    }
    // Going round twice takes 80 steps forward of the 90, which leaves exactly 10 that stay.
    EXPECT_EQ(stays, 10);
}

TEST(FrameImport, StillsAndFoldersGoRoundInNaturalOrder)
{
    CurrentTempDir dir;
    const QList<QImage> frames = BouncingBall(12);
    QDir().mkdir("walk");
    for (int i = 0; i < 12; ++i)
        frames[i].save(QStringLiteral("walk/frame%1.png").arg(i + 1)); // frame2 sorts before frame10
    WriteAll(dir.File("walk/.DS_Store"), "not a picture, hidden: a file manager's, left alone");
    // Sorted as plain text, frame10, frame11 and frame12 would come before frame2, giving 0, 9,
    // 10, 11, 1. File numbers start at 1 and the marks at 0, so frame3.png holds mark 2.
    EXPECT_EQ(FrameNumbersIn(ImportFrames({"walk"}, 0).frames), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Whatever order a shell pattern gave them in.
    EXPECT_EQ(FrameNumbersIn(ImportFrames({"walk/frame3.png", "walk/frame12.png", "walk/frame1.png"}, 0).frames),
              (QList<int>{0, 2, 11}));
    EXPECT_EQ(FrameNumbersIn(ImportFrames({"walk"}, 4).frames), (QList<int>{0, 3, 6, 9}));
    // --as-given: pictures named one by one keep their order; a folder stays natural.
    ImportRequest given;
    given.asGiven = true;
    given.paths = QStringList{"walk/frame3.png", "walk/frame12.png", "walk/frame1.png"};
    // The same three files as in the sorted case above, now in the order of the list: marks 2, 11
    // and 0.
    EXPECT_EQ(FrameNumbersIn(ImportFrames(given).frames), (QList<int>{2, 11, 0}));
    given.paths = QStringList{"walk"};
    // asGiven does not reach inside a folder, whose files have no order given by the user.
    EXPECT_EQ(FrameNumbersIn(ImportFrames(given).frames), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // WebP through Qt's image-format plugins, lossless so the marks survive.
    ASSERT_TRUE(frames[5].save(dir.File("five.webp"), "webp", 100));
    EXPECT_EQ(FrameNumbersIn(ImportFrames({"five.webp", "walk/frame1.png"}, 0).frames), (QList<int>{5, 0}));
}

TEST(FrameImport, TransparentPixelsStayTransparentAndLargePicturesAreKeptSmaller)
{
    CurrentTempDir dir;
    WriteGif("clear.gif", BouncingBall(3, QSize(48, 64), true));
    const QImage frame = ImportFrames({"clear.gif"}, 0).frames[0];
    EXPECT_EQ(qAlpha(frame.pixel(2, 30)), 0) << "the ground";
    EXPECT_EQ(qAlpha(frame.pixel(24, 60)), 255) << "the ball";

    // At 4.5 million pixels this is well under the decoding limit, so it is accepted and then
    // scaled down until its longer side is KeptPictureSide, with the 2 to 1 shape kept.
    QImage big(3000, 1500, QImage::Format_RGB32);
    big.fill(Qt::green);
    big.save("big.png");
    EXPECT_EQ(ImportFrames({"big.png"}, 0).frames[0].size(), QSize(KeptPictureSide, KeptPictureSide / 2));
}

TEST(FrameImport, BadInputIsNamedWithTheReason)
{
    CurrentTempDir dir;
    WriteAll(dir.File("notes.gif"), "hello, this is text");
    WriteGif("ball.gif", BouncingBall(6));
    QByteArray gif = ReadAll(dir.File("ball.gif"));
    // Two thirds of the file still begin as a proper GIF, so the refusal has to come from the
    // missing end and not from the format.
    WriteAll(dir.File("cut.gif"), gif.left(gif.size() * 2 / 3));
    // A GIF header that claims 65535 x 65535 pixels, and nothing after it.
    QByteArray huge("GIF89a\xff\xff\xff\xff\x00\x00\x00", 13);
    WriteAll(dir.File("huge.gif"), huge + QByteArray("\x2c\x00\x00\x00\x00\xff\xff\xff\xff\x00\x02\x02\x44\x01\x00\x3b", 16));
    QDir().mkdir("empty");
    WriteAll(dir.File("nothing.png"), "");
    // A folder's file that is no picture is refused as it is when named, not left out.
    QDir().mkdir("mixed");
    // The first file is a good picture, so the folder is refused for the second one alone, and the
    // message names that file with its folder.
    BouncingBall(1)[0].save(dir.File("mixed/frame1.png"));
    WriteAll(dir.File("mixed/frame2.png"), "hello, this is text");
    QDir().mkdir("text");
    WriteAll(dir.File("text/notes.txt"), "hello, this is text");

    // The last row pairs a good animation with an empty folder: the rule that a folder comes alone
    // is reported before anything is said about the folder being empty.
    const struct {
        QStringList paths;
        const char* error;
    } cases[] = {
        {{"notes.gif"}, "notes.gif: not a picture this program can read (Unsupported image format)."},
        {{"missing.gif"}, "missing.gif: No such file or directory."},
        {{"huge.gif"}, "huge.gif: 65535 x 65535 pixels is too large to decode (at most 40 million pixels)."},
        {{"empty"}, "empty: the folder holds no pictures."},
        {{"mixed"}, "mixed/frame2.png: not a picture this program can read (Unsupported image format)."},
        {{"text"}, "text/notes.txt: not a picture this program can read (Unsupported image format)."},
        {{"nothing.png"}, "nothing.png: the file is empty."},
        {{"ball.gif", "empty"}, "empty: a folder can only be given alone."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.paths), c.error);
    EXPECT_EQ(ErrorOf({"cut.gif"}), "cut.gif: the GIF is cut short (it has no end mark).");
}

TEST(FrameImport, ProgressIsReportedAndCancellingStopsTheImport)
{
    CurrentTempDir dir;
    WriteGif("ball.gif", BouncingBall(40));
    // The callback gets the frames done and the total, and its return value decides whether the
    // import goes on. The total is already the number that will be decoded, 37, in the first
    // report, so a progress bar can end full.
    QList<std::pair<int, int>> reports;
    ImportFrames({"ball.gif"}, 12, [&](int done, int total) {
        reports << std::pair(done, total);
        return true;
    });
    // Twelve of forty: the last one kept is frame 37, and decoding stops there.
    ASSERT_EQ(reports.size(), 37);
    EXPECT_EQ(reports.first(), std::pair(1, 37));
    EXPECT_EQ(reports.last(), std::pair(37, 37));
    try {
        // The callback first returns false at the third report. The import must then end with an
        // exception, not with a short list of frames.
        ImportFrames({"ball.gif"}, 0, [](int done, int) { return done < 3; });
        ADD_FAILURE() << "not cancelled";
    } catch (const FrameImportError& error) {
        EXPECT_EQ(error.Message, "Cancelled.");
    }
}

TEST(FrameImport, ALongAnimationKeepsAnEvenChoiceThatTheDiscCanTake)
{
    CurrentTempDir dir;
    WriteGif("long.gif", BouncingBall(133));
    ImportRequest request;
    request.paths = {"long.gif"};
    // 133 slits would overlap on a 180 mm disc, and 36 would leave pictures of 9 mm: 19 are kept, evenly.
    const ImportedFrames automatic = ImportFrames(request);
    EXPECT_EQ(automatic.sourceFrameCount, 133);
    // The importer has to agree with AutomaticFrameCount for the same settings. The next line pins
    // the number itself, so a change to both together is noticed as well. 133 / 19 is exactly 7,
    // hence frames 0, 7 and 14.
    ASSERT_EQ(automatic.frames.size(), AutomaticFrameCount(request.settings, 133));
    ASSERT_EQ(automatic.frames.size(), 19);
    EXPECT_EQ(FrameNumbersIn(automatic.frames).mid(0, 3), (QList<int>{0, 7, 14}));
    EXPECT_TRUE(DiscProblem(request.settings, 19).isEmpty());

    // Wide slits leave room for fewer: the largest count that fits.
    request.settings.slitWidthMm = 20;
    // No count is written down here. That this one has no problem and the next one has shows it to
    // be the largest that fits.
    const int fitting = int(ImportFrames(request).frames.size());
    EXPECT_TRUE(DiscProblem(request.settings, fitting).isEmpty());
    EXPECT_FALSE(DiscProblem(request.settings, fitting + 1).isEmpty());

    // A stretch, counted from 1 as a person counts, before any resampling.
    request.settings = {};
    request.range = {101, 110};
    const ImportedFrames range = ImportFrames(request);
    EXPECT_EQ(range.rangeFrameCount, 10);
    EXPECT_EQ(FrameNumbersIn(range.frames), (QList<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    // The range starts inside the animation and ends past it. It is refused whole and not
    // shortened to 120 to 133.
    request.range = {120, 140};
    try {
        ImportFrames(request);
        ADD_FAILURE() << "a range past the end was taken";
    } catch (const FrameImportError& error) {
        EXPECT_EQ(error.Message, "long.gif: frames 120 to 140 were asked for, but it has 133 frames.");
    }
}

TEST(FrameImport, SeveralAnimationsPlayOneAfterAnother)
{
    CurrentTempDir dir;
    // Sorted by name, a.webp would come first and the marks would read 0, 1, 2, 3, 0, 1, 2. Stills
    // are sorted unless asGiven is set, while animations keep the order of the list.
    WriteGif("b.gif", BouncingBall(3));
    WriteWebP("a.webp", BouncingBall(4));
    // The order given, not sorted: each is a scene of its own.
    EXPECT_EQ(FrameNumbersIn(ImportFrames({"b.gif", "a.webp"}, 0).frames), (QList<int>{0, 1, 2, 0, 1, 2, 3}));
    const ImportedFrames webp = ImportFrames({"a.webp"}, 0);
    EXPECT_EQ(FrameNumbersIn(webp.frames), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(webp.frames[0].size(), QSize(48, 64));
}

TEST(FrameImport, ARangePastTheEndSaysWhatOneOrSeveralInputsHold)
{
    CurrentTempDir dir;
    WriteGif("b.gif", BouncingBall(3));
    WriteWebP("a.webp", BouncingBall(4));
    QImage one(8, 8, QImage::Format_RGB32);
    one.fill(Qt::white);
    one.save("one.png");
    // Several inputs are counted together, 3 + 4 = 7 frames, and called "the inputs". A single
    // input is called by its name, and its one frame is written in the singular.
    const struct {
        QStringList paths;
        const char* message;
    } cases[] = {
        {{"b.gif", "a.webp"}, "the inputs: frames 5 to 9 were asked for, but they have 7 frames."},
        {{"one.png"}, "one.png: frames 5 to 9 were asked for, but it has 1 frame."},
    };
    for (const auto& c : cases) {
        ImportRequest request;
        request.paths = c.paths;
        request.range = {5, 9};
        try {
            ImportFrames(request);
            ADD_FAILURE() << "a range past the end was taken from " << c.paths.join(u' ').toStdString();
        } catch (const FrameImportError& error) {
            EXPECT_EQ(error.Message, c.message);
        }
    }
}

TEST(FrameImport, PicturesOfDifferentShapesKeepOneScale)
{
    CurrentTempDir dir;
    // The same 20-pixel square on a square picture and on a wide one.
    for (const auto& [name, size] : {std::pair("1.png", QSize(100, 100)), std::pair("2.png", QSize(100, 60))}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The painter is a temporary, so it has finished with the picture at the end of this
        // statement, before the picture is saved.
        QPainter(&picture).fillRect(QRect(QPoint(40, size.height() / 2 - 10), QSize(20, 20)), Qt::black);
        picture.save(name);
    }
    const ImportedFrames imported = ImportFrames({"2.png", "1.png"}, 0);
    ASSERT_EQ(imported.frames.size(), 2);
    for (const QImage& frame : imported.frames) {
        EXPECT_EQ(frame.size(), QSize(100, 100));
        // The wide picture gets 20 rows above and below to reach 100 x 100. Its square, drawn at y
        // = 20, lands at y = 40, where the square picture has its own, and both stay 20 pixels
        // wide because neither picture was scaled.
        EXPECT_EQ(BoundingBoxOf(frame, qRgb(0, 0, 0)), QRect(40, 40, 20, 20));
    }
}

TEST(FrameImport, TheSequenceIsKeptSoAnyFrameCountResamplesTheSame)
{
    CurrentTempDir dir;
    WriteGif("long.gif", BouncingBall(400, QSize(24, 32)));
    ImportRequest request;
    request.paths = {"long.gif"};
    request.frames = 5;
    request.keepSequence = true;
    const ImportedFrames imported = ImportFrames(request);
    // A longer animation is kept as an evenly spaced 360.
    ASSERT_EQ(imported.sequence.Count(), MaxDiscFrames);
    // Choosing from the kept sequence must give what the import gave. Picture 1 of 5 is kept frame
    // 72, and 72 x 400 / 360 is source frame 80, the same as 400 / 5.
    EXPECT_EQ(FrameNumbersIn(imported.frames), FrameNumbersIn(DiscFrames(imported.sequence, 5, "long.gif")));
    EXPECT_EQ(FrameNumbersIn(DiscFrames(imported.sequence, 12, "long.gif")),
              FrameNumbersIn(ImportFrames(QStringList{"long.gif"}, 12).frames));
}

namespace {

// A frame with a dark square near its top left, as a JPEG.
QImage MarkedPicture()
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The mark sits off centre both ways, so a quarter turn and a half turn each bring it to a
    // different place.
    QPainter(&picture).fillRect(QRect(6, 4, 12, 8), Qt::black);
    return picture;
}

QByteArray MarkedJpeg()
{
    return JpegOf(MarkedPicture());
}

// The dark square's top left corner in a kept frame.
QPoint DarkCorner(const QImage& frame)
{
    // Rows are scanned from the top and each from the left, so for an upright rectangle the first
    // dark pixel is its top left corner. The threshold of 100 leaves room for the grey that lossy
    // compression puts at edges.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qGray(frame.pixel(x, y)) < 100)
                return QPoint(x, y);
    // No picture has this point, so a frame without the mark fails the comparison.
    return QPoint(-1, -1);
}

} // namespace

TEST(FrameImport, HeadersClaimingHugePicturesAreRefusedBeforeDecoding)
{
    CurrentTempDir dir;
    // Different limits are reached here. 6000 x 6000 is 36 million pixels, under the limit of 40
    // million, but with 4 components at 2 bytes each it needs 288 million bytes, the 274 MB of the
    // message.
    const struct {
        const char* name;
        // For the TIFF and the GIF the picture's own size is harmless: 100 x 100 with tiles of
        // 65536 x 65536, and a 10 x 10 canvas with a far larger frame. Checking the overall size
        // alone would let both through to the decoder.
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"progressive.jpg", JpegClaiming(QSize(40000, 40000), true),
         "progressive.jpg: 40000 x 40000 pixels is too large to decode (at most 40 million pixels)."},
        {"progressive-colour.jpg", JpegClaiming(QSize(6000, 6000), true, 4),
         "progressive-colour.jpg: 6000 x 6000 pixels is too large for a progressive JPEG, which is decoded whole "
         "(it would take 274 MB; at most 256 MB)."},
        {"baseline.jpg", JpegClaiming(QSize(65000, 65000), false),
         "baseline.jpg: 65000 x 65000 pixels is too large to decode (at most 40 million pixels)."},
        {"tiles.tif", TiffClaiming(QSize(100, 100), 0, QSize(65536, 65536)),
         "tiles.tif: the TIFF file's strips or tiles are too large (4096 MB each; at most 256 MB)."},
        {"huge.png", PngClaiming(QSize(65000, 65000)),
         "huge.png: 65000 x 65000 pixels is too large to decode (at most 40 million pixels)."},
        {"frame.gif", GifWithFrame(QSize(10, 10), QSize(65535, 65535)),
         "frame.gif: frame 1 is 65535 x 65535 pixels: too large to decode (at most 40 million pixels)."},
        {"huge.heic", WithHeifSize(HeicOf(MarkedPicture()), 20000, 20000),
         "huge.heic: 20000 x 20000 pixels is too large to decode (at most 40 million pixels)."},
    };
    for (const auto& c : cases) {
        WriteAll(dir.File(c.name), c.bytes);
        EXPECT_EQ(ErrorOf({c.name}), c.error);
    }
}

TEST(FrameImport, AJpegIsWholeByItsMarkersNotByItsLastBytes)
{
    CurrentTempDir dir;
    const QByteArray jpeg = MarkedJpeg();
    // A motion photo goes on after the end of its JPEG, so a test for the end marker in the file's
    // last bytes would refuse a whole picture.
    WriteAll(dir.File("motion.jpg"), MotionPhoto(jpeg));
    // Dropping the last 40 bytes takes the end marker with them, while the header still promises a
    // full picture.
    WriteAll(dir.File("cut.jpg"), jpeg.left(jpeg.size() - 40));
    const ImportedFrames motion = ImportFrames({"motion.jpg"}, 0);
    ASSERT_EQ(motion.frames.size(), 1);
    EXPECT_EQ(DarkCorner(motion.frames[0]), QPoint(6, 4));
    EXPECT_EQ(ErrorOf({"cut.jpg"}), "cut.jpg: the file is cut short.");
}

TEST(FrameImport, APhonesPhotoIsTurnedAsItsExifSays)
{
    CurrentTempDir dir;
    // For 6 the sides swap, and the mark's lower edge, 12 rows down, becomes its left edge at 40 -
    // 12 = 28. For 3 the mark's opposite corner, at 18 and 12, becomes its top left at 42 and 28.
    const struct {
        int orientation;
        QSize size;
        QPoint dark;
    } cases[] = {
        {1, QSize(60, 40), QPoint(6, 4)},
        {6, QSize(40, 60), QPoint(40 - 4 - 8, 6)},       // a quarter turn clockwise
        {3, QSize(60, 40), QPoint(60 - 6 - 12, 40 - 4 - 8)}, // a half turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        // A phone's JPEG, and its HEIC as iPhones save them by default.
        WriteAll(dir.File("phone.jpg"), WithExifOrientation(MarkedJpeg(), c.orientation));
        WriteAll(dir.File("phone.heic"), HeicOf(MarkedPicture(), 90, c.orientation));
        for (const char* name : {"phone.jpg", "phone.heic"}) {
            SCOPED_TRACE(name);
            const ImportedFrames imported = ImportFrames({name}, 0);
            ASSERT_EQ(imported.frames.size(), 1);
            EXPECT_EQ(imported.frames[0].size(), c.size);
            const QPoint found = DarkCorner(imported.frames[0]);
            // One pixel of play, since both formats are lossy and can move the edge that
            // DarkCorner finds.
            EXPECT_NEAR(found.x(), c.dark.x(), 1);
            EXPECT_NEAR(found.y(), c.dark.y(), 1);
        }
    }
}

// A phone's folder of HEIC photos, named as phones name them, goes round in natural order.
TEST(FrameImport, AFolderOfHeicPhotosIsRead)
{
    CurrentTempDir dir;
    QDir().mkdir("phone");
    QImage later = MarkedPicture();
    // The second mark is only in the later photo, and the pixel tested below, 45 and 23, lies
    // inside it. It therefore tells which photo came first.
    QPainter(&later).fillRect(QRect(40, 20, 12, 8), Qt::black);
    // Plain text order would put IMG_10 before IMG_9. The endings differ in case as well, and both
    // files have to be found.
    WriteAll(dir.File("phone/IMG_10.HEIC"), HeicOf(later));
    WriteAll(dir.File("phone/IMG_9.heic"), HeicOf(MarkedPicture()));
    const ImportedFrames imported = ImportFrames({"phone"}, 0);
    ASSERT_EQ(imported.frames.size(), 2);
    EXPECT_LT(qGray(imported.frames[1].pixel(45, 23)), 100) << "IMG_10 after IMG_9";
    EXPECT_GT(qGray(imported.frames[0].pixel(45, 23)), 150);
}

TEST(FrameImport, AFolderOfMoreFramesThanOpenFilesIsRead)
{
    CurrentTempDir dir;
    QDir().mkdir("many");
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    // The picture is encoded once in memory, and the same bytes are written 1100 times.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "PNG");
    for (int i = 1; i <= 1100; ++i)
        WriteAll(dir.File(QStringLiteral("many/frame%1.png").arg(i)), png);
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
    rlimit lowered = usual;
    // Only the soft limit changes, which a process may raise again up to the hard limit. The
    // minimum keeps a limit that is already below 1024 from being raised. With 1100 files, an
    // import that held each one open would run out.
    lowered.rlim_cur = std::min<rlim_t>(usual.rlim_cur, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // The message is kept in a string and compared after the usual limit is back, so a failing
    // check does not leave the rest of the run with the lowered one.
    std::string error = "no error";
    ImportRequest request;
    request.paths = {"many"};
    request.keepSequence = true;
    ImportedFrames imported;
    try {
        imported = ImportFrames(request);
    } catch (const FrameImportError& caught) {
        error = caught.Message.toStdString();
    }
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(error, "no error");
    EXPECT_EQ(imported.sourceFrameCount, 1100);
}

namespace {

// What the code under test writes to the standard error while `run` runs.
QByteArray StandardErrorOf(const std::function<void()>& run)
{
    QTemporaryFile captured;
    EXPECT_TRUE(captured.open());
    // Text already waiting in the buffer belongs to the old destination and must go there before
    // the descriptor is switched.
    std::fflush(stderr);
    // The redirection works on the descriptor and not on a C++ stream, so lines printed by C
    // libraries are caught too. The copy made here is the way back.
    const int kept = dup(STDERR_FILENO);
    dup2(captured.handle(), STDERR_FILENO);
    run();
    // Flushed again before the switch back, or lines still in the buffer would reach the real
    // standard error and be missing from the result.
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    // The duplicated descriptor shares its file position with the temporary file, which therefore
    // stands after the last byte written. Reading without this would give nothing.
    captured.seek(0);
    return captured.readAll();
}

} // namespace

TEST(FrameImport, TheDecodersOwnLinesAreKeptBackAndTheOneLineNamesTheFile)
{
    CurrentTempDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // IDAT is four letters, so 6 bytes on is the third byte of the chunk's data, past the two-byte
    // zlib header. The file still looks like a PNG and fails only when its pixels are read.
    png[png.indexOf("IDAT") + 6] ^= 0x55; // its pixels garbled: the chunk's check fails
    WriteAll(dir.File("garbled.png"), png);
    WriteAll(dir.File("short.tif"), TiffClaiming(QSize(300, 300), 300)); // 16 bytes of its 90,000
    std::string garbled, shortTiff;
    const QByteArray printed = StandardErrorOf([&] {
        garbled = ErrorOf({"garbled.png"});
        shortTiff = ErrorOf({"short.tif"});
    });
    // Only the start is compared, because the words in the brackets are the decoder's own.
    EXPECT_EQ(garbled.rfind("garbled.png: the picture could not be read (", 0), 0u) << garbled;
    EXPECT_EQ(shortTiff.rfind("short.tif: the picture could not be read (", 0), 0u) << shortTiff;
    // The decoding libraries may print warnings of their own; the reason belongs in the exception,
    // and nothing may reach the standard error.
    EXPECT_EQ(printed, QByteArray());
}

// A 320-pixel and a 40-pixel animation on one disc: each fills its pictures;
// --one-scale draws the small one at the large one's scale, a dot beside it.
TEST(FrameImport, EachAnimationFillsItsPicturesUnlessOneScaleIsAsked)
{
    CurrentTempDir dir;
    WriteGif("large.gif", BouncingBall(3, QSize(320, 320)));
    WriteGif("small.gif", BouncingBall(3, QSize(40, 40)));
    ImportRequest request;
    request.paths = QStringList{"large.gif", "small.gif"};
    const ImportedFrames each = ImportFrames(request);
    // Six frames are fewer than the 19 the default disc takes, so none is dropped and index 3 is
    // the small animation's first.
    ASSERT_EQ(each.frames.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(each.frames[i].size(), i < 3 ? QSize(320, 320) : QSize(40, 40)) << "frame " << i;
    EXPECT_EQ(FrameNumbersIn(each.frames), (QList<int>{0, 1, 2, 0, 1, 2}));

    request.oneScale = true;
    const ImportedFrames one = ImportFrames(request);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(one.frames[i].size(), QSize(320, 320)) << "frame " << i;
    // Frame 4 is the small animation's second. Its 40 pixels lie from 140 to 180 on the 320-pixel
    // canvas, so the corner at 5 and 5 is added ground and has to be transparent.
    EXPECT_EQ(qAlpha(one.frames[4].pixel(5, 5)), 0) << "the small one is centred on the large canvas";
}
