#include "disc/scan/BoxAlignment.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double FarthestMm = 4;       // how far from the plane's place a box's guides are sought
constexpr double BendMm = 1;           // each stretch of them no further from the box's own offset
constexpr double AcrossStepMm = 0.05;  // across the line
constexpr int PointsAlong = 9;         // a stretch of the line, read together
constexpr double LeastBlue = 4;        // blue above red, over the paper's own, for a guide to count (blur
                                       // and JPEG's halved colour leave a photo's thin guide little more)
constexpr double MostMisfitMm = 0.4;   // a guide found further from the fit is let go
constexpr double MostCorrectionMm = 5; // a box moved further is not a wave's doing: the plane's place stands

// Blue less red at a scan point, bilinearly; nothing outside the scan.
std::optional<double> Blueness(const QImage& scan, QPointF at)
{
    const double x = at.x() - 0.5, y = at.y() - 0.5;
    if (!(x >= 0 && y >= 0 && x < scan.width() - 1 && y < scan.height() - 1))
        return std::nullopt;
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const QRgb* top = reinterpret_cast<const QRgb*>(scan.constScanLine(y0)) + x0;
    const QRgb* bottom = reinterpret_cast<const QRgb*>(scan.constScanLine(y0 + 1)) + x0;
    const auto value = [](QRgb p) { return double(qBlue(p) - qRed(p)); };
    return (value(top[0]) * (1 - fx) + value(top[1]) * fx) * (1 - fy) +
           (value(bottom[0]) * (1 - fx) + value(bottom[1]) * fx) * fy;
}

// A stretch of guide along one of the box's axes, and how far across itself
// (along the other axis, in the box's frame) it is found from where the plane
// puts it.
struct Stretch {
    QPointF from, to;
    bool horizontal = true;
    double offsetMm = 0;
};

// Blue over the paper's along the stretch, moved across itself by each of
// 2 steps + 1 offsets about `aroundMm`; nothing when it leaves the scan.
std::optional<QList<double>> Profile(const QImage& scan, const QTransform& toScan, const Stretch& stretch,
                                     double aroundMm, int steps)
{
    const QPointF across = stretch.horizontal ? QPointF(0, 1) : QPointF(1, 0);
    QList<double> profile;
    for (int s = -steps; s <= steps; ++s) {
        double sum = 0;
        int n = 0;
        for (int i = 0; i < PointsAlong; ++i) {
            const QPointF at = stretch.from + (stretch.to - stretch.from) * (i / (PointsAlong - 1.0));
            if (const auto v = Blueness(scan, toScan.map(at + across * (aroundMm + s * AcrossStepMm))))
                sum += *v, ++n;
        }
        if (n < PointsAlong / 2)
            return std::nullopt;
        profile << sum / n;
    }
    QList<double> sorted = profile;
    std::sort(sorted.begin(), sorted.end());
    for (double& v : profile)
        v -= sorted[sorted.size() / 2];
    return profile;
}

// Where a profile peaks, in steps from its middle (between steps, from the
// parabola through the peak and its neighbours); nothing when it is not blue
// enough or lies at an end.
std::optional<double> Peak(const QList<double>& profile, double least)
{
    const int best = int(std::max_element(profile.begin(), profile.end()) - profile.begin());
    if (profile[best] < least || best == 0 || best == profile.size() - 1)
        return std::nullopt;
    const double l = profile[best - 1], c = profile[best], r = profile[best + 1];
    const double shift = l - 2 * c + r < 0 ? 0.5 * (l - r) / (l - 2 * c + r) : 0;
    return best - (profile.size() - 1) / 2 + shift;
}

// How far the box's guides of one axis lie from the plane's place, all
// together: only at the true offset do the top, ground line and bottom (or
// both sides) all fall on blue, so nearby parallel guides do not mislead it.
std::optional<double> SharedOffset(const QImage& scan, const QTransform& toScan, const QList<Stretch>& stretches,
                                   bool horizontal)
{
    const int steps = int(FarthestMm / AcrossStepMm);
    QList<double> sum(2 * steps + 1, 0.0);
    int n = 0;
    for (const Stretch& stretch : stretches)
        if (stretch.horizontal == horizontal)
            if (const auto profile = Profile(scan, toScan, stretch, 0, steps)) {
                for (int i = 0; i < int(sum.size()); ++i)
                    sum[i] += (*profile)[i];
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    for (double& v : sum)
        v /= n;
    const auto peak = Peak(sum, LeastBlue / 2);
    return peak ? std::optional(*peak * AcrossStepMm) : std::nullopt;
}

// Least squares of offset = p0 + p1 u + p2 v over readings of one direction,
// u and v about the box's centre; a term is held at 0 when the readings do not
// spread along it (one side of the box found, say).
std::array<double, 3> FitPlane(const QList<std::array<double, 3>>& readings) // u, v, offset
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

using Plane = std::array<double, 3>; // offset = p0 + p1 u + p2 v, u and v about the box's centre

// The offsets across the box and down it fitted to the stretches found,
// those far from the first fit (a blue drawing, a guide half hidden) let go
// before the second; nothing when too few are found.
std::optional<std::pair<Plane, Plane>> FitCorrection(QList<Stretch> found, QPointF centre)
{
    Plane dx{}, dy{};
    for (int round = 0; round < 2; ++round) {
        QList<std::array<double, 3>> xs, ys;
        for (const Stretch& f : found) {
            const QPointF at = (f.from + f.to) / 2 - centre;
            (f.horizontal ? ys : xs) << std::array{at.x(), at.y(), f.offsetMm};
        }
        if (xs.size() < 2 || ys.size() < 3)
            return std::nullopt;
        dx = FitPlane(xs), dy = FitPlane(ys);
        QList<Stretch> kept;
        for (const Stretch& f : found) {
            const QPointF at = (f.from + f.to) / 2 - centre;
            const Plane& p = f.horizontal ? dy : dx;
            if (std::abs(p[0] + p[1] * at.x() + p[2] * at.y() - f.offsetMm) <= MostMisfitMm)
                kept << f;
        }
        found = kept;
    }
    return std::pair{dx, dy};
}

} // namespace

QTransform AlignBox(const QImage& scan, const QRectF& box, const QTransform& toScan)
{
    const double groundY = box.bottom() - box.height() / 5;
    const double hx = box.width() * 0.1, hy = box.height() * 0.1;
    QList<Stretch> stretches;
    for (const double t : {0.25, 0.75}) // the top's middle has the mark that says which way is up
        stretches.append({{box.left() + t * box.width() - hx, box.top()}, {box.left() + t * box.width() + hx, box.top()}});
    for (const double y : {groundY, box.bottom()})
        for (const double t : {0.25, 0.5, 0.75})
            stretches.append({{box.left() + t * box.width() - hx, y}, {box.left() + t * box.width() + hx, y}});
    for (const double x : {box.left(), box.right()})
        for (const double t : {0.25, 0.5, 0.75})
            stretches.append({{x, box.top() + t * box.height() - hy}, {x, box.top() + t * box.height() + hy}, false});
    const auto down = SharedOffset(scan, toScan, stretches, true), across = SharedOffset(scan, toScan, stretches, false);
    if (!down || !across)
        return QTransform();
    // Each stretch near its axis's shared offset, no further than nearly halfway to a parallel guide.
    const int steps = int(std::min(BendMm, 0.45 * box.height() / 5) / AcrossStepMm);
    QList<Stretch> found;
    for (Stretch stretch : stretches) {
        const double around = stretch.horizontal ? *down : *across;
        if (const auto profile = Profile(scan, toScan, stretch, around, steps))
            if (const auto peak = Peak(*profile, LeastBlue)) {
                stretch.offsetMm = around + *peak * AcrossStepMm;
                found << stretch;
            }
    }
    const QPointF centre = box.center();
    const auto fit = FitCorrection(found, centre);
    if (!fit)
        return QTransform();
    const auto& [dx, dy] = *fit;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF at = corner - centre;
        if (std::hypot(dx[0] + dx[1] * at.x() + dx[2] * at.y(), dy[0] + dy[1] * at.x() + dy[2] * at.y()) >
            MostCorrectionMm)
            return QTransform();
    }
    // q + (a0 + a1 u + a2 v, b0 + b1 u + b2 v), u = qx - cx, v = qy - cy, as a QTransform (row vectors).
    const double cx = centre.x(), cy = centre.y();
    return QTransform(1 + dx[1], dy[1], dx[2], 1 + dy[2], dx[0] - dx[1] * cx - dx[2] * cy,
                      dy[0] - dy[1] * cx - dy[2] * cy);
}
