/*
 * Lays a list of scan results out as a PDF grid, each cell holding a picture, a name and notes.
 * ContactThumbnail runs first, once per disc, and its PNG travels in a ContactEntry to
 * ContactSheetPdf, which counts the pages, builds one heading for them and hands PaintPdfInMm a
 * callback that paints page by page. All positions are in millimetres; only the two text helpers
 * switch to a finer unit, and they must agree on font and wrapping, because one measures the room
 * the other fills.
 */
#include "disc/output/ContactSheet.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/PdfPagesInMm.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int ThumbnailPixels = 360;
constexpr double MarginMm = 12;
constexpr double HeadingMm = 12;   // the heading's band at the top of each page
constexpr double DiscSideMm = 44;  // each disc's square in its cell
constexpr double UnitsPerMm = 100; // text is set in hundredths of a millimetre, for exact metrics

// `text` in `box` (mm), `heightMm` tall, wrapped; cut at the box's foot.
void PaintText(QPainter& painter, const QString& text, const QRectF& box, double heightMm, bool bold, QColor colour,
               int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap)
{
    // Font, scale and wrapping here match TextHeightMm; change one without the other and a
    // measured name no longer fits its box.
    QFont font(QStringLiteral("Liberation Sans"));
    // setPixelSize takes whole numbers, so text 2.4 mm tall would lose its fraction if set in mm;
    // in these units it is 240.
    font.setPixelSize(int(heightMm * UnitsPerMm));
    font.setBold(bold);
    painter.save();
    // Moved while the painter still counts in mm, then scaled down, so that the box's corner
    // becomes the origin of the finer units. save and restore keep scale, clip, font and pen from
    // reaching the next thing painted.
    painter.translate(box.topLeft());
    painter.scale(1 / UnitsPerMm, 1 / UnitsPerMm);
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF units(0, 0, box.width() * UnitsPerMm, box.height() * UnitsPerMm);
    painter.setClipRect(units);
    painter.drawText(units, flags, text);
    painter.restore();
}

// How tall `text` stands wrapped into `widthMm`, in mm.
double TextHeightMm(const QString& text, double widthMm, double heightMm, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(heightMm * UnitsPerMm));
    font.setBold(bold);
    // A box 10,000 mm tall, so that the height found is the text's own and is not held back by the
    // box.
    const QRectF units(0, 0, widthMm * UnitsPerMm, 1e6);
    return QFontMetricsF(font).boundingRect(units, Qt::AlignHCenter | Qt::TextWordWrap, text).height() / UnitsPerMm;
}

// Fills the cell from the top down: picture, name at its full height, then notes in what is left.
// On A4 a cell is 65.25 mm tall and the name starts 46.5 mm down, which leaves 18.75 mm for name
// and notes together; notes that run over are clipped at the cell's foot.
void PaintEntry(QPainter& painter, const ContactEntry& entry, const QRectF& cell)
{
    const QRectF disc(cell.center().x() - DiscSideMm / 2, cell.top() + 1, DiscSideMm, DiscSideMm);
    if (entry.read) {
        QImage thumbnail;
        thumbnail.loadFromData(entry.thumbnail, "PNG");
        if (!thumbnail.isNull()) { // a disc fills its square; a strip's piece, wider than tall, lies across its middle
            // A piece of 360 by 90 pixels becomes 44 by 11 mm and is centred, with 16.5 mm free
            // above and below it.
            const QSizeF fitted = QSizeF(thumbnail.size()).scaled(disc.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(disc.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), thumbnail);
        }
    } else {
        // An empty place where the disc would be, crossed: nothing came back.
        painter.setPen(QPen(QColor(170, 40, 40), 0.4, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc.adjusted(4, 4, -4, -4));
        PaintText(painter, QStringLiteral("not read"), disc, 4, true, QColor(170, 40, 40),
                  Qt::AlignCenter | Qt::TextWordWrap);
    }
    double top = disc.bottom() + 1.5;
    const double width = cell.width() - 2;
    const double nameHeight = TextHeightMm(entry.name, width, 3, true);
    PaintText(painter, entry.name, QRectF(cell.left() + 1, top, width, nameHeight), 3, true, Qt::black);
    top += nameHeight + 0.5;
    const QString notes = entry.notes.join(QStringLiteral("; "));
    if (!notes.isEmpty())
        PaintText(painter, notes, QRectF(cell.left() + 1, top, width, cell.bottom() - top), 2.4, false,
                  entry.read ? QColor(120, 80, 0) : QColor(170, 40, 40));
}

// Notes on an unread entry are the reason it failed, so only entries that were read count towards
// the warnings. Parts that would say 0 are left out, except the number read, which also serves an
// empty list.
QString Heading(const QList<ContactEntry>& entries, const QString& title)
{
    const int read = int(std::count_if(entries.begin(), entries.end(), [](const ContactEntry& e) { return e.read; }));
    QString heading = QStringLiteral("%1: %2 read").arg(title, Counted(read, QStringLiteral("disc"), QStringLiteral("discs")));
    if (const int unread = int(entries.size()) - read; unread > 0)
        heading += QStringLiteral(", %1 not read").arg(unread);
    const int poor = int(std::count_if(entries.begin(), entries.end(),
                                       [](const ContactEntry& e) { return e.read && !e.notes.isEmpty(); }));
    if (poor > 0)
        heading += QStringLiteral(", %1 with a warning").arg(poor);
    return heading;
}

} // namespace

QByteArray ContactThumbnail(const DiscDesign& design)
{
    // Turns a width in pixels into a resolution for the disc's real size: 200 mm is 7.87 inches,
    // 360 / 7.87 rounds to 46 dpi, and the picture comes out about 362 pixels wide. The floor of 1
    // keeps a huge diameter from rounding to 0 dpi.
    const int dpi = std::max(1, int(std::lround(ThumbnailPixels / (design.settings.diameterMm / 25.4))));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    DiscImage(design, dpi).save(&buffer, "PNG");
    return png;
}

QByteArray ContactSheetPdf(const QList<ContactEntry>& entries, const QString& title)
{
    constexpr int perPage = ContactColumns * ContactRows;
    // Rounds up: 25 entries give (25 + 11) / 12 = 3 pages, and none give 0, raised to 1 so that
    // the heading still has a page.
    const int pages = std::max(1, int((entries.size() + perPage - 1) / perPage));
    const QString heading = Heading(entries, title);
    return PaintPdfInMm(
        title, pages, [](int) { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); },
        [&](QPainter& painter, int p, QSizeF page) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QString pageHeading = pages > 1 ? QStringLiteral("%1 (page %2 of %3)").arg(heading).arg(p + 1).arg(pages)
                                                  : heading;
            PaintText(painter, pageHeading, QRectF(MarginMm, MarginMm, page.width() - 2 * MarginMm, HeadingMm), 4, true,
                      Qt::black, Qt::AlignLeft | Qt::AlignTop);
            const double cellWidth = (page.width() - 2 * MarginMm) / ContactColumns;
            const double cellHeight = (page.height() - 2 * MarginMm - HeadingMm) / ContactRows;
            for (int i = p * perPage; i < std::min(int(entries.size()), (p + 1) * perPage); ++i) {
                // The place within the page, filled row by row: entry 17 on the second page has k
                // = 5, so column 2, row 1, and on A4 its cell starts 136 mm from the left and
                // 89.25 mm from the top.
                const int k = i - p * perPage;
                const QRectF cell(MarginMm + k % ContactColumns * cellWidth,
                                  MarginMm + HeadingMm + k / ContactColumns * cellHeight, cellWidth, cellHeight);
                PaintEntry(painter, entries[i], cell);
            }
        });
}
