#pragma once
// The design's frames taken again from its clip with another trim, with the
// loop found within it, with another crop or another count (a loop or crop
// found stays, not searched again): off the window's thread with progress and Cancel
// (BackgroundWork), as one undoable step of the document. A clip that is gone or
// cannot be decoded is said in a message naming it; Cancel or a failure leaves
// the design as it was.
#include "designer/VideoCut.h"

#include <QString>

class DesignDocument;
class QWidget;

// Count: the same cut with another number of frames (`frames` given); Loop:
// the cut's loop, one of those found, taken without a search.
enum class ClipTake { Trim, FindLoop, Crop, Count, Loop };

struct TakenFrames {
    bool ok = false;
    QString notice; // what was taken, in a line for the status bar
};

// `frames`: the pictures on the disc; 0 keeps the count the maker chose, or the one that fits.
TakenFrames TakeFramesFromClip(QWidget* parent, DesignDocument* document, const VideoCut& cut, ClipTake take,
                               int frames = 0);
