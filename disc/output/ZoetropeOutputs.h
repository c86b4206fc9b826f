#pragma once
// A zoetrope's strips as files, at exact size: SVG with Print and Cut layers
// (the strips whole, 1 unit = 1 mm), and PDF pages of a paper at 100 %, the
// strips cut into pieces that fit across a page, each piece overlapping the
// next by a margin with a dashed join line, and a 50 mm ruler on every page.
#include "disc/design/Zoetrope.h"
#include "disc/output/PageLayout.h"

#include <QByteArray>
#include <QImage>
#include <QList>

class QPainter;

constexpr double StripOverlapMm = 10;

// One piece of a strip on a page: the strip's stretch [from, to) (to plus
// the overlap, but for the last), at `at` on page `page` (mm from its top left).
struct StripPiece {
    int strip = 0;   // 0: the pictures, 1: the drum's wall
    int number = 0;  // 1, 2, ... along its strip
    double from = 0, to = 0;
    int page = 0;
    QPointF at;
};

// The pieces of both strips on landscape pages of `paperMm` (as given, portrait).
QList<StripPiece> LayOutStrips(const ZoetropeSettings& settings, int frames, QSizeF paperMm);

// Why the strips do not fit across landscape pages of `paperMm` (a strip
// taller than the page has room for), or empty.
QString StripsTooTall(const ZoetropeSettings& settings, int frames, QSizeF paperMm);

// The pages the strips take on landscape `paperMm`, and page `page` of them
// painted in millimetres from its top left (a printer's or the PDF's).
int StripPageCount(const ZoetropeSettings& settings, int frames, QSizeF paperMm);
void PaintStripPage(QPainter& painter, const ZoetropeSettings& settings, const QList<QImage>& frames, QSizeF paperMm,
                    int page);

// A 50 mm ruler from `at` (its left end, mm on the page) and what to check with it.
void PaintStripRuler(QPainter& painter, QPointF at);

QByteArray ZoetropeSvg(const ZoetropeSettings& settings, const QList<QImage>& frames, const QString& title);
QByteArray ZoetropePdf(const ZoetropeSettings& settings, const QList<QImage>& frames, Paper paper,
                       const QString& title);

// The toy's view as a GIF `width` pixels wide, in true time at `turnsPerSecond`,
// one turn of the drum long; `step` says it shows 1 in that many glimpses.
QByteArray DrumViewGif(const ZoetropeSettings& settings, const QList<QImage>& frames, double turnsPerSecond,
                       int width, int* step = nullptr);
