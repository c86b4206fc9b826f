#pragma once
// The circle in the two units the disc code mixes: radians for its geometry,
// degrees for QPainter and QTransform (`angle * Degrees`).
#include <numbers>

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Degrees = 180 / Pi;
