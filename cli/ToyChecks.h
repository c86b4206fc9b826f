#pragma once
// What tessaline-render refuses of a zoetrope or praxinoscope: the options
// that shape a disc (its slits, rings, turntable, camera, marks), which a
// drum's strips have no use for, named rather than ignored.
#include "cli/DiscRequest.h"

// The first option named on the command line that `toy`'s strips do not
// use, in one line; empty when all of them apply.
QString ToyOptionProblem(const DiscOptions& options, Toy toy);
