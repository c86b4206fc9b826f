/*
 * Lays a drum's long drawing out in rows on one white image. It first tries each row count for the
 * largest scale, then paints the entire drawing once per row, shifted and clipped so that only
 * that row's piece shows.
 */
#include "designer/views/StripsPicture.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/ZoetropePainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MostRows = 8;
constexpr double RowGapMm = 6;

} // namespace

QImage StripsPicture(const DiscDesign& design, QSize pixels)
{
    const ZoetropeSettings drum = DrumOf(design.settings);
    const QRectF extent = ZoetropeExtent(drum, design.FrameCount());
    if (pixels.width() < 8 || pixels.height() < 8 || extent.isEmpty())
        return QImage();
    // The row count that draws the strips largest.
    int rows = 1;
    double scale = 0;
    for (int n = 1; n <= MostRows; ++n) {
        const double width = extent.width() / n, height = n * extent.height() + (n - 1) * RowGapMm;
        const double fit = std::min(pixels.width() / width, pixels.height() / height);
        // For an extent of 1000 by 60 in 400 by 400 pixels, 3 rows give a scale of 1.2, 4 give
        // 1.55 and 5 give 1.23, so 4 wins. On a tie the fewer rows stay.
        if (fit > scale)
            scale = fit, rows = n;
    }
    const double rowLength = extent.width() / rows;
    const QSize size(std::max(1, int(rowLength * scale)),
                     std::max(1, int((rows * extent.height() + (rows - 1) * RowGapMm) * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int row = 0; row < rows; ++row) {
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, row * (extent.height() + RowGapMm));
        painter.setClipRect(QRectF(0, -1, rowLength, extent.height() + 2));
        // Comes after the clip, so the row's window stays put while the drawing slides left
        // beneath it.
        painter.translate(-row * rowLength, 0);
        PainterDiscCanvas canvas(painter);
        PaintZoetrope(canvas, drum, design.frames);
        painter.restore();
    }
    return image;
}
