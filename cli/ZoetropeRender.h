#pragma once
// tessaline-render --toy zoetrope: the frames as a zoetrope's strips.
#include "cli/DiscOptions.h"

#include <cstdio>

// The same exit status as RenderDisc.
int RenderZoetrope(const DiscOptions& options, std::FILE* out, std::FILE* err);

// A toy's design read back from the scanned pages of its strip blank, written
// as the options ask (strips as PDF or SVG, a design file, the view); `note`
// follows the summary line. The same exit status as RenderDisc.
int WriteScannedToy(const DiscOptions& options, const DiscDesign& design, const QString& note, std::FILE* out,
                    std::FILE* err);
