/*
 * Fits a strip blank onto portrait paper and paints it, one piece a page. The paper alone decides
 * the frame width, and that width decides how many pieces the strip takes. StripBlankPaperProblem
 * and StripBlankPages work out the same width, so a check that passed speaks for the pages made
 * after it. Each page then carries its own settings, from which PaintStripBlankSheet finds where
 * its marks end and the ruler and note begin.
 */
#include "disc/output/StripBlankOutputs.h"
#include "disc/output/PdfPagesInMm.h"
#include "disc/output/ZoetropeOutputs.h"
#include "disc/paint/MountingNote.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/StripBlank.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double BelowMm = 4;        // from the code's quiet edge to the ruler
constexpr double NoteDownMm = 9;     // from the ruler to the mounting note's middle
// The height StripBlankFrameMm keeps free under the marks. PaintStripBlankSheet places the ruler
// and note by the same two distances, so changing one here moves both together.
constexpr double FootMm = BelowMm + NoteDownMm + MountingNoteMm;

QSizeF Portrait(QSizeF paperMm)
{
    return QSizeF(std::min(paperMm.width(), paperMm.height()), std::max(paperMm.width(), paperMm.height()));
}

} // namespace

double StripBlankFrameMm(QSizeF paperMm)
{
    const QSizeF page = Portrait(paperMm);
    // The frame's square and code, with their quiet edges, across the printable width...
    double frame = std::floor(page.width() - 2 * PageMarginMm - 4);
    DiscSettings s;
    // ...and down the page with the ruler and note below.
    for (s.diameterMm = frame; s.diameterMm > MinDiscDiameterMm; s.diameterMm -= 1)
        if (MarkedExtent(s).height() + FootMm <= page.height() - 2 * PageMarginMm)
            break;
    // The width starts as a whole number and falls by 1 mm a step, so the first height that fits
    // belongs to the widest frame that does.
    return s.diameterMm;
}

QString StripBlankPaperProblem(const DiscSettings& settings, int frames, Paper paper)
{
    return StripBlankProblem(DrumOf(settings), frames, StripBlankFrameMm(PaperPageSize(paper).size(QPageSize::Millimeter)));
}

QList<PrintedDisc> StripBlankPages(const DiscSettings& settings, int frames, Paper paper)
{
    const double frameMm = StripBlankFrameMm(PaperPageSize(paper).size(QPageSize::Millimeter));
    const int pieces = int(StripBlankPieces(DrumOf(settings), frames, frameMm).size());
    QList<PrintedDisc> pages;
    for (int k = 1; k <= pieces; ++k)
        pages << StripBlankPage(settings, frames, k, pieces, frameMm);
    return pages;
}

void PaintStripBlankSheet(QPainter& painter, const PrintedDisc& page, QSizeF paperMm)
{
    const QSizeF sheet = Portrait(paperMm);
    const QRectF extent = MarkedExtent(page.settings);
    // The marks' extent is measured from the page's own origin. With a top of -90 the origin goes
    // 90 mm below the margin, which puts the topmost mark exactly on it.
    const QPointF origin(sheet.width() / 2, PageMarginMm - extent.top());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(origin);
    PainterDiscCanvas canvas(painter);
    PaintStripBlankPage(canvas, page);
    painter.restore();
    // Back in plain page millimetres after the restore, so the extent's bottom needs the origin
    // added.
    const double foot = origin.y() + extent.bottom() + BelowMm;
    PaintStripRuler(painter, QPointF(PageMarginMm + 2, foot));
    PainterDiscCanvas noteCanvas(painter);
    PaintMountingNote(noteCanvas, DrumOf(page.settings).toy, QPointF(PageMarginMm + 2, foot + NoteDownMm),
                      sheet.width() - 2 * PageMarginMm - 4);
}

QByteArray StripBlankPdf(const DiscSettings& settings, int frames, Paper paper, const QString& title)
{
    const QPageSize paperSize = PaperPageSize(paper);
    const QSizeF paperMm = paperSize.size(QPageSize::Millimeter);
    const QList<PrintedDisc> pages = StripBlankPages(settings, frames, paper);
    // The layouts have no margins because the painting keeps PageMarginMm itself.
    return PaintPdfInMm(
        title, int(pages.size()),
        [&](int) { return QPageLayout(paperSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)); },
        [&](QPainter& painter, int p, QSizeF) { PaintStripBlankSheet(painter, pages[p], paperMm); });
}
