#pragma once
// tessaline-render --toy zoetrope: the frames as a zoetrope's strips.
#include "cli/DiscOptions.h"

#include <cstdio>

// Frames on a zoetrope with frames at least this wide, unless --frames says.
constexpr double MinZoetropeFrameWidthMm = 40;

// The count a drum takes when --frames is not given: as many as keep every
// picture at least MinZoetropeFrameWidthMm wide (15 on a 200 mm drum), at
// most the animation's own.
int AutomaticZoetropeFrames(const ZoetropeSettings& settings, int available);

// The same exit status as RenderDisc.
int RenderZoetrope(const DiscOptions& options, std::FILE* out, std::FILE* err);
