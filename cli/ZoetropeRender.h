#pragma once
// tessaline-render --toy zoetrope: the frames as a zoetrope's strips.
#include "cli/DiscOptions.h"

#include <cstdio>

// The same exit status as RenderDisc.
int RenderZoetrope(const DiscOptions& options, std::FILE* out, std::FILE* err);
