#pragma once
// tessaline-render's options for the other toys: --toy zoetrope or
// praxinoscope and the drum's sizes, in a table of their own.
#include "cli/OptionTable.h"
#include "disc/design/Zoetrope.h"

struct ToyRequest {
    Toy toy = Toy::Disc;
    ZoetropeSettings zoetrope;
};

// The toy options, in the order --help lists them.
const QList<OptionEntry<ToyRequest>>& ToyTable();
