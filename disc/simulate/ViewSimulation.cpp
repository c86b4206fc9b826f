#include "disc/simulate/ViewSimulation.h"
#include "disc/design/Angles.h"
#include "disc/design/DiscGeometry.h"
#include "disc/paint/PainterDiscCanvas.h"

#include <cmath>
#include <numbers>

namespace {

const QRgb Surround = qRgb(40, 40, 40); // the back of the disc around the slits

// The picture side as printed, without cut lines, `side` pixels across.
QImage DiscPicture(const DiscDesign& design, int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Surround);
    PaintDiscFilling(picture, design, false);
    return picture;
}

// Averages each row over a window of `width` samples, wrapping round the circle.
void BlurAlongAngle(std::vector<QRgb>& polar, int angles, int radii, int width)
{
    if (width <= 1)
        return;
    std::vector<QRgb> row(size_t(angles), 0);
    for (int r = 0; r < radii; ++r) {
        QRgb* samples = polar.data() + size_t(r) * size_t(angles);
        long sum[3] = {0, 0, 0};
        const int half = width / 2;
        for (int i = -half; i < width - half; ++i) {
            const QRgb c = samples[(i + angles) % angles];
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
        }
        for (int a = 0; a < angles; ++a) {
            row[size_t(a)] = qRgb(int(sum[0] / width), int(sum[1] / width), int(sum[2] / width));
            const QRgb out = samples[(a - half + angles) % angles];
            const QRgb in = samples[(a - half + width) % angles];
            sum[0] += qRed(in) - qRed(out), sum[1] += qGreen(in) - qGreen(out), sum[2] += qBlue(in) - qBlue(out);
        }
        std::copy(row.begin(), row.end(), samples);
    }
}

} // namespace

ViewSimulation::ViewSimulation(const DiscDesign& design, int side)
    : ViewSide(side), Slits(SlitCount(design.settings, design.FrameCount())),
      TurnsPerSecond(design.settings.turnsPerSecond)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    const double pixelsPerMm = side / design.settings.diameterMm;
    // Only what lies inside the slits' inner ends is seen in the mirror.
    Radii = std::max(1, int(std::ceil(g.slitInnerRadius * pixelsPerMm)));
    Angles = std::max(64, int(std::ceil(2 * Pi * Radii)));
    const QImage picture = DiscPicture(design, side);

    Polar.resize(size_t(Radii) * size_t(Angles));
    const double centre = side / 2.0;
    for (int r = 0; r < Radii; ++r)
        for (int a = 0; a < Angles; ++a) {
            const double angle = 2 * Pi * a / Angles, radius = r + 0.5;
            const int x = std::clamp(int(centre + radius * std::cos(angle)), 0, side - 1);
            const int y = std::clamp(int(centre - radius * std::sin(angle)), 0, side - 1);
            Polar[size_t(r) * size_t(Angles) + size_t(a)] = picture.pixel(x, y);
        }
    // While the slit is open the disc turns by the slit's width seen from the centre.
    const double openAngle = g.slitWidth / ((g.radius + g.slitInnerRadius) / 2);
    BlurAlongAngle(Polar, Angles, Radii, int(std::lround(openAngle / (2 * Pi) * Angles)));

    // In the mirror, left and right change places.
    Lookup.assign(size_t(side) * size_t(side), -1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = -(x + 0.5 - centre), dy = centre - (y + 0.5);
            const double radius = std::hypot(dx, dy);
            if (radius >= Radii)
                continue;
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * Pi;
            const int a = int(angle / (2 * Pi) * Angles) % Angles;
            Lookup[size_t(y) * size_t(side) + size_t(x)] = int(radius) * Angles + a;
        }
}

void ViewSimulation::RenderGlimpse(int glimpse, QImage& target) const
{
    // Spun clockwise, the disc has turned by glimpse / S of a turn: what lies
    // at angle a now was at a + turn before.
    const int wrapped = ((glimpse % Slits) + Slits) % Slits;
    const int shift = int(std::lround(double(wrapped) * Angles / Slits)) % Angles;
    for (int y = 0; y < ViewSide; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        const std::int32_t* lookup = Lookup.data() + size_t(y) * size_t(ViewSide);
        for (int x = 0; x < ViewSide; ++x) {
            const std::int32_t at = lookup[x];
            if (at < 0) {
                line[x] = Surround;
                continue;
            }
            const int row = at / Angles, angle = at - row * Angles + shift;
            line[x] = Polar[size_t(row) * size_t(Angles) + size_t(angle >= Angles ? angle - Angles : angle)];
        }
    }
}

QImage ViewSimulation::Glimpse(int glimpse) const
{
    QImage view(ViewSide, ViewSide, QImage::Format_RGB32);
    RenderGlimpse(glimpse, view);
    return view;
}
