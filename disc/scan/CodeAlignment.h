#pragma once
// The settings code on a page that does not lie flat. The six marks fix the
// page as a plane, but a wave in the paper (a page lifted from the desk) moves
// the code's cells by a millimetre or more, most of a cell. Each column's own
// offset is where its cells and its neighbours' read most clearly dark or
// light, found column by column from the end whose mark says how far the
// plane is off there, each column near the one before: a wave bends the code
// slowly, while a whole cell's jump would be a sudden one.
#include "disc/design/DiscDesign.h"
#include "disc/scan/ReducedGrey.h"

#include <QList>
#include <QPointF>
#include <QTransform>

// One offset a column: disc mm added to its cells' centres before the map.
// `fromLeft`: walk from the code's left end (else from its right), where the
// plane is `startMm` off; `ink`, `paper`: grey levels as the marks show them.
QList<QPointF> AlignCode(const ReducedGrey& grey, const DiscSettings& settings, const QTransform& discToScan,
                        bool fromLeft, QPointF startMm, double ink, double paper);

// Whether a stretch of the code lacks a code's mix of dark and light, as
// something over it (a thumb, a sticker, paint) leaves it, wherever its cells
// lie: read over each stretch's whole area, not cell by cell.
bool CodeLooksCovered(const ReducedGrey& grey, const DiscSettings& settings, const QTransform& discToScan, double ink,
                      double paper);

// A cell's grey level: the mean of five points about its middle, moved by `offsetMm`.
double CodeCellLevel(const ReducedGrey& grey, const DiscSettings& settings, const QTransform& discToScan, int index,
                     QPointF offsetMm);
