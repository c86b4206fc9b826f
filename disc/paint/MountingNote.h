#pragma once
// The line printed beside a drum's strips: an arrow the way the drum turns as
// seen on the strips laid flat, pictures up (the wall passing from the last
// picture towards the first, counter-clockwise seen from above, which brings
// the pictures into view in their order), and how the strips are mounted.
#include "disc/design/Zoetrope.h"
#include "disc/paint/DiscCanvas.h"

constexpr double MountingNoteMm = 8; // the band the note takes, its arrow and one line of text

// How the strips of `toy` go into their drum, in one line.
QString MountingWords(DrumToy toy);

// The arrow from `left` (the middle of the band's left end), its words after it, within `widthMm`.
void PaintMountingNote(DiscCanvas& canvas, DrumToy toy, QPointF left, double widthMm);
