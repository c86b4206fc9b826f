#pragma once
// The pictures a new drawing starts from: blank, in the shape of the boxes
// they fill on the chosen object (a disc's square box, a turntable's taller
// one, a drum strip's frame), at the boxes' print resolution.
#include "disc/design/DiscDesign.h"

#include <QSize>

// Pixels per inch of the printed box a drawn picture is made for.
constexpr double DrawingDpi = 300;

// The pixel size of a drawn picture for `frames` pictures with these settings:
// the box's size in mm at DrawingDpi, within the decoded-pixel budget and
// KeptPictureSide; a settings' problem leaves a square of KeptPictureSide / 2.
QSize DrawingPictureSize(const DiscSettings& settings, int frames);

// A design of `frames` transparent pictures of that size, with the settings
// in force: what File > New Drawing opens on the canvas.
DiscDesign BlankDrawing(const DiscSettings& settings, int frames);
