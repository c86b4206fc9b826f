#pragma once
// Makes the disc the options ask for and writes it; prints one line of summary.
#include "cli/DiscOptions.h"

#include <cstdio>

// Returns the exit status: 0 done, 1 a file could not be written, 2 bad input.
// Messages go to `err`, the summary to `out`.
int RenderDisc(const DiscOptions& options, std::FILE* out, std::FILE* err);

// The disc part of --help.
QString DiscUsage();
