/*
 * Prints a disc to a page image, draws test pictures into its boxes, and measures dots and colours
 * in pictures. PrintPage writes the PDF and hands it to PdfPage, which renders it and works out
 * the transform from disc millimetres to page pixels that DrawIntoBoxes draws through.
 * DrawnDotPlace and FoundDotPlace both speak in fractions of the picture, so their results compare
 * at any resolution.
 */
#include "tests/support/DrawnDisc.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/design/RingGeometry.h"
#include "disc/output/DiscOutputs.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

QPointF DrawnDotPlace(int k, int frames)
{
    // Spreads the dots from 0.2 to 0.8 of the width and sets even ones higher than odd. Of 4
    // frames, k = 1 lies at 0.4 across and 0.42 down; the max keeps a single frame from dividing
    // by zero.
    return {0.2 + 0.6 * k / std::max(frames - 1, 1), k % 2 == 0 ? 0.22 : 0.42};
}

QSizeF PictureBoxMm(const DiscDesign& blank, int k, int ring)
{
    for (const PlacedPicture& placed : PlacedPictures(blank))
        if (placed.ring == ring && placed.index == k)
            return placed.placement.box.size();
    // An invalid size when the disc has no such ring or picture.
    return {};
}

PrintedPage PrintPage(const DiscDesign& design, Paper paper, double dpi)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("disc.pdf");
    QFile file(pdf);
    if (file.open(QIODevice::WriteOnly))
        file.write(DiscPdf(design, paper, "drawn"));
    // Flushes the PDF to disk before another process reads it.
    file.close();
    // The temporary directory goes when this returns, so the page is rendered while it still
    // exists.
    return PdfPage(pdf, design.settings, paper, dpi);
}

PrintedPage PdfPage(const QString& pdf, const DiscSettings& settings, Paper paper, double dpi)
{
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-png", "-singlefile", pdf,
                                               dir.filePath("page")});
    process.waitForFinished(120000);
    const DiscPage page = LayOutPages(settings, PaperPageSize(paper).size(QPageSize::Millimeter)).first();
    // Qt applies the left factor first, so the page is shifted in millimetres and then scaled: at
    // 300 dpi, 10 mm come to about 118 pixels.
    const double perMm = dpi / 25.4;
    return {QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32), dpi,
            QTransform::fromTranslate(page.discAt.x(), page.discAt.y()) * QTransform::fromScale(perMm, perMm)};
}

void DrawIntoBoxes(PrintedPage& page, const DiscDesign& blank)
{
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedPicture& placed : PlacedPictures(blank)) {
        const PicturePlacement& picture = placed.placement;
        const int k = placed.index, frames = int(RingFrames(blank, placed.ring).size());
        const QRectF& box = picture.box;
        // From the box to the disc, then from the disc to the page. It replaces the transform of
        // the picture before, so nothing adds up.
        painter.setTransform(picture.placement * page.discToPage);
        const QPointF dot = DrawnDotPlace(k, frames);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(170, 20, 30));
        painter.drawEllipse(QPointF(box.left() + dot.x() * box.width(), box.top() + dot.y() * box.height()),
                            DrawnDotMm / 2, DrawnDotMm / 2);
        QFont font;
        // In the painter's units, here millimetres; a low box could round down to 0, which Qt does
        // not take as a size.
        font.setPixelSize(std::max(1, int(box.height() * 0.2)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 0.05 * box.width(), box.top() + 0.55 * box.height(), 0.3 * box.width(),
                                0.22 * box.height()),
                         Qt::AlignCenter, QString::number(k + 1));
    }
}

QPointF FoundDotPlace(const QImage& picture)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // The dot's 170, 20, 30 passes, while black, white and greys fail for want of a lead
            // in red. The margins leave room for blurred edges.
            if (qRed(p) > 90 && qRed(p) > qGreen(p) + 50 && qRed(p) > qBlue(p) + 50) {
                // Half a pixel more, to measure from pixel centres.
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    // No red at all gives a place outside the picture, which no real dot can have.
    return n == 0 ? QPointF(-1, -1) : QPointF(sx / n / picture.width(), sy / n / picture.height());
}

QColor MeanColour(const QImage& picture, const QRectF& part)
{
    // `part` is in fractions and must lie inside the picture. At least one pixel is taken each
    // way, so the division below has a count.
    const QRect area(int(part.left() * picture.width()), int(part.top() * picture.height()),
                     std::max(1, int(part.width() * picture.width())), std::max(1, int(part.height() * picture.height())));
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}
