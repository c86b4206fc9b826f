#include "disc/output/PageLayout.h"
#include "disc/paint/DiscPainter.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/RegistrationMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <optional>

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
    return QPageSize(QPageSize::A4);
}

namespace {

QRectF Printable(QSizeF pageMm)
{
    return QRectF(PageMarginMm, PageMarginMm, pageMm.width() - 2 * PageMarginMm, pageMm.height() - 2 * PageMarginMm);
}

DiscPage SheetAs(QPageLayout::Orientation orientation, QSizeF paperMm)
{
    DiscPage page;
    page.orientation = orientation;
    page.pageMm = orientation == QPageLayout::Landscape ? paperMm.transposed() : paperMm;
    return page;
}

// The whole extent (disc mm) at the top, centred, with the ruler and label below it.
std::optional<DiscPage> WholeWithMarksBelow(const QRectF& extent, DiscPage page)
{
    const QRectF area = Printable(page.pageMm);
    if (extent.width() > area.width() || extent.height() + MarksGapMm + MarksHeightMm > area.height())
        return std::nullopt;
    page.discArea = extent;
    page.discAt = QPointF(area.center().x() - extent.center().x(), area.top() - extent.top());
    page.marks = QRectF(area.left(), area.top() + extent.height() + MarksGapMm, area.width(), MarksHeightMm);
    return page;
}

// The whole extent at the top left, with the ruler and label to its right.
std::optional<DiscPage> WholeWithMarksBeside(const QRectF& extent, DiscPage page)
{
    const QRectF area = Printable(page.pageMm);
    if (extent.width() + MarksGapMm + MarksWidthMm > area.width() || extent.height() > area.height())
        return std::nullopt;
    page.discArea = extent;
    page.discAt = area.topLeft() - extent.topLeft();
    const double left = area.left() + extent.width() + MarksGapMm;
    page.marks = QRectF(left, area.top(), area.right() - left, area.height());
    return page;
}

// Tiles overlap, so that neighbours can be laid over each other and glued;
// the ruler and label take a strip at the foot of every page.
QList<DiscPage> Tiles(double diameterMm, const DiscPage& sheet)
{
    const QRectF area = Printable(sheet.pageMm);
    const QSizeF tile(area.width(), area.height() - MarksGapMm - MarksHeightMm);
    const auto count = [&](double tileLength) {
        const double step = std::max(1.0, tileLength - TileOverlapMm);
        return std::max(1, int(std::ceil((diameterMm - TileOverlapMm) / step)));
    };
    const int columns = count(tile.width()), rows = count(tile.height());
    const double radius = diameterMm / 2;
    QList<DiscPage> pages;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            DiscPage page = sheet;
            page.row = row, page.column = column, page.rows = rows, page.columns = columns;
            const QPointF corner(-radius + column * (tile.width() - TileOverlapMm),
                                 -radius + row * (tile.height() - TileOverlapMm));
            page.discArea = QRectF(corner, tile);
            page.discAt = area.topLeft() - corner;
            page.marks = QRectF(area.left(), area.bottom() - MarksHeightMm, area.width(), MarksHeightMm);
            pages << page;
        }
    return pages;
}

} // namespace

namespace {

// Whole on one page when `extent` (disc mm) fits, else the disc's square tiled.
QList<DiscPage> LayOut(const QRectF& extent, double diameterMm, QSizeF paperMm)
{
    const DiscPage asGiven = SheetAs(QPageLayout::Portrait, paperMm);
    const DiscPage turned = SheetAs(QPageLayout::Landscape, paperMm);
    for (const DiscPage& sheet : {asGiven, turned}) {
        if (const auto page = WholeWithMarksBelow(extent, sheet))
            return {*page};
        if (const auto page = WholeWithMarksBeside(extent, sheet))
            return {*page};
    }
    // Registration marks across tiles could not be found again: tiles show the disc alone.
    const QList<DiscPage> upright = Tiles(diameterMm, asGiven), across = Tiles(diameterMm, turned);
    return across.size() < upright.size() ? across : upright;
}

} // namespace

QList<DiscPage> LayOutPages(double diameterMm, QSizeF paperMm)
{
    const double radius = diameterMm / 2;
    return LayOut(QRectF(-radius, -radius, diameterMm, diameterMm), diameterMm, paperMm);
}

QList<DiscPage> LayOutPages(const DiscSettings& settings, QSizeF paperMm)
{
    return LayOut(PaintedExtent(settings), settings.diameterMm, paperMm);
}

namespace {

// Crosses in the middle of every overlap, at the same place on the disc on
// both pages that share it.
void PaintAlignmentMarks(QPainter& painter, const DiscPage& page, double diameterMm)
{
    const double radius = diameterMm / 2, size = 4;
    const double stepX = page.discArea.width() - TileOverlapMm, stepY = page.discArea.height() - TileOverlapMm;
    QList<QPointF> marks;
    for (int column = 0; column < page.columns; ++column)
        for (int row = 0; row < page.rows; ++row) {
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
        if (!page.discArea.contains(mark))
            continue;
        const QPointF at = page.discAt + mark;
        painter.drawLine(at - QPointF(size, 0), at + QPointF(size, 0));
        painter.drawLine(at - QPointF(0, size), at + QPointF(0, size));
        painter.drawEllipse(at, size / 2, size / 2);
    }
}

// "12 frames", or on a disc of rings "rings of 12, 9 and 6 frames".
QString FramesText(const DiscDesign& design)
{
    if (design.RingCount() == 1)
        return QStringLiteral("%1 frames").arg(design.FrameCount());
    QStringList counts{QString::number(design.FrameCount())};
    for (const InnerRing& ring : design.innerRings)
        counts << QString::number(ring.FrameCount());
    const QString last = counts.takeLast();
    return QStringLiteral("rings of %1 and %2 frames").arg(counts.join(QStringLiteral(", ")), last);
}

QString LabelText(const DiscDesign& design, const DiscPage& page)
{
    const int frames = design.FrameCount();
    QString first = QStringLiteral("Disc %1 mm, %2, %3 slits")
                        .arg(design.settings.diameterMm, 0, 'g', 6).arg(FramesText(design))
                        .arg(SlitCount(design.settings, frames));
    if (design.settings.mirror) // seen in a mirror: a person drawing on a blank must know it
        first += design.settings.drawingGuides ? QStringLiteral(", for a mirror: what is drawn is seen flipped")
                                               : QStringLiteral(", for a mirror: the pictures are printed flipped");
    if (page.rows * page.columns > 1)
        first += QStringLiteral(", page %1 of %2 (row %3, column %4)")
                     .arg(page.row * page.columns + page.column + 1).arg(page.rows * page.columns)
                     .arg(page.row + 1).arg(page.column + 1);
    return first + QStringLiteral("\nThe ruler is 50 mm long. If it is not, print again at 100 % (no fitting to the page).");
}

constexpr double RulerHeightMm = 6; // the ruler's ticks and the space below them
constexpr double TextUnitsPerMm = 100; // the font is sized in hundredths of its height, for exact metrics

// The text wrapped into `box`, at 3 mm, or smaller down to a still readable 2 mm
// when it does not fit at 3.
void PaintFittedText(QPainter& painter, const QString& text, const QRectF& box)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(TextUnitsPerMm));
    const QFontMetricsF metrics(font);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    double heightMm = 3;
    for (; heightMm > 2; heightMm -= 0.25) {
        const double scale = heightMm / TextUnitsPerMm;
        const QRectF units(0, 0, box.width() / scale, box.height() / scale);
        const QRectF needed = metrics.boundingRect(units, flags, text);
        if (needed.width() <= units.width() && needed.height() <= units.height())
            break;
    }
    const double scale = heightMm / TextUnitsPerMm;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, box.width() / scale, box.height() / scale), flags, text);
    painter.restore();
}

// 50 mm with a tick every millimetre and a label: measure it to check the scale.
void PaintRulerAndLabel(QPainter& painter, const DiscDesign& design, const DiscPage& page)
{
    const double left = page.marks.center().x() - 25, top = page.marks.top();
    painter.setPen(QPen(Qt::black, 0.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, top), QPointF(left + 50, top));
    for (int mm = 0; mm <= 50; ++mm)
        painter.drawLine(QPointF(left + mm, top),
                         QPointF(left + mm, top + (mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 1.5)));
    PaintFittedText(painter, LabelText(design, page), page.marks.adjusted(0, RulerHeightMm, 0, 0));
}

} // namespace

void PaintDiscPage(QPainter& painter, const DiscDesign& design, const DiscPage& page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRectF(page.discAt + page.discArea.topLeft(), page.discArea.size()));
    painter.translate(page.discAt);
    PainterDiscCanvas canvas(painter);
    PaintDisc(canvas, design);
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (page.rows * page.columns > 1)
        PaintAlignmentMarks(painter, page, design.settings.diameterMm);
    PaintRulerAndLabel(painter, design, page);
    painter.restore();
}
