#pragma once
// The disc in polar form, as both simulations keep it: rows of radius, each
// a ring of angle samples, so that turning the disc is a shift along a row.
// One picture sampled into rings, and one map from a square view's pixels
// back to a ring and an angle.
#include "disc/design/Angles.h"

#include <QImage>
#include <algorithm>
#include <cmath>

// Samples a `side` x `side` picture of the disc, centred, on `radii` rings of
// `angles` samples: sample a of ring r lies at radius r + 0.5 pixels and angle
// 2 pi (a + offset) / angles, counter-clockwise from the right.
// visit(ring, sample, colour) is called ring by ring, sample by sample.
template <class Visit>
void SampleRings(const QImage& picture, int radii, int angles, double offset, Visit visit)
{
    const int side = picture.width();
    const double centre = side / 2.0;
    for (int r = 0; r < radii; ++r)
        for (int a = 0; a < angles; ++a) {
            const double angle = 2 * Pi * (a + offset) / angles, radius = r + 0.5;
            const int x = std::clamp(int(centre + radius * std::cos(angle)), 0, side - 1);
            const int y = std::clamp(int(centre - radius * std::sin(angle)), 0, side - 1);
            visit(r, a, reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x]);
        }
}

// Each pixel of a `side` x `side` view within `radii` of its centre, as its
// radius in pixels and its angle in samples (0 to `angles`); `mirrored`
// swaps left and right, as a mirror does. visit(x, y, radius, sample).
template <class Visit>
void MapViewToRings(int side, int radii, int angles, bool mirrored, Visit visit)
{
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double across = x + 0.5 - centre;
            const double dx = mirrored ? -across : across, dy = centre - (y + 0.5);
            const double radius = std::hypot(dx, dy);
            if (radius >= radii)
                continue;
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * Pi;
            visit(x, y, radius, angle / (2 * Pi) * angles);
        }
}
