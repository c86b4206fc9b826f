// GIF frames coalesced onto the canvas by the rules browsers follow.
#include "disc/frames/FrameImport.h"
#include "tests/support/GifBuilder.h"

#include <gtest/gtest.h>

namespace {

const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255), White = qRgb(255, 255, 255);
// The pixel functions return positions in this list, so Fill(0) paints red, Fill(1) green, Fill(2)
// blue and Fill(3) white, unless the frame has a local palette.
const QList<QRgb> Palette = {Red, Green, Blue, White};
constexpr QRgb Clear = 0; // a transparent pixel

// The index is captured by value, as the returned function outlives this call.
std::function<int(int, int)> Fill(int index)
{
    return [index](int, int) { return index; };
}

// Disposal says what happens to a frame's area before the next one is drawn: 1 leaves it, 2 clears
// it, 3 puts back what was there before.
GifFramePlan Frame(QRect area, std::function<int(int, int)> pixel, int disposal = 1)
{
    GifFramePlan frame;
    frame.area = area;
    frame.pixel = std::move(pixel);
    frame.disposal = disposal;
    return frame;
}

// A pixel of alpha 0 may still carry colour bits, so all such pixels become Clear and compare
// equal.
QRgb At(const QImage& frame, int x, int y)
{
    const QRgb pixel = frame.pixel(x, y);
    return qAlpha(pixel) == 0 ? Clear : pixel;
}

} // namespace

TEST(GifAnimation, FramesAreCoalescedByTheirDisposalTransparencyAndPalettes)
{
    const QRect all(0, 0, 4, 4);
    GifFramePlan local = Frame(QRect(0, 0, 1, 1), Fill(0));
    // Index 0 is yellow here but red in the shared palette, so a decoder that ignored the local
    // table would leave (0, 0) red.
    local.localPalette = {qRgb(255, 255, 0), Red};
    // Columns 0 and 1 are green; columns 2 and 3 use index 2, which would be blue if it were not
    // marked transparent.
    GifFramePlan seeThrough = Frame(all, [](int x, int) { return x < 2 ? 1 : 2; });
    seeThrough.transparent = 2;
    GifFramePlan instant = Frame(QRect(3, 0, 1, 1), Fill(2));
    instant.delayCs = 0;
    const struct {
        const char* what;
        QList<GifFramePlan> frames;
        QList<std::tuple<int, int, QRgb>> expected; // in the last frame
    } cases[] = {
        {"to background is transparent", {Frame(all, Fill(0), 2), Frame(QRect(1, 1, 2, 2), Fill(1))},
         {{0, 0, Clear}, {1, 1, Green}, {3, 3, Clear}}},
        {"to previous restores what was under", {Frame(all, Fill(0)), Frame(QRect(0, 0, 2, 2), Fill(2), 3),
                                                 Frame(QRect(3, 3, 1, 1), Fill(1))},
         {{0, 0, Red}, {1, 1, Red}, {3, 3, Green}}},
        {"a transparent index shows the frame below", {Frame(all, Fill(0)), seeThrough},
         {{0, 0, Green}, {3, 0, Red}}},
        {"a local colour table", {Frame(all, Fill(0)), local}, {{0, 0, qRgb(255, 255, 0)}, {1, 0, Red}}},
        {"an offset frame partly off the screen is clipped", {Frame(all, Fill(3)), Frame(QRect(2, 2, 5, 5), Fill(2))},
         {{1, 1, White}, {2, 2, Blue}, {3, 3, Blue}}},
        {"a frame of no delay is a frame", {Frame(all, Fill(3)), instant}, {{3, 0, Blue}, {0, 0, White}}},
    };
    for (const auto& c : cases) {
        const QByteArray gif = BuildGif(QSize(4, 4), Palette, c.frames);
        const ImportedFrames imported = ImportFramesFromData(gif, QStringLiteral("test.gif"), 0);
        // Stops the test on a wrong count, since last() needs a frame to return.
        ASSERT_EQ(imported.frames.size(), c.frames.size()) << c.what;
        const QImage& last = imported.frames.last();
        // Each picture is the whole canvas, even where the last frame covers one pixel or reaches
        // past the edge.
        EXPECT_EQ(last.size(), QSize(4, 4)) << c.what;
        for (const auto& [x, y, colour] : c.expected)
            EXPECT_EQ(At(last, x, y), colour) << c.what << " at " << x << "," << y;
    }
}

TEST(GifAnimation, InterlacedRowsLandInPlace)
{
    // Interlaced rows are stored in the order 0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9. Taken as plain
    // rows, row 1 would get row 8's red (8 % 4 = 0) instead of its own green.
    GifFramePlan frame = Frame(QRect(0, 0, 2, 11), [](int, int y) { return y % 4; });
    frame.interlaced = true;
    const QImage picture =
        ImportFramesFromData(BuildGif(QSize(2, 11), Palette, {frame}), QStringLiteral("i.gif"), 0).frames[0];
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(At(picture, 1, y), Palette[y % 4]) << "row " << y;
}

TEST(GifAnimation, DataAfterTheTrailerIsIgnoredButACutFileIsNamed)
{
    const QByteArray gif = BuildGif(QSize(4, 4), Palette, {Frame(QRect(0, 0, 4, 4), Fill(1)), Frame(QRect(0, 0, 4, 4), Fill(2))});
    EXPECT_EQ(ImportFramesFromData(gif + QByteArray("\n", 1), QStringLiteral("a.gif"), 0).frames.size(), 2);
    EXPECT_EQ(ImportFramesFromData(gif + QByteArray(1000, 'x'), QStringLiteral("a.gif"), 0).frames.size(), 2);
    // Old encoders leave off the end mark, or the closing empty block too:
    // every pixel is there, so browsers show such files, and so do we.
    for (const qsizetype missing : {1, 2}) {
        const ImportedFrames old = ImportFramesFromData(gif.left(gif.size() - missing), QStringLiteral("o.gif"), 0);
        ASSERT_EQ(old.frames.size(), 2) << missing;
        EXPECT_EQ(At(old.frames[1], 3, 3), Blue) << missing;
    }
    try {
        ImportFramesFromData(gif.left(gif.size() - 8), QStringLiteral("cut.gif"), 0);
        // Reached only when nothing was thrown, so a silent success fails the test too.
        ADD_FAILURE() << "a cut GIF was read";
    } catch (const FrameImportError& error) {
        EXPECT_EQ(error.Message, "cut.gif: the GIF is cut short (it has no end mark).");
    }
}

TEST(GifAnimation, AScreenOfNoSizeTakesTheFramesSize)
{
    const QByteArray gif = BuildGif(QSize(0, 0), Palette, {Frame(QRect(0, 0, 3, 2), Fill(2))});
    const QImage picture = ImportFramesFromData(gif, QStringLiteral("z.gif"), 0).frames[0];
    EXPECT_EQ(picture.size(), QSize(3, 2));
    // The far corner of the 3 x 2 frame, so its last column and row must have been drawn.
    EXPECT_EQ(At(picture, 2, 1), Blue);
}
