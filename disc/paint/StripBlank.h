#pragma once
// A zoetrope's or praxinoscope's pictures' strip as a blank to draw on: the
// strip cut at whole pictures into pieces that fit across a page, each piece
// on a page of its own with a box per picture (guides as a blank disc's),
// registration marks round it and a settings code that names the toy, the
// drum, the frame count and the piece. A page is laid out in the millimetres
// of a disc page `frameMm` across (PrintedDisc::settings.diameterMm), whose
// marks and code it prints, so that its scan is found as a disc page's is;
// the piece lies across the middle, between the corner marks.
#include "disc/design/DiscDesign.h"
#include "disc/paint/DiscCanvas.h"
#include "disc/paint/SettingsCode.h"

#include <QList>
#include <QRectF>

// The frames on one piece: `count` of them from frame `first` (from 0).
struct StripBlankPiece {
    int first = 0, count = 0;
};

// The pieces of the strip of `drum` with `frames` pictures on pages `frameMm`
// across, as even as whole pictures allow; none when a picture does not fit.
QList<StripBlankPiece> StripBlankPieces(const ZoetropeSettings& drum, int frames, double frameMm);

// Why the strip of `drum` with `frames` pictures makes no blank on pages
// `frameMm` across (the drum's own problem, or a picture too wide or too tall
// for a page), in one sentence; empty when it does.
QString StripBlankProblem(const ZoetropeSettings& drum, int frames, double frameMm);

// What page `piece` (from 1) of the blank says: `settings`' toy, drum and turns,
// the guides and marks on, laid out `frameMm` across.
PrintedDisc StripBlankPage(const DiscSettings& settings, int frames, int piece, int pieces, double frameMm);

// Why a page's code (a strip piece's) asks for a page that was never printed, or empty.
QString StripPieceProblem(const PrintedDisc& page);

// The piece's outline and each of its pictures' boxes, in the page's mm; and
// the frame (from 0) of the first box. The page must have passed StripPieceProblem.
QRectF StripPieceOutline(const PrintedDisc& page);
QList<QRectF> StripPieceBoxes(const PrintedDisc& page);
int StripPieceFirstFrame(const PrintedDisc& page);

// What the page prints, in its mm (origin at its marks' middle): the label,
// the piece's outline and glue tab, the boxes with their guides and frame
// numbers, the marks and the code.
void PaintStripBlankPage(DiscCanvas& canvas, const PrintedDisc& page);
