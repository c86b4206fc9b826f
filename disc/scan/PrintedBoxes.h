#pragma once
// Where a printed page's picture boxes lie, every ring's, as its settings
// code says: for cutting the pictures back out of a scan and for measuring
// the scan's light over them. The code must have passed PrintedDiscProblem.
#include "disc/design/PicturePlacement.h"
#include "disc/paint/SettingsCode.h"
#include "disc/paint/PrintedDiscRules.h"

#include <QList>

struct PrintedBox {
    int ring = 0;  // 0: the outermost
    int index = 0; // in the ring's animation order (a strip piece's: in the whole strip's)
    int ringFrames = 0;
    PicturePlacement placement;
};

// Outermost ring first, each ring in its order; a strip piece's from its left.
QList<PrintedBox> PrintedBoxes(const PrintedDisc& disc);
