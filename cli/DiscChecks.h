#pragma once
// What tessaline-render checks of a disc before any work: the settings (with
// the option that mends them), the paper, the pixel count, outputs that would
// overwrite an input, and outputs that could not be written.
#include "cli/DiscRequest.h"

// The command line's settings over `settings` (the defaults, or a design file's).
DiscSettings GivenSettings(const DiscOptions& options, DiscSettings settings = {});
// The input is one design file.
bool IsDesignFile(const DiscOptions& options);

// Why the disc cannot be made as the options ask, or empty: the settings,
// the outputs it is asked for, the paper and the pixel count.
QString DiscProblemWithAdvice(const DiscOptions& options, const DiscDesign& design);
// The same, said before any picture is decoded: from the options alone.
QString ProblemBeforeDecoding(const DiscOptions& options);
// The first output that could not be written, in the words writing it would fail with.
QString UnwritableOutput(const DiscOptions& options);

// Every file the inputs name, as the file system knows it (links followed).
QStringList InputFiles(const DiscOptions& options);
// Why an output would destroy an input or another output; empty when none would.
QString OutputClash(const DiscOptions& options);
