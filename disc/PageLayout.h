#pragma once
// A disc on paper at 100 % scale: centred on one page when it fits, tiled over
// several pages with overlap and alignment marks when it does not, and on every
// page a 50 mm ruler check and a label, outside the disc, so that a printer
// that scaled the page is caught at once.
#include "disc/DiscDesign.h"

#include <QList>
#include <QPageSize>
#include <QRectF>

enum class Paper { A4, Letter, A3 };

QPageSize PaperPageSize(Paper paper);

struct DiscPage {
    QRectF discArea;   // the part of the disc on this page, in mm from the disc's centre
    QPointF discAt;    // where the disc's centre lies on the page, in mm from its top left
    int row = 0, column = 0, rows = 1, columns = 1;
};

constexpr double PageMarginMm = 10;
constexpr double TileOverlapMm = 15;
constexpr double RulerStripMm = 22; // the ruler and the label, below the disc

// The pages for a disc on paper of `pageMm` (portrait).
QList<DiscPage> LayOutPages(double diameterMm, QSizeF pageMm);

class QPainter;
// Draws one page; the painter's units are millimetres from the page's top left.
void PaintDiscPage(QPainter& painter, const DiscDesign& design, const DiscPage& page, QSizeF pageMm);
