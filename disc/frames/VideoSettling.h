#pragma once
// A video's trim, loop and crop settled before any frame is decoded: the trim
// as a range of frames, the loop found within it, the crop found within that.
// For FrameImport only.
#include "disc/frames/FrameImport.h"
#include "disc/frames/ImportInputs.h"

#include <optional>
#include <vector>

// The trim, loop and crop asked for, settled in that order: each works within the one before.
struct Settled {
    ImportRequest request;
    std::optional<VideoLoop> loop;
    std::optional<CropChoice> crop;
};

// Every check that can refuse first (the disc's count, the range, the frames
// kept, a crop's rectangle), then the searches. Throws FrameImportError naming
// `name` when a setting does not fit the inputs, a search fails, or it is cancelled.
Settled Settle(std::vector<Input>& inputs, const ImportRequest& given, const QString& name);
