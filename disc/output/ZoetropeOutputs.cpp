/*
 * Turns a drum's two strips into printable pages, an SVG or an animated view. For paper,
 * LayOutStrips alone decides which stretch of which strip goes where. Page count and painting each
 * call it afresh, so both must be given the same settings, frame count and paper. A piece is
 * painted by drawing the whole toy through a clip window the size of that piece, so neighbouring
 * pieces match where they overlap. The SVG needs no pieces and draws both strips whole.
 */
#include "disc/output/ZoetropeOutputs.h"
#include "disc/output/GifWriter.h"
#include "disc/output/PdfPagesInMm.h"
#include "disc/output/ViewGifPlan.h"
#include "disc/paint/MountingNote.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/SvgDiscCanvas.h"
#include "disc/paint/ZoetropePainter.h"
#include "disc/simulate/DrumView.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LabelMm = 6;   // above each piece: which strip and piece it is
// Holds the ruler and, below it, the mounting note; RoomDown takes it off the height left for
// pieces.
constexpr double RulerMm = 12;  // at the foot of each page

// Where one strip lies, top to bottom, in the drawing PaintZoetrope makes of both.
struct Band {
    double top = 0, height = 0; // in the strips' own millimetres
};

// Strip 1 lies under strip 0 with StripGapMm between: when strip 0 is 60 mm tall, strip 1 starts
// at 60 + StripGapMm.
Band StripBand(const ZoetropeStrips& z, int strip)
{
    return strip == 0 ? Band{0, StripHeightMm(z, 0)} : Band{StripHeightMm(z, 0) + StripGapMm, StripHeightMm(z, 1)};
}

void PaintJoin(QPainter& painter, double x, double height)
{
    QPen pen(Qt::black, 0.3, Qt::DashLine);
    painter.setPen(pen);
    // Runs 1.5 mm past the piece above and below, so the line can be told from its outline.
    painter.drawLine(QPointF(x, -1.5), QPointF(x, height + 1.5));
}

void PaintPiece(QPainter& painter, const StripPiece& piece, const ZoetropeStrips& z,
                const ZoetropeSettings& settings, const QList<QImage>& frames, int pieces)
{
    const Band band = StripBand(z, piece.strip);
    painter.save();
    // From here 0, 0 is the piece's top left corner, and the label sits at a negative y above it.
    painter.translate(piece.at);
    QFont font(QStringLiteral("Liberation Sans"));
    // A font pixel is one painter unit, here 1 mm, so the letters are 3 mm in size on any device.
    font.setPixelSize(3);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, -2), QStringLiteral("%1, piece %2 of %3%4")
                                         .arg(piece.strip == 0 ? QStringLiteral("Pictures")
                                              : z.mirrorFaceMm > 0 ? QStringLiteral("Mirrors")
                                                                   : QStringLiteral("Drum wall"))
                                         .arg(piece.number).arg(pieces)
                                         .arg(piece.number < pieces ? QStringLiteral(": the next piece's edge goes on the dashed line") : QString()));
    // A second save, so that the clip and the shift below end before the outline and join line are
    // drawn in the piece's own coordinates.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Set before the shift, so the window stays at the piece's corner while the drawing slides
    // beneath it.
    painter.setClipRect(QRectF(0, 0, piece.to - piece.from, band.height));
    // A piece that starts 267 mm along its strip pulls the drawing 267 mm to the left; the band's
    // top does the same upwards for strip 1.
    painter.translate(-piece.from, -band.top);
    PainterDiscCanvas canvas(painter);
    PaintZoetrope(canvas, settings, frames);
    painter.restore();
    // Cut round each piece; the strip's own ends are on its cut lines already.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, piece.to - piece.from, band.height));
    if (piece.number < pieces)
        PaintJoin(painter, piece.to - piece.from - StripOverlapMm, band.height);
    painter.restore();
}

} // namespace

void PaintStripRuler(QPainter& painter, QPointF at)
{
    // There is no save here: the painter keeps this pen and the font below after the call.
    painter.setPen(QPen(Qt::black, 0.3));
    painter.drawLine(at, at + QPointF(50, 0));
    for (double x : {0.0, 50.0})
        painter.drawLine(at + QPointF(x, -2), at + QPointF(x, 2));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(3);
    painter.setFont(font);
    painter.drawText(at + QPointF(53, 1), QStringLiteral("50 mm: check the print was at 100 %"));
}

namespace {

// The height a landscape page of `paperMm` has for one piece and its label.
double RoomDown(QSizeF paperMm)
{
    // The label is not taken off here; callers add LabelMm to a strip's height or subtract it from
    // this.
    return std::min(paperMm.width(), paperMm.height()) - 2 * PageMarginMm - RulerMm;
}

} // namespace

// To be asked before laying out: LayOutStrips gives a strip that is too tall its place all the
// same.
QString StripsTooTall(const ZoetropeSettings& settings, int frames, QSizeF paperMm)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, frames);
    const double tallest = std::max(StripHeightMm(z, 0), StripHeightMm(z, 1));
    if (tallest + LabelMm <= RoomDown(paperMm))
        return QString();
    return QCoreApplication::translate(
               "ZoetropeOutputs", "a strip %1 mm tall does not fit across the paper (%2 mm at most): give a shorter "
                                  "--drum-height, larger --paper, or write an SVG")
        .arg(tallest, 0, 'f', 1)
        .arg(RoomDown(paperMm) - LabelMm, 0, 'f', 1);
}

QList<StripPiece> LayOutStrips(const ZoetropeSettings& settings, int frames, QSizeF paperMm)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, frames);
    const QSizeF page(std::max(paperMm.width(), paperMm.height()), std::min(paperMm.width(), paperMm.height()));
    const double across = page.width() - 2 * PageMarginMm, down = RoomDown(paperMm);
    // How much new strip each piece brings, the rest of its width being overlap with the next one.
    const double step = across - StripOverlapMm;
    QList<StripPiece> pieces;
    int pageIndex = 0;
    // Not set back between the strips, so the wall's first piece can share a page with the last of
    // the pictures.
    double y = 0;
    for (int strip = 0; strip < 2; ++strip) {
        const double height = StripBand(z, strip).height + LabelMm, length = StripLengthMm(z, strip);
        // The last piece needs no overlap after it, hence the subtraction. With 277 mm across and
        // a 10 mm overlap the step is 267, and an 800 mm strip takes 790 / 267 = 2.96, so 3
        // pieces: 0 to 277, 267 to 544 and 534 to 800. The tolerance keeps an exact 2 from
        // becoming 3, and even a very short strip gets one piece.
        const int count = std::max(1, int(std::ceil((length - StripOverlapMm) / step - 1e-9)));
        for (int k = 0; k < count; ++k) {
            if (y > 0 && y + height > down)
                ++pageIndex, y = 0;
            const double from = k * step;
            const double to = k + 1 == count ? length : std::min(length, from + step + StripOverlapMm);
            pieces << StripPiece{strip, k + 1, from, to, pageIndex, QPointF(PageMarginMm, PageMarginMm + y + LabelMm)};
            // 2 mm of air between a piece and the label of the next one down. The y > 0 test above
            // means that a piece at the top of a page never starts another, so no page is left
            // empty.
            y += height + 2;
        }
    }
    return pieces;
}

QByteArray ZoetropeSvg(const ZoetropeSettings& settings, const QList<QImage>& frames, const QString& title)
{
    SvgDiscCanvas canvas;
    PaintZoetrope(canvas, settings, frames);
    const QRectF strips = ZoetropeExtent(settings, int(frames.size()));
    // Whatever layer the strips ended on, the note is print, and must not reach a cutter as a line
    // to cut.
    canvas.BeginLayer(DiscLayer::Print);
    PaintMountingNote(canvas, settings.toy, QPointF(0, strips.bottom() + 2 + MountingNoteMm / 2),
                      std::max(strips.width(), 180.0));
    // 2 mm round the strips, and below them just enough more for the note, whose middle is 2 mm
    // plus half its height down.
    return canvas.Document(strips.adjusted(-2, -2, 2, 2 + MountingNoteMm), title);
}

int StripPageCount(const ZoetropeSettings& settings, int frames, QSizeF paperMm)
{
    // Pages count from 0 and never go down along the list, so the last piece has the highest. The
    // list is never empty, as each strip has at least one piece.
    return LayOutStrips(settings, frames, paperMm).last().page + 1;
}

void PaintStripPage(QPainter& painter, const ZoetropeSettings& settings, const QList<QImage>& frames, QSizeF paperMm,
                    int page)
{
    const int count = int(frames.size());
    const QList<StripPiece> pieces = LayOutStrips(settings, count, paperMm);
    const ZoetropeStrips z = ComputeZoetrope(settings, count);
    // Counts over all pages, not just this one, since the label says "piece 2 of 3" for the whole
    // strip.
    const auto piecesOf = [&](int strip) {
        return int(std::count_if(pieces.begin(), pieces.end(), [&](const StripPiece& p) { return p.strip == strip; }));
    };
    for (const StripPiece& piece : pieces)
        if (piece.page == page)
            PaintPiece(painter, piece, z, settings, frames, piecesOf(piece.strip));
    const double pageHeight = std::min(paperMm.width(), paperMm.height()); // landscape
    const double pageWidth = std::max(paperMm.width(), paperMm.height());
    // Ruler and note share the foot: the ruler runs 8.5 mm above the bottom margin, the note's
    // middle 3 mm above it.
    PaintStripRuler(painter, QPointF(PageMarginMm, pageHeight - PageMarginMm - RulerMm / 2 - 2.5));
    PainterDiscCanvas canvas(painter);
    PaintMountingNote(canvas, settings.toy, QPointF(PageMarginMm, pageHeight - PageMarginMm - RulerMm / 2 + 3),
                      pageWidth - 2 * PageMarginMm);
}

QByteArray ZoetropePdf(const ZoetropeSettings& settings, const QList<QImage>& frames, Paper paper,
                       const QString& title)
{
    const QPageSize paperSize = PaperPageSize(paper);
    const QSizeF paperMm = paperSize.size(QPageSize::Millimeter);
    return PaintPdfInMm(
        title, StripPageCount(settings, int(frames.size()), paperMm),
        [&](int) { return QPageLayout(paperSize, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)); },
        [&](QPainter& painter, int p, QSizeF) { PaintStripPage(painter, settings, frames, paperMm, p); });
}

QByteArray DrumViewGif(const ZoetropeSettings& settings, const QList<QImage>& frames, double turnsPerSecond,
                       int width, int* step)
{
    const DrumViewSimulation view(settings, frames, turnsPerSecond, width);
    const ViewGifPlan plan = PlanViewGif(view.GlimpsesPerTurn(), turnsPerSecond);
    if (step)
        *step = plan.step;
    // Frame f shows glimpse f * step. With 12 glimpses and a step of 2 that is 0, 2, ... 10, one
    // turn; with 13 it takes 13 frames, up to glimpse 24, before the loop closes after two turns.
    return EncodeGif(plan.frames, view.Size(), [&](int f) { return view.Glimpse(f * plan.step); }, plan.delaysCs);
}
