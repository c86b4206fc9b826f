#pragma once
// A disc on paper at 100 % scale: whole on one page when it fits (the page
// turned to landscape if that is what makes it fit), tiled over several pages
// with overlap and alignment marks when it does not, and on every page a 50 mm
// ruler check and a label, outside the disc, so that a printer that scaled the
// page is caught at once. Everything stays inside the page's printable area.
#include "disc/design/DiscDesign.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

enum class Paper { A4, Letter, A3 };

QPageSize PaperPageSize(Paper paper);

struct DiscPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait; // of the paper as given
    QSizeF pageMm;     // the sheet as it lies, turned when the orientation is landscape
    QRectF discArea;   // the part of the disc on this page, in mm from the disc's centre
    QPointF discAt;    // where the disc's centre lies on the page, in mm from its top left
    QRectF marks;      // where the ruler and the label go, in mm from the page's top left
    int row = 0, column = 0, rows = 1, columns = 1;
};

constexpr double PageMarginMm = 5;   // printers print nothing closer to an edge
constexpr double TileOverlapMm = 15;
constexpr double MarksGapMm = 5;     // between the disc and the ruler and label
constexpr double MarksHeightMm = 18; // the ruler and label below the disc
constexpr double MarksWidthMm = 60;  // the ruler and label beside the disc, at least

// The pages for a disc on paper of `paperMm` (as its size is given, usually portrait).
QList<DiscPage> LayOutPages(double diameterMm, QSizeF paperMm);
// The same for everything these settings paint (the registration marks too, when
// on; a tiled disc shows the disc alone).
QList<DiscPage> LayOutPages(const DiscSettings& settings, QSizeF paperMm);

class QPainter;
// Draws one page; the painter's units are millimetres from the page's top left.
void PaintDiscPage(QPainter& painter, const DiscDesign& design, const DiscPage& page);
