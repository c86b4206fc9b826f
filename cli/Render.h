#pragma once
// Writes the web template in the format and at the size the options ask for.
#include "cli/RenderOptions.h"

// Throws Exception (EFCreateError for the file) on failure; never leaves a
// half-written file behind.
void RenderTemplate(const RenderOptions& options);

// The usage text for --help.
QString RenderUsage();
