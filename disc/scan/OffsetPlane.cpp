/*
 * Fits a plane to offset readings in one pass: it sums the least-squares normal equations into a 3
 * x 4 matrix, pins each slope the readings cannot settle, and solves by Gauss-Jordan elimination
 * with row pivoting.
 */
#include "disc/scan/OffsetPlane.h"

#include <algorithm>
#include <cmath>

Plane FitOffsetPlane(const QList<std::array<double, 3>>& readings)
{
    std::array<std::array<double, 4>, 3> m{};
    double lowest[2] = {1e300, 1e300}, highest[2] = {-1e300, -1e300};
    for (const auto& [u, v, offset] : readings) {
        const std::array<double, 3> row{1, u, v};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * offset;
        }
        for (int k = 0; k < 2; ++k)
            lowest[k] = std::min(lowest[k], row[k + 1]), highest[k] = std::max(highest[k], row[k + 1]);
    }
    // A spread below 1 along u (i = 1) or v (i = 2) says too little about that slope. Its row and
    // column become the identity's with 0 on the right, so it solves to 0 and drops out of the
    // other equations.
    for (int i = 1; i < 3; ++i)
        if (highest[i - 1] - lowest[i - 1] < 1) {
            for (int j = 0; j < 4; ++j)
                m[i][j] = 0;
            for (int j = 0; j < 3; ++j)
                m[j][i] = 0;
            m[i][i] = 1;
        }
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::abs(m[row][col]) > std::abs(m[pivot][col]))
                pivot = row;
        // Without readings both slopes are pinned and m[0][0] stays 0, so the zero plane is
        // returned here.
        if (std::abs(m[pivot][col]) < 1e-9)
            return {0, 0, 0};
        std::swap(m[col], m[pivot]);
        for (int row = 0; row < 3; ++row)
            if (row != col) {
                const double f = m[row][col] / m[col][col];
                for (int k = col; k < 4; ++k)
                    m[row][k] -= f * m[col][k];
            }
    }
    return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}
