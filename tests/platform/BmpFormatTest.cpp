// The BMP encoding, byte by byte, and read back by another decoder.
#include "platform/BmpFormat.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Encodes small pictures and checks the result in two ways: header fields at their fixed offsets,
// read as little-endian numbers, and pixels decoded again by Qt's own BMP reader. The first
// catches a wrong field that a lenient reader would accept, the second a wrong row or channel
// order.
std::uint32_t U32(const QByteArray& b, int at)
{
    // Each byte is made unsigned before it is widened. 3780 is stored as C4 0E 00 00, and a signed
    // C4 would fill the upper bytes with ones.
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

} // namespace

TEST(Bmp, HeaderDescribesAnUncompressed24BitPictureAt96Dpi)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray bmp = EncodeBmp(image);
    const int rowSize = 12; // 3 pixels of 3 bytes, padded to 4
    ASSERT_EQ(bmp.size(), 14 + 40 + 2 * rowSize);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(U32(bmp, 2), std::uint32_t(bmp.size()));
    EXPECT_EQ(U32(bmp, 10), 54u);     // pixel data offset
    EXPECT_EQ(U32(bmp, 14), 40u);     // BITMAPINFOHEADER
    EXPECT_EQ(U32(bmp, 18), 3u);      // width
    EXPECT_EQ(U32(bmp, 22), 2u);      // height, bottom-up
    // Two 16-bit fields read as one number: planes in the low half, bits per pixel in the high
    // half.
    EXPECT_EQ(U32(bmp, 26), 24u << 16 | 1u); // one plane, 24 bits
    EXPECT_EQ(U32(bmp, 30), 0u);      // BI_RGB
    EXPECT_EQ(U32(bmp, 34), 24u);     // image size
    EXPECT_EQ(U32(bmp, 38), 3780u);   // 96 dpi in pixels per metre
    EXPECT_EQ(U32(bmp, 42), 3780u);
    EXPECT_EQ(bmp.mid(54 + 9, 3), QByteArray(3, '\0')) << "row padding is zero";
}

TEST(Bmp, PixelsRoundTripThroughAnotherDecoder)
{
    QImage image(5, 3, QImage::Format_RGB32);
    // Red follows x and green follows y, so mirrored rows or swapped channels change the picture.
    // Rows of 15 bytes also need one byte of padding.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(x * 50, y * 100, (x + y) % 2 ? 255 : 0));
    QByteArray bmp = EncodeBmp(image);
    QBuffer buffer(&bmp);
    QImageReader reader(&buffer, "bmp");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(back.dotsPerMeterX(), 3780);
    // 300 / 0.0254 rounds to 11811, which is 0x2E23, low byte first. The length is given because
    // the text contains zero bytes.
    EXPECT_EQ(EncodeBmp(image, 300).mid(38, 4), QByteArray("\x23\x2e\x00\x00", 4)); // 11811
}
