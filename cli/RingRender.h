#pragma once
// The rings inside a disc's first, made as the command line asks (each ring's
// frames through the same import as the first's, or empty boxes on a blank),
// and the summary's line for each ring: its count, where it lies and how its
// figure moves against the slits (or the camera on a turntable).
#include "cli/DiscOptions.h"

#include <QList>
#include <QString>

// What became of one ring's input, for its summary line.
struct RingSource {
    int sourceFrames = 0;     // frames in the input, or in its range
    double sourceSeconds = 0; // how long they play; 0: no timing
};

// Adds `options.innerRings` to `design` (whose first ring is made), and says
// what each came from; throws FrameImportError on bad input.
QList<RingSource> LoadInnerRings(const DiscOptions& options, DiscDesign& design);

// One line per ring, each starting "\n  ring N: ", for a disc of several rings;
// `sources` holds every ring's, the first's first.
QString RingLines(const DiscOptions& options, const DiscDesign& design, const QList<RingSource>& sources);
