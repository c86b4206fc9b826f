#pragma once
// tessaline-render --blank --toy zoetrope|praxinoscope: the toy's pictures'
// strip as blank pages to draw on, a piece a page (StripBlankPdf).
#include "cli/DiscOptions.h"

#include <cstdio>

// `given`: the settings with the command line's over them (the toy, the drum,
// the turns). The same exit status as RenderDisc.
int RenderStripBlank(const DiscOptions& options, const DiscSettings& given, std::FILE* out, std::FILE* err);
