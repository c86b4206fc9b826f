#pragma once
// A random test's seed: TESSALINE_MONKEY_SEED when it is set, as the tests print
// their seeds (any whole number from 0 to 4294967295), else a fresh one.
#include <QtGlobal>
#include <optional>

// Nothing when the variable is set but holds no such number, so that a seed
// mistyped or out of range fails the run instead of quietly replaying seed 0.
std::optional<quint32> MonkeySeed();
