/*
 * Both fits pair points by index, sum least-squares normal equations over the pairs and solve them
 * for the map's coefficients. The projective fit works in normalised coordinates and then composes
 * transforms to return to the caller's units; the affine fit works in the coordinates as given.
 * Each returns nothing when its system is singular within a tolerance, so callers must test the
 * result before mapping.
 */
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
    // The corners of a 10 by 10 square lie 7.07 from their centre, so the scale is 0.2 and they
    // land on (±1, ±1). Coincident points have no spread and keep scale 1, which avoids dividing
    // by zero.
    const double scale = spread > 0 ? std::sqrt(2.0) / spread : 1;
    return QTransform(scale, 0, 0, scale, -centre.x() * scale, -centre.y() * scale);
}

using Matrix8 = std::array<std::array<double, 9>, 8>; // normal equations with the right-hand side

// Gauss-Jordan elimination with row pivoting. It overwrites m, and fills x only when it returns
// true.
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
            // Starts at col because the pivot row is already zero to its left; column 8 carries
            // the right-hand side along.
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
        // Multiplying out the denominator gives two linear equations per pair, so four pairs just
        // suffice for the eight unknowns.
        add({p.x(), p.y(), 1, 0, 0, 0, -q.x() * p.x(), -q.x() * p.y()}, q.x());
        add({0, 0, 0, p.x(), p.y(), 1, -q.y() * p.x(), -q.y() * p.y()}, q.y());
    }
    std::array<double, 8> h{};
    if (!Solve(normal, h))
        return std::nullopt;
    // QTransform multiplies row vectors, so the coefficients go in transposed: a, d, g form the
    // first row.
    const QTransform normalised(h[0], h[3], h[6], h[1], h[4], h[7], h[2], h[5], 1);
    bool invertible = false;
    const QTransform undo = nTo.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // Qt applies the leftmost factor first: normalise, map, then return to target units.
    const QTransform result = nFrom * normalised * undo;
    for (const double v : {result.m11(), result.m12(), result.m13(), result.m21(), result.m22(), result.m23(),
                           result.m31(), result.m32(), result.m33()})
        if (!std::isfinite(v))
            return std::nullopt;
    return result;
}

// The loop runs to the size of from, so to must be at least as long.
std::optional<QTransform> FitAffine(const QList<QPointF>& from, const QList<QPointF>& to)
{
    // The normal equations of x' = a x + b y + c (and of y' alike), solved by Cramer's rule.
    double m[3][3] = {}, rx[3] = {}, ry[3] = {};
    for (qsizetype i = 0; i < from.size(); ++i) {
        const double v[3] = {from[i].x(), from[i].y(), 1};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                m[r][c] += v[r] * v[c];
            rx[r] += v[r] * to[i].x(), ry[r] += v[r] * to[i].y();
        }
    }
    const auto det = [](const double (&a)[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    // Negating the comparison also rejects a NaN determinant.
    if (!(std::fabs(d) > 1e-9))
        return std::nullopt;
    const auto solve = [&](const double (&rhs)[3], double (&out)[3]) {
        for (int c = 0; c < 3; ++c) {
            double a[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    a[r][k] = k == c ? rhs[r] : m[r][k];
            out[c] = det(a) / d;
        }
    };
    double x[3], y[3];
    solve(rx, x);
    solve(ry, y);
    return QTransform(x[0], y[0], x[1], y[1], x[2], y[2]);
}
