#pragma once
// The design's frames taken again from its clip with another trim, with the
// loop found within it, or with another crop (a loop kept stays): off the window's thread with progress and Cancel
// (BackgroundWork), as one undoable step of the document. A clip that is gone or
// cannot be decoded is said in a message naming it; Cancel or a failure leaves
// the design as it was.
#include "designer/VideoCut.h"

#include <QString>

class DesignDocument;
class QWidget;

enum class ClipTake { Trim, FindLoop, Crop };

struct TakenFrames {
    bool ok = false;
    QString notice; // what was taken, in a line for the status bar
};

TakenFrames TakeFramesFromClip(QWidget* parent, DesignDocument* document, const VideoCut& cut, ClipTake take);
