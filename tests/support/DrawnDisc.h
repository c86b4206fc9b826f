#pragma once
// A blank disc printed as a real PDF (drawn by pdftoppm), then drawn on as a
// person would, through the engine's own placement: in frame k's box a dark
// red dot at a place of its own and the frame number in black. What comes
// back from a scan of it is measured against the same places.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>

constexpr double DrawnDotMm = 3;

// Where frame k's dot lies, in fractions of its box (0,0 top left, the top outward).
QPointF DrawnDotPlace(int k, int frames);

// Frame k's picture box on the disc, in mm (its width and height), in ring `ring` (0: the outermost).
QSizeF PictureBoxMm(const DiscDesign& blank, int k, int ring = 0);

struct PrintedPage {
    QImage image;          // RGB32
    double dpi = 0;
    QTransform discToPage; // disc mm -> page pixels
};

// The first page of the design's PDF on `paper`, as pdftoppm draws it at `dpi`.
PrintedPage PrintPage(const DiscDesign& design, Paper paper, double dpi);
// The same of a PDF written already (by tessaline-render) for these settings.
PrintedPage PdfPage(const QString& pdf, const DiscSettings& settings, Paper paper, double dpi);

// Draws every frame's dot and number into the page's boxes, every ring's.
void DrawIntoBoxes(PrintedPage& page, const DiscDesign& blank);

// The centre of the dark red dot in a recovered picture, in fractions of it;
// (-1, -1) when there is none.
QPointF FoundDotPlace(const QImage& picture);

// The mean of each channel over a part of a picture given in fractions.
QColor MeanColour(const QImage& picture, const QRectF& part);
