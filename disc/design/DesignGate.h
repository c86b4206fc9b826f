#pragma once
// The one gate every design passes before any picture is decoded, painted
// or allocated for it: a function of its settings and its rings' shapes
// (each ring's count, its pictures' width to height, its place), known from
// a design file's listing and its pictures' headers, a scan's settings code,
// the designer's controls or the command line. It says the disc's own
// problems (DiscProblem), a drum's, and whether every ring fits (RingsProblem).
#include "disc/design/DiscDesign.h"
#include "disc/design/RingGeometry.h"

#include <QList>
#include <QString>

// Why a design of these settings and rings (outermost first, at least one)
// cannot be made, in one sentence for the user; empty when it can.
QString DesignProblem(const DiscSettings& settings, const QList<RingShape>& rings);
// The same for a design, from its rings' counts and their pictures: decoded
// ones, or (before decoding) the sizes in the headers of the frames it shows.
QString DesignProblem(const DiscDesign& design);

// Each ring's shape from what is known before decoding: its count, the
// width to height of the first picture it shows as its PNG header says, and
// its size; decoded pictures are read where a ring has them.
QList<RingShape> RingShapesBeforeDecoding(const DiscDesign& design);

// A PNG's width and height from its header, or an empty size.
QSize PngHeaderSize(const QByteArray& png);
