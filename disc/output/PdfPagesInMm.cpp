/*
 * Paints a whole PDF into memory through one painter, setting paper and millimetre scale for each
 * page before the callback paints it, then has the finished bytes marked for unscaled printing.
 */
#include "disc/output/PdfPagesInMm.h"
#include "disc/output/PdfViewerPreferences.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

QByteArray PaintPdfInMm(const QString& title, int pages, const std::function<QPageLayout(int)>& layoutOf,
                        const std::function<void(QPainter&, int, QSizeF)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tessaline"));
    writer.setTitle(title);
    writer.setResolution(1200);
    // Starting the painter opens the first page, so its layout must be set by then; later layouts
    // likewise go before newPage().
    writer.setPageLayout(layoutOf(0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Exception(QCoreApplication::translate("PdfPagesInMm", "The PDF could not be started."));
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutOf(i));
            writer.newPage();
        }
        // Without the reset the scale, 1200 / 25.4 = 47.2 dots per mm, would multiply from page to
        // page.
        painter.resetTransform();
        painter.scale(writer.resolution() / 25.4, writer.resolution() / 25.4);
        paint(painter, i, writer.pageLayout().fullRect(QPageLayout::Millimeter).size());
    }
    painter.end();
    buffer.close();
    return WithPrintScalingNone(bytes);
}
