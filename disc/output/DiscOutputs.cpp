/*
 * Turns one design into the contents of a PDF, SVG, PNG or animated GIF. Each function works from
 * its arguments and keeps nothing between calls. The first three take their size from millimetres,
 * through the page layout or the painted extent, and DiscPng only encodes what DiscImage paints.
 * The GIF is sized in pixels instead and plays the simulated view.
 */
#include "disc/output/DiscOutputs.h"
#include "disc/output/GifWriter.h"
#include "disc/output/PdfPagesInMm.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/paint/DiscPainter.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/SvgDiscCanvas.h"
#include "disc/simulate/ViewSimulation.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

QByteArray DiscPdf(const DiscDesign& design, Paper paper, const QString& title)
{
    const QPageSize paperSize = PaperPageSize(paper);
    const QList<DiscPage> pages = LayOutPages(design.settings, paperSize.size(QPageSize::Millimeter));
    const auto layoutOf = [&](const DiscPage& page) {
        return QPageLayout(paperSize, page.orientation, QMarginsF(0, 0, 0, 0));
    };
    return PaintPdfInMm(title, int(pages.size()), [&](int i) { return layoutOf(pages[i]); },
                        [&](QPainter& painter, int i, QSizeF) { PaintDiscPage(painter, design, pages[i]); });
}

QByteArray DiscSvg(const DiscDesign& design, const QString& title)
{
    SvgDiscCanvas canvas;
    PaintDisc(canvas, design);
    return canvas.Document(PaintedExtent(design.settings), title);
}

long long DiscImagePixels(double diameterMm, int dpi)
{
    // At 300 dpi a 120 mm disc is 120 / 25.4 * 300 = 1417.3, so 1417 pixels a side and 2007889 in
    // all.
    const long long side = std::llround(diameterMm / 25.4 * dpi);
    return side * side;
}

long long DiscImagePixels(const DiscSettings& settings, int dpi)
{
    const QRectF extent = PaintedExtent(settings);
    // Each side is rounded before multiplying, just as DiscImage rounds them, so the count is
    // exactly that of the picture it would make.
    return std::llround(extent.width() / 25.4 * dpi) * std::llround(extent.height() / 25.4 * dpi);
}

QImage DiscImage(const DiscDesign& design, int dpi)
{
    const QRectF extent = PaintedExtent(design.settings);
    const QSize size(int(std::lround(extent.width() / 25.4 * dpi)), int(std::lround(extent.height() / 25.4 * dpi)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw Exception(QCoreApplication::translate("DiscOutputs", "Not enough memory for a %1 x %2 picture.")
                            .arg(size.width())
                            .arg(size.height()));
    image.fill(Qt::transparent);
    // QImage keeps its resolution per metre: 300 dpi becomes 300 / 0.0254, rounded to 11811 dots.
    const int perMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    PaintDiscExtent(image, design, extent);
    return image;
}

QByteArray DiscPng(const DiscDesign& design, int dpi)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(DiscImage(design, dpi)))
        throw Exception(
            QCoreApplication::translate("DiscOutputs", "The PNG could not be encoded: %1").arg(writer.errorString()));
    return bytes;
}

QByteArray ViewGif(const DiscDesign& design, int side)
{
    const ViewGifPlan plan = PlanViewGif(design);
    const ViewSimulation view(design, side);
    // EncodeGif asks for each frame twice, so the view works out each moment twice rather than all
    // frames being held at once.
    return EncodeGif(plan.frames, QSize(side, side), [&](int f) { return view.Glimpse(f * plan.step); }, plan.delaysCs);
}
