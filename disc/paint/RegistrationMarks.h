#pragma once
// Registration marks and the settings code around a disc, in disc
// millimetres (origin at the disc's centre, y down), so that every output
// draws them through PaintDisc and a scan or photo of any of them can be
// found again (FindDisc). Six marks of concentric squares (dark, light, dark:
// their centres coincide whatever the rotation, scale or perspective): one at
// each corner of the disc's square and two below it at the ends of the code
// strip, so no turn of the page maps the pattern onto itself.
#include "disc/paint/DiscCanvas.h"
#include "disc/paint/SettingsCode.h"

#include <QList>
#include <QPointF>
#include <QRectF>

constexpr int RegistrationMarkCount = 6;
constexpr double MarkUnitMm = 1.2;                 // a mark is 7 units: ring 1, gap 1, core 3
constexpr double MarkSideMm = 7 * MarkUnitMm;      // 8.4 mm
constexpr double CodeCellMm = 1.5;                 // one cell of the settings code

// The marks' centres in a fixed order: top left, top right, bottom left,
// bottom right of the disc's square, then the code strip's left and right ends.
QList<QPointF> RegistrationMarkCentres(const DiscSettings& settings);
// The settings code's grid, and the centre of each of its cells.
QRectF SettingsCodeRect(const DiscSettings& settings);
QPointF CodeCellCentre(const DiscSettings& settings, int index); // index = row * CodeColumns + column
// The rectangle the disc, its marks and its code occupy, in disc mm.
QRectF MarkedExtent(const DiscSettings& settings);
// The extent of what PaintDisc draws: MarkedExtent when the marks are on, else the disc's square.
QRectF PaintedExtent(const DiscSettings& settings);

// Draws the marks and the code on the print layer.
void PaintRegistrationMarks(DiscCanvas& canvas, const PrintedDisc& disc);
