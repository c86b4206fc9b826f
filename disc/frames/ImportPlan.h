#pragma once
// Which frames of all the inputs an import decodes, and which of them the disc
// shows: the range (or the whole) resampled to at most MaxDiscFrames, then the
// disc's count chosen evenly from it. For FrameImport only.
#include "disc/frames/FrameImport.h"
#include "disc/frames/ImportInputs.h"

#include <QList>
#include <QString>
#include <vector>

// Which frames of the whole sequence are decoded, and what becomes of each.
struct Plan {
    QList<int> sequence; // indices into all the inputs' frames, ascending
    QList<int> disc;     // positions in `sequence` shown on the disc
    bool keepSequence = false;
};

// Throws FrameImportError naming `name` when the request's range lies outside `total` frames.
Plan MakePlan(const ImportRequest& request, int total, const QString& name);

// The delays of the range's frames; empty unless every input is an animation
// of two frames or more.
QList<int> RangeDelays(const std::vector<Input>& inputs, FrameRange range);
