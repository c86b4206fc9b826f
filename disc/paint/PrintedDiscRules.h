#pragma once
// A printed page's disc and the design it comes from: what a design's page
// says, its rings' shapes, and whether the disc a page says can be made.
#include "disc/paint/PrintedDisc.h"

#include <QList>
#include <QString>

// What a design's page would say: its settings, frame count and the first
// picture's aspect (1 when it has none), and the same of every ring.
PrintedDisc PrintedDiscOf(const DiscDesign& design);

// Every ring's shape, the first's first, for placing the rings (PlaceRings).
QList<RingShape> PrintedRingShapes(const PrintedDisc& disc);
// Why the disc a page says cannot be made (DiscProblem, and RingsProblem for
// rings; a strip piece's drum and place in its strip), in one sentence; empty when it can.
QString PrintedDiscProblem(const PrintedDisc& disc);
