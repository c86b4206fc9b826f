#pragma once
// A least-squares plane through offsets read at points of a box: how far a
// box's guides lie from where the page's plane puts them, as a constant and a
// slope along each of the box's axes (a box moved, stretched, turned, sheared).
#include <QList>
#include <array>

using Plane = std::array<double, 3>; // offset = p0 + p1 u + p2 v

// Least squares over readings {u, v, offset}, u and v about the box's centre;
// a slope is held at 0 when the readings do not spread along it (one side of
// the box found, say).
Plane FitOffsetPlane(const QList<std::array<double, 3>>& readings);

inline double PlaneAt(const Plane& p, double u, double v)
{
    return p[0] + p[1] * u + p[2] * v;
}
