/*
 * Works out how a disc is spread over paper and draws each page in millimetres. The layout gives
 * every page a rectangle of the disc, measured from the disc's centre, and the place of that
 * centre on the paper. Painting clips to that rectangle and shifts the same whole disc under it,
 * so the tiles fit together without being drawn differently. Alignment marks, ruler and label
 * follow once the clip is gone.
 */
#include "disc/PageLayout.h"
#include "disc/DiscPainter.h"
#include "disc/PainterDiscCanvas.h"

#include <QPainter>
#include <cmath>

QPageSize PaperPageSize(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QPageSize(QPageSize::Letter);
    case Paper::A3:
        return QPageSize(QPageSize::A3);
    case Paper::A4:
        break;
    }
    // A4 shares this return with any value outside the enum.
    return QPageSize(QPageSize::A4);
}

QList<DiscPage> LayOutPages(double diameterMm, QSizeF pageMm)
{
    // On A4, 210 x 297 mm, this leaves 190 x 255 mm, with the ruler strip taken off the height.
    const QSizeF usable(pageMm.width() - 2 * PageMarginMm, pageMm.height() - 2 * PageMarginMm - RulerStripMm);
    const double radius = diameterMm / 2;
    if (diameterMm <= usable.width() && diameterMm <= usable.height()) {
        DiscPage page;
        page.discArea = QRectF(-radius, -radius, diameterMm, diameterMm);
        // Centred across the page, but placed at the top margin so that the ruler and label have
        // room below.
        page.discAt = QPointF(pageMm.width() / 2, PageMarginMm + radius);
        return {page};
    }
    // Tiles overlap, so that neighbours can be laid over each other and glued.
    const auto count = [&](double usableLength) {
        // Each tile after the first adds its length less the overlap. A 300 mm disc on A4 needs
        // ceil(285 / 175) = 2 columns and ceil(285 / 240) = 2 rows. The usable length must be
        // greater than the overlap.
        return std::max(1, int(std::ceil((diameterMm - TileOverlapMm) / (usableLength - TileOverlapMm))));
    };
    const int columns = count(usable.width()), rows = count(usable.height());
    QList<DiscPage> pages;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            DiscPage page;
            page.row = row, page.column = column, page.rows = rows, page.columns = columns;
            // For that disc the second column starts at -150 + 175 = 25 mm, while the first
            // reaches 40 mm: the 15 mm overlap.
            const QPointF corner(-radius + column * (usable.width() - TileOverlapMm),
                                 -radius + row * (usable.height() - TileOverlapMm));
            page.discArea = QRectF(corner, usable);
            // Puts the tile's corner on the page margin. The centre itself may lie off the paper,
            // as at x = 10 - 25 = -15 mm in the second column.
            page.discAt = QPointF(PageMarginMm, PageMarginMm) - corner;
            pages << page;
        }
    return pages;
}

namespace {

// Crosses in the middle of every overlap, at the same place on the disc on
// both pages that share it.
void PaintAlignmentMarks(QPainter& painter, const DiscPage& page, double diameterMm)
{
    const double radius = diameterMm / 2, size = 4;
    // Must match the steps in LayOutPages, or the marks would miss the overlaps.
    const double stepX = page.discArea.width() - TileOverlapMm, stepY = page.discArea.height() - TileOverlapMm;
    QList<QPointF> marks;
    for (int column = 0; column < page.columns; ++column)
        for (int row = 0; row < page.rows; ++row) {
            // Marks sit halfway along each tile's side, and every page works out the marks of the
            // whole grid, so neighbours agree on them.
            const QPointF middle(-radius + column * stepX + page.discArea.width() / 2,
                                 -radius + row * stepY + page.discArea.height() / 2);
            if (column > 0) // the seam with the column to the left
                marks << QPointF(-radius + column * stepX + TileOverlapMm / 2, middle.y());
            if (row > 0) // the seam with the row above
                marks << QPointF(middle.x(), -radius + row * stepY + TileOverlapMm / 2);
        }
    painter.setPen(QPen(Qt::black, 0.2));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& mark : marks) {
        // Keeps the marks that fall on this page; one in an overlap, such as x = 32.5 mm above,
        // passes on both neighbours.
        if (!page.discArea.contains(mark))
            continue;
        const QPointF at = page.discAt + mark;
        painter.drawLine(at - QPointF(size, 0), at + QPointF(size, 0));
        painter.drawLine(at - QPointF(0, size), at + QPointF(0, size));
        painter.drawEllipse(at, size / 2, size / 2);
    }
}

// 50 mm with a tick every millimetre and a label: measure it to check the scale.
void PaintRulerAndLabel(QPainter& painter, const DiscDesign& design, const DiscPage& page, QSizeF pageMm)
{
    const bool single = page.rows * page.columns == 1;
    // A single page has the ruler 8 mm below the disc; a tiled one has it 6 mm into the strip that
    // the layout kept free.
    const double top = single ? page.discAt.y() + design.settings.diameterMm / 2 + 8
                              : pageMm.height() - PageMarginMm - RulerStripMm + 6;
    const double left = single ? page.discAt.x() - design.settings.diameterMm / 2 : PageMarginMm;
    painter.setPen(QPen(Qt::black, 0.2));
    painter.drawLine(QPointF(left, top), QPointF(left + 50, top));
    for (int mm = 0; mm <= 50; ++mm)
        painter.drawLine(QPointF(left + mm, top),
                         QPointF(left + mm, top + (mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 1.5)));
    const int frames = design.FrameCount();
    QString first = QStringLiteral("Disc %1 mm, %2 frames, %3 slits")
                        .arg(design.settings.diameterMm, 0, 'g', 6).arg(frames)
                        .arg(SlitCount(design.settings, frames));
    if (!single)
        first += QStringLiteral(", page %1 of %2 (row %3, column %4)")
                     .arg(page.row * page.columns + page.column + 1).arg(page.rows * page.columns)
                     .arg(page.row + 1).arg(page.column + 1);
    const QString second = QStringLiteral("The ruler is 50 mm long. If it is not, print again at 100 % (no fitting to the page).");
    QFont font(QStringLiteral("Liberation Sans"));
    // The font is set large and scaled down, because the painter's unit is a whole millimetre. The
    // second line, 130 units down, ends up 3.9 mm below the first.
    font.setPixelSize(100);
    painter.save();
    painter.translate(left + 55, top + 1.5);
    painter.scale(0.03, 0.03); // 3 mm text
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), first);
    painter.drawText(QPointF(0, 130), second);
    painter.restore();
}

} // namespace

void PaintDiscPage(QPainter& painter, const DiscDesign& design, const DiscPage& page, QSizeF pageMm)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set before the shift, so the rectangle is in page coordinates.
    painter.setClipRect(QRectF(page.discAt + page.discArea.topLeft(), page.discArea.size()));
    painter.translate(page.discAt);
    PainterDiscCanvas canvas(painter);
    PaintDisc(canvas, design);
    // Drops the clip and the shift; otherwise the ruler and label, which lie outside the disc's
    // area, would be cut off.
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (page.rows * page.columns > 1)
        PaintAlignmentMarks(painter, page, design.settings.diameterMm);
    PaintRulerAndLabel(painter, design, page, pageMm);
    painter.restore();
}
