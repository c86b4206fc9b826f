#pragma once
// tessaline-render's options for the other toys: --toy zoetrope or
// praxinoscope and the drum's sizes, in a table of their own. Each is read
// into the design's settings (DiscSettings' toy and drum) through the
// overrides, as the disc's own options are.
#include "cli/OptionTable.h"
#include "cli/TurntableOptions.h"

// The toy options, in the order --help lists them.
const QList<OptionEntry<SettingsOverrides>>& ToyTable();
