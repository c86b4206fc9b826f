// A batch's contact sheet read back as a teacher would see it: pdftotext for
// the names, warnings and reasons, pdftoppm for the discs, twelve to a page.
#include "disc/output/ContactSheet.h"
#include "platform/SafeFile.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

DiscDesign ColouredDisc(int hue)
{
    DiscDesign design;
    for (int k = 0; k < 10; ++k) {
        QImage frame(30, 40, QImage::Format_RGB32);
        frame.fill(QColor::fromHsv(hue, 200, 150 + k * 8));
        design.frames << frame;
    }
    return design;
}

// The discs drawn on a page: strongly coloured or dark ink, grown by 2.5 mm so
// that a disc's pictures join into one blob, counted where a blob is at least
// 35 mm across both ways (a name, a warning or "not read" is not).
int DiscsOnPage(const QImage& page, int dpi)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height(), grow = int(2.5 * dpi / 25.4 + 0.5);
    QList<bool> ink(qsizetype(w) * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 100 || c.value() < 160)
                for (int yy = std::max(0, y - grow); yy <= std::min(h - 1, y + grow); ++yy)
                    for (int xx = std::max(0, x - grow); xx <= std::min(w - 1, x + grow); ++xx)
                        ink[yy * w + xx] = true;
        }
    const int least = int(35 * dpi / 25.4);
    int discs = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink[y * w + x])
                continue;
            QList<QPoint> stack{QPoint(x, y)};
            ink[y * w + x] = false;
            QRect bounds(x, y, 1, 1);
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                bounds |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h && ink[n.y() * w + n.x()]) {
                        ink[n.y() * w + n.x()] = false;
                        stack << n;
                    }
                }
            }
            discs += bounds.width() >= least && bounds.height() >= least;
        }
    return discs;
}

} // namespace

TEST(ContactSheet, EveryDiscIsOnItWithItsNameAndWarningsAndEveryUnreadScanWithItsReason)
{
    CurrentTempDir dir;
    QList<ContactEntry> entries;
    for (int i = 1; i <= 13; ++i) {
        const QStringList notes = i == 4 ? QStringList{"printed at 94 %: print blanks at 100 % (\"actual size\")"}
                                         : QStringList{};
        entries << ContactEntry{QStringLiteral("pupil-%1.jpg").arg(i), ContactThumbnail(ColouredDisc(i * 25)), notes, true};
    }
    entries.insert(6, ContactEntry{"smudged.jpg", {}, {"the settings code cannot be read"}, false});
    const QString pdf = dir.File("contact-sheet.pdf");
    WriteFileSafely(pdf, ContactSheetPdf(entries, QStringLiteral("Scans read back")));

    ASSERT_EQ(PdfInfo(pdf, "Pages"), "2");
    EXPECT_TRUE(PdfInfo(pdf, "Page size").endsWith("(A4)")) << PdfInfo(pdf, "Page size").toStdString();
    const QString first = PdfText(pdf, 1), second = PdfText(pdf, 2);
    const QString simplified = first.simplified();
    EXPECT_TRUE(simplified.contains("Scans read back: 13 discs read, 1 not read, 1 with a warning (page 1 of 2)"))
        << first.toStdString();
    EXPECT_TRUE(simplified.contains("printed at 94 %")) << first.toStdString();
    EXPECT_TRUE(simplified.contains("not read")) << first.toStdString();
    EXPECT_TRUE(simplified.contains("the settings code cannot be read")) << first.toStdString();
    // Twelve to a page, in the batch's order.
    for (int i = 0; i < 14; ++i) {
        const QString name = entries[i].name;
        EXPECT_EQ((i < 12 ? first : second).contains(name), true) << name.toStdString();
        EXPECT_EQ((i < 12 ? second : first).contains(name), false) << name.toStdString();
    }
    // Each disc read is drawn: 11 on the first page (the twelfth place is the unread scan's), 2 on the second.
    EXPECT_EQ(DiscsOnPage(RasterisePdfPage(pdf, 30, 1), 30), 11);
    EXPECT_EQ(DiscsOnPage(RasterisePdfPage(pdf, 30, 2), 30), 2);
    EXPECT_EQ(PdfImageCount(pdf, 1), 11);
    EXPECT_EQ(PdfImageCount(pdf, 2), 2);
}

TEST(ContactSheet, AnEmptyBatchIsOnePageThatSaysSo)
{
    CurrentTempDir dir;
    const QString pdf = dir.File("contact-sheet.pdf");
    WriteFileSafely(pdf, ContactSheetPdf({ContactEntry{"blank.png", {}, {"no registration marks found"}, false}},
                                         QStringLiteral("Scans read back")));
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    const QString text = PdfText(pdf, 1).simplified();
    EXPECT_TRUE(text.contains("Scans read back: 0 discs read, 1 not read")) << text.toStdString();
    EXPECT_TRUE(text.contains("blank.png")) << text.toStdString();
    EXPECT_TRUE(text.contains("no registration marks found")) << text.toStdString();
}
