// Reading scans: every format scanners and phones write comes back as the same
// page; what cannot be read is one line naming the file and the reason.
#include "disc/scan/ScanFile.h"
#include "tests/support/CraftedPictures.h"
#include "tests/support/HeifPhotos.h"
#include "tests/support/ScanPiles.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A page with one dark square a fifth of the way in: where it lies, relative to
// the page, must survive every format.
QImage PhotoPage()
{
    // The sides have A4's proportions (620 / 877 and 210 / 297 are both 0.707), so stretching the
    // picture over an A4 PDF page leaves its shares unchanged. The numbers of the square are used
    // again, worked out by hand, in the orientation cases below: change them together.
    QImage page(620, 877, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the page is returned.
    QPainter(&page).fillRect(QRect(124, 175, 62, 62), Qt::black);
    return page;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QByteArray PdfOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Without margins the writer's width and height cover the whole sheet, so a place on the image
    // and the same place on the page have equal shares.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    painter.drawImage(QRect(0, 0, writer.width(), writer.height()), image);
    // The end of the PDF is written when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

// The dark square's place as shares of the page's width and height.
QRectF DarkShare(const QImage& image)
{
    // Starts as a null rectangle, which united with the first dark pixel gives just that pixel.
    // The limit of 100 lies well between black and white, so the slight greys JPEG leaves around
    // the square do not widen the box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    // The image must have pixels, as its sides are divisors. If none of them is dark, all four
    // shares are 0; for PhotoPage they are 0.2, 0.1995, 0.1 and 0.0707.
    return QRectF(double(box.x()) / image.width(), double(box.y()) / image.height(),
                  double(box.width()) / image.width(), double(box.height()) / image.height());
}

struct FormatCase {
    const char* name;
    QByteArray bytes;
};

TEST(ScanFile, EveryScannersFormatGivesTheSamePage)
{
    const QImage page = PhotoPage();
    const QRectF expected = DarkShare(page);
    const FormatCase cases[] = {
        {"scan.png", Encoded(page, "PNG")},
        {"scan.jpg", Encoded(page, "JPEG")},
        {"scan.tif", Encoded(page, "TIFF")},
        {"scan.pdf", PdfOf(page)},
        {"scan.heic", HeicOf(page)},
    };
    CurrentTempDir dir;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir.File(c.name), c.bytes);
        const LoadedScan scan = LoadScan(dir.File(c.name));
        // Stops the whole test, not just this case, since the measuring below needs an image.
        ASSERT_EQ(scan.problem, QString());
        EXPECT_EQ(scan.image.format(), QImage::Format_RGB32);
        const QRectF found = DarkShare(scan.image);
        // Shares make pages of different pixel sizes comparable: 0.005 is about 3 pixels of a 620
        // pixel width, and about 12 on a PDF page drawn 2480 pixels wide.
        EXPECT_NEAR(found.x(), expected.x(), 0.005);
        EXPECT_NEAR(found.y(), expected.y(), 0.005);
        EXPECT_NEAR(found.width(), expected.width(), 0.005);
    }
}

// A pile fed through a scanner into one PDF or TIFF: each page read on its own
// (one held at a time), the pages counted, a page past the last said.
TEST(ScanFile, EveryPageOfAPileIsReadOnItsOwn)
{
    QList<QImage> pages;
    for (int k = 0; k < 3; ++k) {
        QImage page(124, 175, QImage::Format_RGB32);
        page.fill(Qt::white);
        // The squares start at (10, 20), (40, 60) and (70, 100), so neighbouring pages differ by
        // 30 / 124 = 0.24 across. A wrong page therefore misses the tolerance of 0.01 by far.
        QPainter(&page).fillRect(QRect(10 + 30 * k, 20 + 40 * k, 20, 20), Qt::black);
        pages << page;
    }
    CurrentTempDir dir;
    WritePdfPile(dir.File("pile.pdf"), pages, 30);
    WriteTiffPile(dir.File("pile.tif"), pages, 30);
    for (const char* name : {"pile.pdf", "pile.tif"}) {
        SCOPED_TRACE(name);
        for (int k = 0; k < 3; ++k) {
            // The page index counts from 0, while the messages count from 1.
            const LoadedScan scan = LoadScan(dir.File(name), {}, k);
            ASSERT_EQ(scan.problem, QString()) << "page " << k + 1;
            EXPECT_EQ(scan.pageCount, 3);
            const QRectF found = DarkShare(scan.image), drawn = DarkShare(pages[k]);
            EXPECT_NEAR(found.x(), drawn.x(), 0.01) << "page " << k + 1;
            EXPECT_NEAR(found.y(), drawn.y(), 0.01) << "page " << k + 1;
        }
        // With three pages, index 3 is the first past the end, and the message calls it page 4.
        const LoadedScan past = LoadScan(dir.File(name), {}, 3);
        EXPECT_TRUE(past.image.isNull());
        EXPECT_TRUE(past.problem.endsWith(u"no page 4.")) << past.problem.toStdString();
    }
    // A picture of one page is one page.
    WriteAll(dir.File("one.png"), Encoded(pages[0], "PNG"));
    EXPECT_EQ(LoadScan(dir.File("one.png")).pageCount, 1);
}

TEST(ScanFile, APdfPageIsDrawnAtThreeHundredDotsPerInch)
{
    // The picture inside is only 620 pixels wide, so the expected size can come only from the
    // paper: 210 / 25.4 * 300 = 2480. The tolerance of 2 leaves room for a paper size kept in
    // whole points, where 595 / 72 * 300 = 2479.
    const LoadedScan scan = LoadScanFromData(PdfOf(PhotoPage()), QStringLiteral("a4.pdf"));
    ASSERT_EQ(scan.problem, QString());
    EXPECT_NEAR(scan.image.width(), 2480, 2); // 210 mm
    EXPECT_NEAR(scan.image.height(), 3508, 2); // 297 mm
}

struct BadCase {
    QByteArray bytes;
    QString problem;
};

TEST(ScanFile, WhatCannotBeReadIsSaidInOneLine)
{
    // The name given is "bad", without an extension, so the kind of file must be told from its
    // bytes. The last case claims 40 thousand million pixels, a product that does not fit in 32
    // bits.
    const BadCase cases[] = {
        {QByteArray(), QStringLiteral("bad: the file is empty.")},
        {"a letter, not a scan\n", QStringLiteral("bad: not a scan this program can read: give a PNG, JPEG, HEIC, TIFF or PDF file.")},
        {"%PDF-1.4\nthis is where the objects were\n", QStringLiteral("bad: the PDF file is damaged or not a PDF.")},
        {Encoded(PhotoPage(), "JPEG").chopped(Encoded(PhotoPage(), "JPEG").size() / 2), QStringLiteral("bad: the file is cut short.")},
        {PngClaiming(QSize(200000, 200000)), QStringLiteral("bad: 200000 x 200000 pixels is too large (at most 75 million pixels: "
                                         "scan at 600 dpi or less).")},
    };
    for (const BadCase& c : cases) {
        const LoadedScan scan = LoadScanFromData(c.bytes, QStringLiteral("bad"));
        EXPECT_EQ(scan.problem, c.problem);
        EXPECT_TRUE(scan.image.isNull());
    }
    EXPECT_TRUE(LoadScan(QStringLiteral("/nonexistent/scan.jpg")).problem.startsWith(u"/nonexistent/scan.jpg: "));
}

TEST(ScanFile, AJpegLargerThanAnyScanIsReadReduced)
{
    // Just above the 75 million pixels other formats may have, and below the 300 million allowed a
    // JPEG. One byte per pixel keeps the test's own image at 80 MB.
    QImage huge(10000, 8000, QImage::Format_Grayscale8); // 80 million pixels
    huge.fill(255);
    const LoadedScan scan = LoadScanFromData(Encoded(huge, "JPEG"), QStringLiteral("huge.jpg"));
    ASSERT_EQ(scan.problem, QString());
    // The factor of reduction is left open: 5000 x 4000 would pass. The next check makes sure both
    // sides shrink alike.
    EXPECT_LE(qint64(scan.image.width()) * scan.image.height(), 75'000'000);
    EXPECT_NEAR(double(scan.image.width()) / scan.image.height(), 1.25, 0.01);
}

} // namespace

namespace {

// A page as a phone's JPEG: the dark square near the top left.
QByteArray PageJpeg()
{
    return JpegOf(PhotoPage());
}

struct CraftedCase {
    const char* name;
    QByteArray bytes;
    QString problem;
};

TEST(ScanFile, HeadersClaimingHugePicturesAreRefusedBeforeDecoding)
{
    // The sizes pick which limit answers. 40000 x 40000 is 1600 million pixels, over the JPEG
    // limit of 300 million. 12000 x 12000 is 144 million and passes it, but three colours at two
    // bytes each make 864 million bytes, or 823 MB. The tiled TIFF is a mere 100 x 100, yet one
    // tile of 65536 x 65536 is 4096 MB at a byte per pixel, exactly 2^32, which would wrap to 0 in
    // 32 bits.
    const CraftedCase cases[] = {
        {"progressive.jpg", JpegClaiming(QSize(40000, 40000), true),
         QStringLiteral("progressive.jpg: 40000 x 40000 pixels is too large (at most 300 million pixels: "
                        "scan at 600 dpi or less).")},
        {"progressive-colour.jpg", JpegClaiming(QSize(12000, 12000), true, 3),
         QStringLiteral("progressive-colour.jpg: 12000 x 12000 pixels is too large for a progressive JPEG, which is "
                        "decoded whole (it would take 823 MB; at most 256 MB).")},
        {"baseline.jpg", JpegClaiming(QSize(65000, 65000), false),
         QStringLiteral("baseline.jpg: 65000 x 65000 pixels is too large (at most 300 million pixels: "
                        "scan at 600 dpi or less).")},
        {"strips.tif", TiffClaiming(QSize(65000, 65000), 65000),
         QStringLiteral("strips.tif: 65000 x 65000 pixels is too large (at most 75 million pixels: "
                        "scan at 600 dpi or less).")},
        {"tiles.tif", TiffClaiming(QSize(100, 100), 0, QSize(65536, 65536)),
         QStringLiteral("tiles.tif: the TIFF file's strips or tiles are too large (4096 MB each; at most 256 MB).")},
        {"huge.png", PngClaiming(QSize(65000, 65000)),
         QStringLiteral("huge.png: 65000 x 65000 pixels is too large (at most 75 million pixels: "
                        "scan at 600 dpi or less).")},
        {"page.pdf", PdfWithImageClaiming(QSize(65000, 65000)),
         QStringLiteral("page.pdf: the PDF file holds a picture of 65000 x 65000 pixels, too large to draw "
                        "(at most 300 million pixels).")},
        // libheif decodes a photo whole, so its size is read from its boxes first.
        {"huge.heic", WithHeifSize(HeicOf(PhotoPage().scaled(64, 64)), 20000, 20000),
         QStringLiteral("huge.heic: 20000 x 20000 pixels is too large (at most 75 million pixels: "
                        "scan at 600 dpi or less).")},
    };
    for (const CraftedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedScan scan = LoadScanFromData(c.bytes, QString::fromLatin1(c.name));
        // The whole message is compared, so a refusal for another reason, such as damaged data,
        // fails the case.
        EXPECT_EQ(scan.problem, c.problem);
        EXPECT_TRUE(scan.image.isNull());
    }
}

TEST(ScanFile, AJpegIsWholeByItsMarkersNotByItsLastBytes)
{
    // A motion photo carries its film after the JPEG's end mark, so the file's last bytes are not
    // that mark although the picture is whole.
    const QByteArray jpeg = PageJpeg();
    const LoadedScan motion = LoadScanFromData(MotionPhoto(jpeg), QStringLiteral("motion.jpg"));
    EXPECT_EQ(motion.problem, QString());
    EXPECT_EQ(motion.image.size(), QSize(620, 877));
    // Cut anywhere before its end mark, even just before it.
    for (const qsizetype kept : {jpeg.size() - 2, jpeg.size() / 2, qsizetype(700)}) {
        // The end mark is two bytes long, so the first cut loses nothing but the mark.
        SCOPED_TRACE(kept);
        EXPECT_EQ(LoadScanFromData(jpeg.left(kept), QStringLiteral("cut.jpg")).problem,
                  QStringLiteral("cut.jpg: the file is cut short."));
    }
}

TEST(ScanFile, APhonesPhotoIsTurnedAsItsExifSays)
{
    // The places follow from the square at (124, 175), 62 wide, on 620 x 877. Clockwise, the new x
    // is 877 - 175 - 62 = 640 and the new y is the old x, 124. A half turn gives 620 - 124 - 62 =
    // 434 and 640. Anticlockwise gives 175 and 434.
    const struct {
        int orientation;
        QSize size;
        QRectF dark; // the square's place, as shares of the turned page
    } cases[] = {
        {1, QSize(620, 877), QRectF(124.0 / 620, 175.0 / 877, 62.0 / 620, 62.0 / 877)},
        {6, QSize(877, 620), QRectF(640.0 / 877, 124.0 / 620, 62.0 / 877, 62.0 / 620)}, // a quarter turn clockwise
        {3, QSize(620, 877), QRectF(434.0 / 620, 640.0 / 877, 62.0 / 620, 62.0 / 877)}, // a half turn
        {8, QSize(877, 620), QRectF(175.0 / 877, 434.0 / 620, 62.0 / 877, 62.0 / 620)}, // a quarter anticlockwise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        // A JPEG; a HEIC turned by its EXIF block; one turned by its own boxes as well, as
        // an iPhone writes it, turned once.
        for (const char* name : {"phone.jpg", "phone.heic", "iphone.heic"}) {
            SCOPED_TRACE(name);
            // The names are compared as QByteArray, by their text; bare char pointers would
            // compare addresses.
            const QByteArray photo = QByteArray(name) == "phone.jpg" ? WithExifOrientation(PageJpeg(), c.orientation)
                                                                     : HeicOf(PhotoPage(), 70, c.orientation,
                                                                              QByteArray(name) == "iphone.heic");
            const LoadedScan scan = LoadScanFromData(photo, QString::fromLatin1(name));
            ASSERT_EQ(scan.problem, QString());
            // Turning twice would show here for orientations 6 and 8, whose sides would be swapped
            // back. For 3 the size stays the same, and only the square's place tells.
            EXPECT_EQ(scan.image.size(), c.size);
            const QRectF found = DarkShare(scan.image);
            EXPECT_NEAR(found.x(), c.dark.x(), 0.005);
            EXPECT_NEAR(found.y(), c.dark.y(), 0.005);
            EXPECT_NEAR(found.width(), c.dark.width(), 0.005);
        }
    }
}

} // namespace

TEST(ScanFile, ACancelledReadStops)
{
    QImage noise(1200, 1200, QImage::Format_RGB32); // a large JPEG: many reads
    // Noise compresses badly, which makes the file large, and the fixed seed makes it the same on
    // every run.
    QRandomGenerator random(22);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    const QByteArray jpeg = Encoded(noise, "JPEG");
    int readsWhole = 0;
    // The callback counts how often it is asked and never cancels, as the count is not below 0.
    ASSERT_EQ(LoadScanFromData(jpeg, QStringLiteral("scan.jpg"), [&] { return ++readsWhole < 0; }).problem, QString());
    // Keeps the bound below meaningful: cancelled halfway through more than 200 reads, the allowed
    // half plus 32 is still clearly fewer than a whole read.
    ASSERT_GT(readsWhole, 200) << "few reads: too small a JPEG to show that a read stops";
    for (const int cancelAfter : {0, 3, readsWhole / 2}) {
        SCOPED_TRACE(cancelAfter);
        int asked = 0;
        // Answers true from question cancelAfter + 1 onwards, so 0 cancels at the very first one.
        const LoadedScan scan = LoadScanFromData(jpeg, QStringLiteral("scan.jpg"), [&] { return ++asked > cancelAfter; });
        EXPECT_EQ(scan.problem, QStringLiteral("Cancelled."));
        EXPECT_TRUE(scan.image.isNull());
        // Every reader Qt has looks at the start once; then nothing more is read.
        EXPECT_LE(asked, cancelAfter + 32) << "the decoder went on reading";
    }
}
