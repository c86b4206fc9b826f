#pragma once
// The one routine that draws a disc: pictures, marks and guides on the print
// layer, the outline, slits and hole on the cut layer, in millimetres.
#include "disc/design/DiscDesign.h"
#include "disc/paint/DiscCanvas.h"

// The design must be free of problems (DiscProblem).
void PaintDisc(DiscCanvas& canvas, const DiscDesign& design);

// The colour of cut lines in every output: pure red, as cutters expect.
inline const QColor CutColour{255, 0, 0};
