#include "disc/paint/SpinArrow.h"
#include "disc/paint/FrameNumberPlace.h"
#include "disc/design/Angles.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/RingGeometry.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {


// An arc of `length` mm at `radius` centred on `centre` (radians), swept clockwise.
SpinArrow MakeArrow(double radius, double centre, double length, double width)
{
    const double span = std::min(Pi / 2, length / radius);
    SpinArrow arrow;
    arrow.width = width;
    arrow.radius = radius;
    arrow.centreAngle = centre;
    arrow.span = span;
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    arrow.arc.arcMoveTo(box, (centre + span / 2) * Degrees);
    arrow.arc.arcTo(box, (centre + span / 2) * Degrees, -span * Degrees);
    // The head points along the clockwise tangent at the arc's end, y down.
    const double end = centre - span / 2, head = width * 4;
    const QPointF tip(radius * std::cos(end), -radius * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end));
    const QPointF across(along.y(), -along.x());
    arrow.head.moveTo(tip + along * head);
    arrow.head.lineTo(tip + across * head * 0.6);
    arrow.head.lineTo(tip - across * head * 0.6);
    arrow.head.closeSubpath();
    return arrow;
}

// Something the arrow must keep clear of: a convex outline on the disc.
struct Obstacle {
    QPolygonF corners;
    QPointF centre;
    double reach = 0; // from the centre to the farthest corner

    explicit Obstacle(QPolygonF outline) : corners(std::move(outline))
    {
        for (QPointF p : corners)
            centre += p / double(corners.size());
        for (QPointF p : corners)
            reach = std::max(reach, std::hypot(p.x() - centre.x(), p.y() - centre.y()));
    }

    double DistanceTo(QPointF p) const
    {
        double nearest = std::numeric_limits<double>::max();
        bool inside = true;
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPointF a = corners[i], b = corners[(i + 1) % corners.size()], ab = b - a, ap = p - a;
            const double length2 = QPointF::dotProduct(ab, ab);
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / length2, 0.0, 1.0) : 0;
            const QPointF off = ap - ab * t;
            nearest = std::min(nearest, std::hypot(off.x(), off.y()));
            inside = inside && ab.x() * ap.y() - ab.y() * ap.x() >= 0;
        }
        return inside ? 0 : nearest;
    }
};

// Corners in the order that puts the inside on the positive side of each edge.
QPolygonF Oriented(QPolygonF polygon)
{
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    if (area < 0)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

QPolygonF Turned(const QRectF& box, double angle)
{
    return QTransform().rotate(-angle * Degrees).map(QPolygonF(box));
}

// The pictures, their numbers, the slits and the start mark, which the arrow leaves clear.
QList<Obstacle> Obstacles(const DiscDesign& design, const DiscGeometry& g)
{
    QList<Obstacle> obstacles;
    for (const PlacedPicture& placed : PlacedPictures(design)) {
        const PicturePlacement& picture = placed.placement;
        const int k = placed.index;
        obstacles << Obstacle(Oriented(picture.Outline()));
        if (design.settings.frameNumbers) {
            const FrameNumberPlace number = PlaceFrameNumber(design, placed);
            const double width = number.height * 0.6 * QString::number(k + 1).size();
            // Upright in the sector's frame, as the number is printed.
            const QRectF box(number.radius - number.height / 2, -width / 2, number.height, width);
            obstacles << Obstacle(Oriented(Turned(box, placed.angle)));
        }
    }
    for (double angle : g.slitAngles)
        obstacles << Obstacle(Oriented(Turned(QRectF(g.slitInnerRadius, -g.slitWidth / 2,
                                                     g.radius - g.slitInnerRadius, g.slitWidth), angle)));
    const double mark = std::max(1.5, (g.radius - g.slitInnerRadius) * 0.25);
    obstacles << Obstacle(Oriented(Turned(QRectF(g.radius - mark * 1.4, -mark / 2, mark * 1.4, mark),
                                           g.frameAngles.value(0))));
    return obstacles;
}

// Points along the arrow, each with how far ink reaches round it.
struct ArrowPoint {
    QPointF at;
    double ink;
};

// No arrow of a disc that can be made needs more samples than this along a
// line (a 2 m disc's whole rim at 0.3 mm is about 21,000); the bound keeps a
// design that slipped past its checks from looping without end.
constexpr double MostSamplesAlong = 25'000;

int SampleCount(double length, double spacing)
{
    return int(std::clamp(std::ceil(length / spacing), 0.0, MostSamplesAlong));
}

// Close enough that nothing fits between neighbours and the clearance round them.
QList<ArrowPoint> Samples(const SpinArrow& arrow, double spacing)
{
    QList<ArrowPoint> samples;
    const int along = std::max(2, SampleCount(std::abs(arrow.radius * arrow.span), spacing));
    for (int i = 0; i <= along; ++i) {
        const double angle = arrow.centreAngle - arrow.span / 2 + arrow.span * i / along;
        samples << ArrowPoint{QPointF(arrow.radius * std::cos(angle), -arrow.radius * std::sin(angle)), arrow.width / 2};
    }
    // The head, filled: lines from its tip to points across its base.
    const QPointF tip = arrow.head.elementAt(0), left = arrow.head.elementAt(1), right = arrow.head.elementAt(2);
    const int across = std::max(1, SampleCount(std::hypot(right.x() - left.x(), right.y() - left.y()), spacing));
    for (int i = 0; i <= across; ++i) {
        const QPointF base = left + (right - left) * (double(i) / across);
        const int along = std::max(1, SampleCount(std::hypot(base.x() - tip.x(), base.y() - tip.y()), spacing));
        for (int j = 0; j <= along; ++j)
            samples << ArrowPoint{tip + (base - tip) * (double(j) / along), 0};
    }
    return samples;
}

} // namespace

QPainterPath SpinArrow::Area() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    return (stroker.createStroke(arc) + head).simplified();
}

std::optional<SpinArrow> PlaceSpinArrow(const DiscDesign& design)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    const double d = design.settings.diameterMm;
    const double width = std::max(0.3, d * 0.004), clearance = width;
    const double usualRadius = g.holeRadius + std::max(2.0, d * 0.03);
    // Elsewhere the arrow is as long as round a pencil hole.
    const double length = (3.5 + std::max(2.0, d * 0.03)) * Pi / 2;
    const QList<Obstacle> obstacles = Obstacles(design, g);
    const auto fits = [&](const SpinArrow& arrow) {
        const QList<ArrowPoint> samples = Samples(arrow, clearance / 2);
        QPointF middle;
        for (const ArrowPoint& s : samples)
            middle += s.at / double(samples.size());
        double reach = 0;
        for (const ArrowPoint& s : samples) {
            const double fromCentre = std::hypot(s.at.x(), s.at.y());
            if (fromCentre - s.ink < g.holeRadius + clearance || fromCentre + s.ink > g.radius - clearance)
                return false;
            reach = std::max(reach, std::hypot(s.at.x() - middle.x(), s.at.y() - middle.y()) + s.ink);
        }
        for (const Obstacle& obstacle : obstacles) {
            const QPointF apart = obstacle.centre - middle;
            if (std::hypot(apart.x(), apart.y()) > obstacle.reach + reach + clearance)
                continue;
            for (const ArrowPoint& s : samples)
                if (obstacle.DistanceTo(s.at) < s.ink + clearance)
                    return false;
        }
        return true;
    };

    SpinArrow usual = MakeArrow(usualRadius, Pi / 2, usualRadius * Pi / 2, width);
    usual.overTheHole = true;
    if (fits(usual))
        return usual;
    // Elsewhere, nearest the centre first: above frame 1, in a gap between
    // pictures, or out between the slits.
    QList<double> centres{Pi / 2};
    for (double angle : g.frameAngles)
        centres << angle + g.sectorAngle / 2 << angle;
    const double headReach = width * 4 * 0.6;
    // Rings from just outside the hole to the rim, a line's width apart (a
    // 2 m disc has some 2,700); never from a hole that lies outside the disc.
    const double firstRadius = std::max(0.0, g.holeRadius) + headReach + clearance;
    const double step = std::max(width, (g.radius - firstRadius) / 4000);
    for (double shortened : {1.0, 0.6})
        for (double radius = firstRadius; radius < g.radius; radius += step)
            for (double centre : centres)
                if (const SpinArrow arrow = MakeArrow(radius, centre, length * shortened, width); fits(arrow))
                    return arrow;
    return std::nullopt;
}

bool SpinArrowFits(const DiscDesign& design)
{
    return PlaceSpinArrow(design).has_value();
}
