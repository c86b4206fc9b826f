#include "disc/simulate/ViewSimulation.h"
#include "disc/design/Angles.h"
#include "disc/design/DiscGeometry.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/simulate/PolarDisc.h"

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
    SampleRings(picture, Radii, Angles, 0, [&](int r, int a, QRgb colour) {
        Polar[size_t(r) * size_t(Angles) + size_t(a)] = colour;
    });
    // While the slit is open the disc turns by the slit's width seen from the centre.
    const double openAngle = g.slitWidth / ((g.radius + g.slitInnerRadius) / 2);
    BlurAlongAngle(Polar, Angles, Radii, int(std::lround(openAngle / (2 * Pi) * Angles)));

    // In the mirror, left and right change places.
    Lookup.assign(size_t(side) * size_t(side), -1);
    MapViewToRings(side, Radii, Angles, true, [&](int x, int y, double radius, double sample) {
        Lookup[size_t(y) * size_t(side) + size_t(x)] = int(radius) * Angles + int(sample) % Angles;
    });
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
