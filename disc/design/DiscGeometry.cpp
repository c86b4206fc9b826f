#include "disc/design/DiscGeometry.h"
#include "disc/design/RimGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

DiscGeometry ComputeGeometry(const DiscSettings& s, int frames)
{
    constexpr double pi = std::numbers::pi;
    DiscGeometry g;
    g.radius = s.diameterMm / 2;
    g.holeRadius = s.holeMm / 2;
    g.slitWidth = SlitWidthMm(s);
    g.slitInnerRadius = g.radius - SlitLengthMm(s);
    const double gap = BandGap(s.diameterMm);
    // Without slits or rings the pictures may reach almost to the rim.
    g.bandOuterRadius = PlaceRimRings(s).innerRadius - gap;
    g.bandInnerRadius = g.holeRadius + gap;
    // Counts a file sets never drive these loops beyond what a disc can have.
    frames = std::clamp(frames, 0, MaxDiscFrames);
    g.sectorAngle = 2 * pi / std::max(frames, 1);
    for (int k = 0; k < frames; ++k)
        g.frameAngles << pi / 2 + k * g.sectorAngle;
    // Slits lie between pictures when there are as many of them as frames.
    const int slits = std::clamp(SlitCount(s, frames), 0, MaxDiscFrames);
    for (int j = 0; j < slits; ++j)
        g.slitAngles << pi / 2 + pi / slits + j * 2 * pi / slits;
    return g;
}

PicturePlace DiscGeometry::PlaceFor(double aspect) const
{
    // A little air between neighbouring pictures.
    const double halfAngle = sectorAngle / 2 * 0.92;
    const double wedge = halfAngle < std::numbers::pi / 2 ? std::tan(halfAngle) : 0;
    const auto bottomFor = [&](double h) {
        const double halfWidth = aspect * h / 2;
        return std::max(bandInnerRadius, wedge > 0 ? halfWidth / wedge : bandInnerRadius);
    };
    const auto fits = [&](double h) {
        const double bottom = bottomFor(h), top = bottom + h, halfWidth = aspect * h / 2;
        return top * top + halfWidth * halfWidth <= bandOuterRadius * bandOuterRadius;
    };
    double low = 0, high = bandOuterRadius;
    if (pictureHeightLimit > 0 && pictureHeightLimit < high && fits(pictureHeightLimit))
        low = high = pictureHeightLimit;
    for (int i = 0; i < 50; ++i) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    // Pushed outward as far as the band allows, where the sector is widest.
    const double halfWidth = aspect * low / 2;
    const double top = std::sqrt(std::max(0.0, bandOuterRadius * bandOuterRadius - halfWidth * halfWidth));
    return {std::max(bottomFor(low), top - low), QSizeF(aspect * low, low)};
}
