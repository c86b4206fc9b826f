/*
 * Writes a strip blank to a temporary PDF, rasterises its pages and, when asked, draws dots and
 * numbers into their frame boxes. The PDF and the page list are made from the same settings, frame
 * count and paper, which is what lets entry p be paired with PDF page p + 1. Each result carries
 * its own millimetre-to-pixel transform, and the drawing goes through it.
 */
#include "tests/support/DrawnStrip.h"
#include "disc/output/StripBlankOutputs.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/StripBlank.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/PdfPages.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

void DrawIntoStripBoxes(PrintedStripPage& printed)
{
    QPainter painter(&printed.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in page millimetres, so the boxes and DrawnDotMm are used as
    // they stand at whatever dpi.
    painter.setTransform(printed.pageToImage);
    const QList<QRectF> boxes = StripPieceBoxes(printed.page);
    const int first = StripPieceFirstFrame(printed.page);
    for (int i = 0; i < int(boxes.size()); ++i) {
        const QRectF& box = boxes[i];
        // The boxes are counted within one page, k across the whole blank: box 2 of a page
        // starting at frame 12 is k = 14, and is labelled 15.
        const int k = first + i;
        const QPointF dot = DrawnDotPlace(k, printed.page.frames);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(170, 20, 30));
        painter.drawEllipse(QPointF(box.left() + dot.x() * box.width(), box.top() + dot.y() * box.height()),
                            DrawnDotMm / 2, DrawnDotMm / 2);
        QFont font;
        // A font "pixel" is a millimetre under this transform. A box 12 mm high gives int(2.4) =
        // 2, and the floor of 1 is there because Qt refuses a size of zero.
        font.setPixelSize(std::max(1, int(box.height() * 0.2)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 0.05 * box.width(), box.top() + 0.55 * box.height(), 0.3 * box.width(),
                                0.22 * box.height()),
                         Qt::AlignCenter, QString::number(k + 1));
    }
}

} // namespace

QList<PrintedStripPage> PrintStripBlank(const DiscSettings& settings, int frames, Paper paper, double dpi, bool drawn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("strip.pdf");
    QFile file(pdf);
    if (file.open(QIODevice::WriteOnly))
        file.write(StripBlankPdf(settings, frames, paper, "strip"));
    // Closing flushes the bytes to disk before the PDF is read back by its path.
    file.close();
    const QList<PrintedDisc> pages = StripBlankPages(settings, frames, paper);
    const QSizeF paperMm = PaperPageSize(paper).size(QPageSize::Millimeter);
    const double perMm = dpi / 25.4;
    QList<PrintedStripPage> printed;
    for (int p = 0; p < int(pages.size()); ++p) {
        // As StripBlankOutputs lays a page out: the frame's middle across, its marks' extent from the top margin.
        const QPointF origin(std::min(paperMm.width(), paperMm.height()) / 2,
                             PageMarginMm - MarkedExtent(pages[p].settings).top());
        // Qt applies the left transform first: a point is moved by the origin in millimetres, then
        // scaled. At 254 dpi, with the origin at (105, 20), the point (0, 0) lands on pixel (1050,
        // 200).
        PrintedStripPage page{RasterisePdfPage(pdf, int(dpi), p + 1).convertToFormat(QImage::Format_RGB32), dpi,
                              QTransform::fromTranslate(origin.x(), origin.y()) * QTransform::fromScale(perMm, perMm),
                              pages[p]};
        if (drawn)
            DrawIntoStripBoxes(page);
        printed << page;
    }
    return printed;
}
