#pragma once
// Makes the disc the options ask for and writes it; prints one line of summary.
#include "cli/DiscChecks.h"
#include "cli/DiscOptions.h"
#include "cli/RingRender.h"

#include <cstdio>

// Returns the exit status: 0 done, 1 a file could not be written, 2 bad input.
// Messages go to `err`, the summary to `out`.
int RenderDisc(const DiscOptions& options, std::FILE* out, std::FILE* err);

// Writes a design's outputs as `options` ask, all or none, then the summary
// line with `note` after it. `sourceSeconds`: how long the animation's
// `sourceFrames` take (0: no timing); `fromVideo`: they came from a video. The
// same status as RenderDisc. On a disc of rings a line for each ring follows
// (`innerSources`: what the rings inside the first came from).
int WriteDisc(const DiscOptions& options, const DiscDesign& design, int sourceFrames, const QString& note,
              std::FILE* out, std::FILE* err, double sourceSeconds = 0, bool fromVideo = false,
              const QList<RingSource>& innerSources = {});

// The disc part of --help.
QString DiscUsage();
