#pragma once
// The classic template, eight rings and a spoke per frame, drawn under the
// pictures as a light guide, its spokes on the sector borders.
#include "disc/paint/DiscCanvas.h"

void PaintGuideWeb(DiscCanvas& canvas, double diameterMm, int frames);
