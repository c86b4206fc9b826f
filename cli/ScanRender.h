#pragma once
// tessaline-render --scan: each scan or photo of a printed disc found, cut
// back into a design and written as the options ask; a photo of several
// discs writes one design for each, numbered from the left (photo-1, photo-2).
#include "cli/DiscOptions.h"

#include <cstdio>

// A scan (or a disc in it) that cannot be read is one line naming it; the
// others are still made. Returns 0 when every scan became a disc, 2 when any could not be
// read (1 when a file could not be written).
int RenderScans(const DiscOptions& options, std::FILE* out, std::FILE* err);
