#pragma once
// The least-squares projective map between two sets of points (normalised
// direct linear transform), and the affine one, for registration marks found
// in a scan.
#include <QList>
#include <QPointF>
#include <QTransform>
#include <optional>

// From `from[i]` to `to[i]`; at least 4 pairs, no 3 of the first 4 in a line.
// Nothing when the points do not determine a map.
std::optional<QTransform> FitHomography(const QList<QPointF>& from, const QList<QPointF>& to);

// The least-squares affine map from `from[i]` to `to[i]` (three pairs or
// more), as a flatbed scan maps a page; nothing when they are in a line.
std::optional<QTransform> FitAffine(const QList<QPointF>& from, const QList<QPointF>& to);
