#pragma once
// The rim rings drawn: the strobe ring's bars and the sync ring's marks, at
// the places RimGeometry gives them.
#include "disc/design/DiscDesign.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/RimGeometry.h"
#include "disc/paint/DiscCanvas.h"

// The rings of a design free of problems, on the print layer.
void PaintRimRings(DiscCanvas& canvas, const DiscDesign& design, const DiscGeometry& g);
