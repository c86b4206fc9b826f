#include "disc/scan/Homography.h"

#include <array>
#include <cmath>

namespace {

// Moves the points' centroid to the origin and their mean distance to sqrt(2),
// so that the equations below are well conditioned.
QTransform Normalising(const QList<QPointF>& points)
{
    QPointF centre;
    for (const QPointF& p : points)
        centre += p;
    centre /= double(points.size());
    double spread = 0;
    for (const QPointF& p : points)
        spread += std::hypot(p.x() - centre.x(), p.y() - centre.y());
    spread /= double(points.size());
    const double scale = spread > 0 ? std::sqrt(2.0) / spread : 1;
    return QTransform(scale, 0, 0, scale, -centre.x() * scale, -centre.y() * scale);
}

using Matrix8 = std::array<std::array<double, 9>, 8>; // normal equations with the right-hand side

bool Solve(Matrix8& m, std::array<double, 8>& x)
{
    for (int col = 0; col < 8; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 8; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (std::fabs(m[pivot][col]) < 1e-12)
            return false;
        std::swap(m[col], m[pivot]);
        for (int row = 0; row < 8; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (int k = col; k < 9; ++k)
                m[row][k] -= f * m[col][k];
        }
    }
    for (int i = 0; i < 8; ++i)
        x[i] = m[i][8] / m[i][i];
    return true;
}

} // namespace

std::optional<QTransform> FitHomography(const QList<QPointF>& from, const QList<QPointF>& to)
{
    if (from.size() < 4 || from.size() != to.size())
        return std::nullopt;
    const QTransform nFrom = Normalising(from), nTo = Normalising(to);
    // x' (g x + h y + 1) = a x + b y + c, y' (g x + h y + 1) = d x + e y + f
    Matrix8 normal{};
    const auto add = [&](const std::array<double, 8>& row, double rhs) {
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 8; ++j)
                normal[i][j] += row[i] * row[j];
            normal[i][8] += row[i] * rhs;
        }
    };
    for (qsizetype i = 0; i < from.size(); ++i) {
        const QPointF p = nFrom.map(from[i]), q = nTo.map(to[i]);
        add({p.x(), p.y(), 1, 0, 0, 0, -q.x() * p.x(), -q.x() * p.y()}, q.x());
        add({0, 0, 0, p.x(), p.y(), 1, -q.y() * p.x(), -q.y() * p.y()}, q.y());
    }
    std::array<double, 8> h{};
    if (!Solve(normal, h))
        return std::nullopt;
    const QTransform normalised(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1);
    bool invertible = false;
    const QTransform undo = nTo.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QTransform result = nFrom * normalised * undo;
    for (const double v : {result.m11(), result.m12(), result.m13(), result.m21(), result.m22(), result.m23(),
                           result.m31(), result.m32(), result.m33()})
        if (!std::isfinite(v))
            return std::nullopt;
    return result;
}
