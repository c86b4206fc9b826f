#include "disc/scan/BoxAlignment.h"
#include "disc/scan/OffsetPlane.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

namespace {

constexpr double FarthestMm = 4;       // how far from the plane's place a box's guides are sought
constexpr double BendMm = 1;           // each stretch of them no further from the box's own offset
constexpr double AcrossStepMm = 0.05;  // across the line
constexpr int PointsAlong = 9;         // a stretch of the line, read together
constexpr double LeastBlue = 4;        // blue above red, over the paper's own, for a guide to count (blur
                                       // and JPEG's halved colour leave a photo's thin guide little more)
constexpr double MostMisfitMm = 0.4;   // a guide found further from the fit is let go
constexpr double MostCorrectionMm = 5; // a box moved further is not a wave's doing: the plane's place stands
constexpr double ColourAndDarkMm = 0.5; // the line's darkness this near where its colour peaks, or it is not the line
constexpr int MostFoundUnfitted = 8;    // stretches found that no one flat box's place fits: the box is bent
constexpr int LeastFarForBent = 4;      // stretches far off the fit that say the box is bent
constexpr double LeastDarkness = 6;     // grey levels the line darkens the paper by, at least, where it is weighed
constexpr double GrainShare = 0.2;      // of the line's darkness: below it a profile's tail is grain

struct Colour {
    double red, green, blue;
};

// The scan's colour at a point, bilinearly; nothing outside the scan.
std::optional<Colour> ColourAt(const QImage& scan, QPointF at)
{
    const double x = at.x() - 0.5, y = at.y() - 0.5;
    if (!(x >= 0 && y >= 0 && x < scan.width() - 1 && y < scan.height() - 1))
        return std::nullopt;
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const bool rgb32 = scan.format() == QImage::Format_RGB32 || scan.format() == QImage::Format_ARGB32;
    const std::array<QRgb, 2> top = rgb32 ? std::array{reinterpret_cast<const QRgb*>(scan.constScanLine(y0))[x0],
                                                       reinterpret_cast<const QRgb*>(scan.constScanLine(y0))[x0 + 1]}
                                          : std::array{scan.pixel(x0, y0), scan.pixel(x0 + 1, y0)};
    const std::array<QRgb, 2> bottom = rgb32 ? std::array{reinterpret_cast<const QRgb*>(scan.constScanLine(y0 + 1))[x0],
                                                          reinterpret_cast<const QRgb*>(scan.constScanLine(y0 + 1))[x0 + 1]}
                                             : std::array{scan.pixel(x0, y0 + 1), scan.pixel(x0 + 1, y0 + 1)};
    const auto mix = [&](int (*channel)(QRgb)) {
        return (channel(top[0]) * (1 - fx) + channel(top[1]) * fx) * (1 - fy) +
               (channel(bottom[0]) * (1 - fx) + channel(bottom[1]) * fx) * fy;
    };
    return Colour{mix(qRed), mix(qGreen), mix(qBlue)};
}

// Blue less red: the guides' tint, which ink and pencil lack.
std::optional<double> Blueness(const QImage& scan, QPointF at)
{
    const auto c = ColourAt(scan, at);
    return c ? std::optional(c->blue - c->red) : std::nullopt;
}

// Darkness as JPEG keeps it at full resolution (its luma).
std::optional<double> Darkness(const QImage& scan, QPointF at)
{
    const auto c = ColourAt(scan, at);
    return c ? std::optional(255 - (0.299 * c->red + 0.587 * c->green + 0.114 * c->blue)) : std::nullopt;
}

// A stretch of guide along one of the box's axes, and how far across itself
// (along the other axis, in the box's frame) it is found from where the plane
// puts it.
struct Stretch {
    QPointF from, to;
    bool horizontal = true;
    double offsetMm = 0;
    double spreadMm = 0; // the line's profile's standard deviation across it
    int side = 0;        // top, ground line, bottom, left, right
};

QPointF Across(const Stretch& stretch)
{
    return stretch.horizontal ? QPointF(0, 1) : QPointF(1, 0);
}

QPointF Along(const Stretch& stretch, int i)
{
    return stretch.from + (stretch.to - stretch.from) * (i / (PointsAlong - 1.0));
}

// Blue over the paper's along the stretch, moved across itself by each of
// 2 steps + 1 offsets about `aroundMm`; nothing when it leaves the scan.
std::optional<QList<double>> Profile(const QImage& scan, const QTransform& toScan, const Stretch& stretch,
                                     double aroundMm, int steps)
{
    QList<double> profile;
    for (int s = -steps; s <= steps; ++s) {
        double sum = 0;
        int n = 0;
        for (int i = 0; i < PointsAlong; ++i)
            if (const auto v = Blueness(scan, toScan.map(Along(stretch, i) + Across(stretch) * (aroundMm + s * AcrossStepMm))))
                sum += *v, ++n;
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

double Median(QList<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Across1D {
    double centreMm, spreadMm;
};

// The line's darkness across one point of the stretch, within `halfMm` of
// `aroundMm`: its centre of mass over the paper (the lighter end's level) and
// its spread; nothing when the line is not there.
std::optional<Across1D> Weighed(const QImage& scan, const QTransform& toScan, QPointF point, QPointF across,
                                double aroundMm, double halfMm)
{
    const int steps = int(std::ceil(halfMm / AcrossStepMm));
    QList<double> dark;
    for (int s = -steps; s <= steps; ++s) {
        const auto d = Darkness(scan, toScan.map(point + across * (aroundMm + s * AcrossStepMm)));
        if (!d)
            return std::nullopt;
        dark << *d;
    }
    const double paper = std::min((dark[0] + dark[1]) / 2, (dark.last() + dark[dark.size() - 2]) / 2);
    double most = 0;
    for (const double d : dark)
        most = std::max(most, d - paper);
    if (most < LeastDarkness)
        return std::nullopt;
    // Weighed above a share of the line's own darkness, so that the paper's grain far off it weighs nothing.
    double weight = 0, moment = 0, second = 0;
    for (int s = -steps; s <= steps; ++s) {
        const double w = std::max(0.0, dark[s + steps] - paper - GrainShare * most), at = s * AcrossStepMm;
        weight += w, moment += w * at, second += w * at * at;
    }
    const double centre = moment / weight;
    return Across1D{aroundMm + centre, std::sqrt(std::max(0.0, second / weight - centre * centre))};
}

// The stretch's line where its darkness lies, near where its colour peaks
// (`peakMm`): each point along it weighed on its own, twice (the window
// centred again on the first answer), and the middle answer taken.
std::optional<Across1D> LineAt(const QImage& scan, const QTransform& toScan, const Stretch& stretch, double peakMm,
                               double halfMm)
{
    QList<double> centres, spreads;
    for (int i = 0; i < PointsAlong; ++i) {
        auto first = Weighed(scan, toScan, Along(stretch, i), Across(stretch), peakMm, halfMm);
        if (!first)
            continue;
        if (const auto again = Weighed(scan, toScan, Along(stretch, i), Across(stretch), first->centreMm, halfMm))
            centres << again->centreMm, spreads << again->spreadMm;
    }
    if (centres.size() <= PointsAlong / 2)
        return std::nullopt;
    const Across1D line{Median(centres), Median(spreads)};
    if (std::abs(line.centreMm - peakMm) > ColourAndDarkMm)
        return std::nullopt;
    return line;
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

double Misfit(const Stretch& f, const std::pair<Plane, Plane>& fit, QPointF centre)
{
    const QPointF at = (f.from + f.to) / 2 - centre;
    return std::abs(PlaneAt(f.horizontal ? fit.second : fit.first, at.x(), at.y()) - f.offsetMm);
}

// The offsets across the box and down it fitted to the stretches found,
// those far from the first fit (a blue drawing, a guide half hidden) let go
// before the second; nothing when too few are found.
std::optional<std::pair<Plane, Plane>> FitCorrection(QList<Stretch> found, QPointF centre)
{
    std::pair<Plane, Plane> fit;
    for (int round = 0; round < 2; ++round) {
        QList<std::array<double, 3>> xs, ys;
        for (const Stretch& f : found) {
            const QPointF at = (f.from + f.to) / 2 - centre;
            (f.horizontal ? ys : xs) << std::array{at.x(), at.y(), f.offsetMm};
        }
        if (xs.size() < 2 || ys.size() < 3)
            return std::nullopt;
        fit = {FitOffsetPlane(xs), FitOffsetPlane(ys)};
        found.removeIf([&](const Stretch& f) { return Misfit(f, fit, centre) > MostMisfitMm; });
    }
    return fit;
}

// The box's guides in stretches: along the top either side of its mark, the
// ground line, the bottom and both sides, each near its corners too.
QList<Stretch> GuideStretches(const QRectF& box)
{
    const double groundY = box.bottom() - box.height() / 5;
    const double hx = box.width() * 0.07, hy = box.height() * 0.07;
    QList<Stretch> stretches;
    for (const double t : {0.12, 0.3, 0.7, 0.88}) // the top's middle has the mark that says which way is up
        stretches.append({{box.left() + t * box.width() - hx, box.top()}, {box.left() + t * box.width() + hx, box.top()}});
    int side = 1;
    for (const double y : {groundY, box.bottom()}) {
        for (const double t : {0.12, 0.3, 0.5, 0.7, 0.88})
            stretches.append({{box.left() + t * box.width() - hx, y}, {box.left() + t * box.width() + hx, y}, true, 0, 0, side});
        ++side;
    }
    for (const double x : {box.left(), box.right()}) {
        for (const double t : {0.12, 0.3, 0.5, 0.7, 0.88})
            stretches.append({{x, box.top() + t * box.height() - hy}, {x, box.top() + t * box.height() + hy}, false, 0, 0, side});
        ++side;
    }
    return stretches;
}

// The stretches whose guide lies well off the fit, sought across as far as
// nearly halfway to a parallel guide, and the furthest of them: a box bent
// within itself (a steep wave) has its guides where no one flat box's place
// puts them, and beyond where the fit's own search looks.
// Nothing when they lie on one side only: a stroke in the guides' blue drawn along it.
std::optional<double> FarFromFit(const QImage& scan, const QTransform& toScan, const QList<Stretch>& stretches,
                                 const std::pair<Plane, Plane>& fit, QPointF centre, QSizeF reachMm)
{
    int far = 0;
    double furthest = 0;
    std::set<int> sides;
    for (const Stretch& stretch : stretches) {
        const QPointF at = (stretch.from + stretch.to) / 2 - centre;
        const double fitted = PlaneAt(stretch.horizontal ? fit.second : fit.first, at.x(), at.y());
        const double reach = stretch.horizontal ? reachMm.height() : reachMm.width();
        const auto profile = Profile(scan, toScan, stretch, fitted, int(reach / AcrossStepMm));
        const auto peak = profile ? Peak(*profile, LeastBlue) : std::nullopt;
        if (peak && std::abs(*peak * AcrossStepMm) > 2 * MostMisfitMm)
            ++far, furthest = std::max(furthest, std::abs(*peak * AcrossStepMm)), sides.insert(stretch.side);
    }
    return far >= LeastFarForBent && sides.size() >= 2 ? std::optional(furthest) : std::nullopt;
}

} // namespace

BoxFit AlignBox(const QImage& scan, const QRectF& box, const QTransform& toScan, QSizeF roomMm)
{
    BoxFit result;
    const QList<Stretch> stretches = GuideStretches(box);
    const auto down = SharedOffset(scan, toScan, stretches, true), across = SharedOffset(scan, toScan, stretches, false);
    if (!down || !across)
        return result; // no guides' blue to be seen: covered, or cut off
    // Each stretch near its axis's shared offset, no further than nearly halfway to a parallel guide:
    // the box's own ground line, or a neighbouring box's side.
    const double gapMm = box.height() / 5;
    const QSizeF farthest(0.45 * std::min(gapMm, roomMm.width()), 0.45 * std::min(gapMm, roomMm.height()));
    QList<Stretch> found;
    for (Stretch stretch : stretches) {
        const double around = stretch.horizontal ? *down : *across;
        const double reachMm = std::min(BendMm, stretch.horizontal ? farthest.height() : farthest.width());
        const auto profile = Profile(scan, toScan, stretch, around, int(reachMm / AcrossStepMm));
        if (!profile)
            continue;
        // Fainter than the shared peak needs: the line's darkness must then agree (LineAt).
        const auto peak = Peak(*profile, LeastBlue / 2);
        if (!peak)
            continue;
        if (const auto line = LineAt(scan, toScan, stretch, around + *peak * AcrossStepMm, reachMm * 0.8)) {
            stretch.offsetMm = line->centreMm, stretch.spreadMm = line->spreadMm;
            found << stretch;
        }
    }
    const QPointF centre = box.center();
    const auto fit = FitCorrection(found, centre);
    // Blue seen about the box, yet its guides not where one flat box's would be: bent, or moved too far.
    result.bent = !fit && found.size() >= MostFoundUnfitted;
    result.uncertainMm = FarthestMm;
    if (!fit)
        return result;
    const auto& [dx, dy] = *fit;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF at = corner - centre;
        if (std::hypot(PlaneAt(dx, at.x(), at.y()), PlaneAt(dy, at.x(), at.y())) > MostCorrectionMm) {
            result.bent = true;
            return result;
        }
    }
    // The worst misfit but two (a drawing over a guide may mislead a couple) says how sure the fit is.
    QList<double> misfits, spreads;
    double squares = 0;
    for (const Stretch& f : found) {
        const double m = Misfit(f, *fit, centre);
        misfits << m;
        if (m <= MostMisfitMm)
            squares += m * m, ++result.guidesFound, spreads << f.spreadMm;
    }
    std::sort(misfits.begin(), misfits.end());
    result.residualMm = std::sqrt(squares / std::max(1, result.guidesFound));
    result.uncertainMm = misfits[std::max(0, int(misfits.size()) - 3)];
    // A drawing in the guides' blue may lie over a stretch or two; more that far off is the box bent.
    if (const auto furthest = FarFromFit(scan, toScan, stretches, *fit, centre, farthest))
        result.uncertainMm = std::max(result.uncertainMm, *furthest);
    result.bent = result.uncertainMm > 2 * MostMisfitMm;
    result.lineSpreadMm = spreads.isEmpty() ? 0 : Median(spreads);
    result.aligned = true;
    // q + (a0 + a1 u + a2 v, b0 + b1 u + b2 v), u = qx - cx, v = qy - cy, as a QTransform (row vectors).
    const double cx = centre.x(), cy = centre.y();
    result.correction = QTransform(1 + dx[1], dy[1], dx[2], 1 + dy[2], dx[0] - dx[1] * cx - dx[2] * cy,
                                   dy[0] - dy[1] * cx - dy[2] * cy);
    return result;
}
