#pragma once
// A plan's frames decoded, each input in one pass with one file open at a
// time, onto a common canvas so a figure keeps its size from frame to frame.
// For FrameImport only.
#include "disc/frames/FrameImport.h"
#include "disc/frames/ImportInputs.h"
#include "disc/frames/ImportPlan.h"

#include <vector>

// The disc's pictures (and the sequence, when the plan keeps it); throws
// FrameImportError naming the input that fails, or "Cancelled.".
ImportedFrames DecodePlanned(std::vector<Input>& inputs, const Plan& plan, const ImportProgress& progress,
                             bool oneScale);
