#pragma once
// The disc's output settled: its name (after the first input, when not
// given) and its format (from --format, else from the name's extension).
#include "cli/DiscOptions.h"

// The output's name and format for these options and --format's value (may
// be empty); the error in one line, or empty.
QString SettleFormat(DiscOptions& options, const QString& format);
