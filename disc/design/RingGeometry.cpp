/*
 * Lays out rings of pictures from the outside in, each taking a band of the disc and leaving the
 * rest to those after it. RingShapes reduces a design to counts, aspects and sizes; PlaceRings
 * turns these into places, and PlacedPictures puts the actual images on them. RingsProblem runs
 * the same placement and judges its result, so its messages quote the measures that would really
 * be used. PlaceRings reports nothing itself, so a design should pass RingsProblem before its
 * places are relied on.
 */
#include "disc/design/RingGeometry.h"
#include "disc/design/DiscProblem.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

// The first picture with a size speaks for the whole ring: 300 by 200 pixels gives 1.5. A ring
// with no such picture counts as square, so it can still be placed.
double AspectOf(const QList<QImage>& frames)
{
    for (const QImage& frame : frames)
        if (!frame.isNull() && frame.height() > 0)
            return double(frame.width()) / frame.height();
    return 1;
}

QString RingMm(double value)
{
    return NumberText(value, 'f', 1) + QStringLiteral(" mm");
}

// Zero is accepted because it means automatic; NaN and infinity are not.
bool UsableLength(double mm)
{
    return std::isfinite(mm) && mm >= 0 && mm <= MaxDiscDiameterMm;
}

// The band a ring may use: from `top` (its outer edge) down to `bottom`.
DiscGeometry RingBand(const DiscSettings& s, const RingShape& ring, double top, double bottom)
{
    // The sectors come from this ring's own frame count, while the band computed for the whole
    // disc is replaced by the ring's. A height limit of 0 leaves the height to the band.
    DiscGeometry g = ComputeGeometry(s, ring.frames);
    g.bandOuterRadius = top;
    g.bandInnerRadius = bottom;
    g.pictureHeightLimit = ring.size.pictureHeightMm;
    return g;
}

// Ring `number` squeezed to nothing below its own radius, the slits (the first ring) or the ring outside.
QString NoRoomProblem(int number, double outerRadiusMm, const QString& height)
{
    // Blames what set the ring's outer edge: its own radius when it has one, else the slits for
    // ring 1, else the ring just outside.
    if (outerRadiusMm > 0)
        return QCoreApplication::translate("RingGeometry", "Ring %1 has no room left between %2 and the centre hole "
                                                           "(its pictures would be %3 tall).")
            .arg(number).arg(RingMm(outerRadiusMm), height);
    if (number == 1)
        return QCoreApplication::translate("RingGeometry", "Ring 1 has no room left between the slits and the centre "
                                                           "hole (its pictures would be %1 tall).").arg(height);
    return QCoreApplication::translate("RingGeometry", "Ring %1 has no room left between ring %2 and the centre hole "
                                                       "(its pictures would be %3 tall).")
        .arg(number).arg(number - 1).arg(height);
}

} // namespace

const QList<QImage>& RingFrames(const DiscDesign& design, int ring)
{
    // Ring 1 here is innerRings[0], as the design's own frames are ring 0. The reference points
    // into `design` and is good only as long as that list is.
    return ring == 0 ? design.frames : design.innerRings[ring - 1].frames;
}

QList<RingShape> RingShapes(const DiscDesign& design)
{
    QList<RingShape> shapes{{design.FrameCount(), AspectOf(design.frames), design.size}};
    for (const InnerRing& ring : design.innerRings)
        shapes << RingShape{ring.FrameCount(), AspectOf(ring.frames), ring.size};
    return shapes;
}

// Works inward with `top` as the only state carried from ring to ring, so changing one ring's size
// moves the automatic rings inside it. Rings past MaxPictureRings get no place, so the result can
// be shorter than `rings`.
QList<RingPlace> PlaceRings(const DiscSettings& s, const QList<RingShape>& rings)
{
    QList<RingPlace> places;
    if (rings.isEmpty())
        return places;
    const DiscGeometry disc = ComputeGeometry(s, rings[0].frames);
    const double gap = BandGap(s.diameterMm);
    double top = disc.bandOuterRadius; // where the next ring may start
    for (qsizetype i = 0; i < rings.size() && i < MaxPictureRings; ++i) {
        const RingShape& ring = rings[i];
        if (ring.size.outerRadiusMm > 0)
            top = ring.size.outerRadiusMm;
        // An even share of what is left, so that rings after this one have room too.
        const qsizetype left = std::min<qsizetype>(rings.size(), MaxPictureRings) - i;
        // With top 100, inner radius 20, gap 4 and three rings left, the share is (100 - 20 - 8) /
        // 3 = 24 and the band ends at 76. If the pictures fill it, the next ring starts at 72 and
        // its share is (72 - 20 - 4) / 2 = 24 again.
        const double share = (top - disc.bandInnerRadius - (left - 1) * gap) / left;
        // A ring with a set height gets all the room down to the hole, with the height limit
        // holding it to size; the last ring simply takes what remains.
        const double bottom = ring.size.pictureHeightMm > 0 || left == 1 ? disc.bandInnerRadius : top - share;
        // When `top` has sunk more than a gap below the inner radius, the share would put the
        // bottom below it too; this keeps the band out of the hole's margin.
        const DiscGeometry g = RingBand(s, ring, top, std::max(disc.bandInnerRadius, bottom));
        places << RingPlace{g, g.PlaceFor(ring.aspect)};
        // Measured from the pictures, not from the band's bottom: when a narrow sector keeps them
        // shorter than their share, the room saved goes to the rings inside.
        top = places.last().place.bottomRadius - gap;
    }
    return places;
}

// Checks go from counts to single values to places, and the first failure is returned. The order
// matters: PlaceRings needs settings that DiscProblem accepts, and finite sizes and aspects.
QString RingsProblem(const DiscSettings& s, const QList<RingShape>& rings)
{
    if (rings.isEmpty() || rings.size() > MaxPictureRings)
        return QCoreApplication::translate("RingGeometry", "A disc has 1 to %1 rings of pictures, not %2.")
            .arg(MaxPictureRings).arg(rings.size());
    if (s.toy == Toy::Zoetrope && rings.size() > 1)
        return QCoreApplication::translate("RingGeometry", "A zoetrope's strip holds one ring of pictures, not %1: "
                                                           "remove the rings inside the first, or make a disc.")
            .arg(rings.size());
    if (s.toy == Toy::Praxinoscope && rings.size() > 1)
        return QCoreApplication::translate("RingGeometry", "A praxinoscope's strip holds one ring of pictures, not %1: "
                                                           "remove the rings inside the first, or make a disc.")
            .arg(rings.size());
    if (const QString problem = DiscProblem(s, rings[0].frames); !problem.isEmpty())
        //: The first ring's problem, a sentence of its own.
        return rings.size() == 1 ? problem : QCoreApplication::translate("RingGeometry", "Ring 1: %1").arg(problem);
    for (qsizetype i = 0; i < rings.size(); ++i) {
        const RingShape& ring = rings[i];
        if (ring.frames < MinDiscFrames || ring.frames > MaxDiscFrames)
            return QCoreApplication::translate("RingGeometry", "Ring %1 has %n frame(s); a ring has %2 to %3.",
                                               nullptr, ring.frames)
                .arg(i + 1).arg(MinDiscFrames).arg(MaxDiscFrames);
        if (!UsableLength(ring.size.outerRadiusMm) || !UsableLength(ring.size.pictureHeightMm))
            return QCoreApplication::translate("RingGeometry", "Ring %1's radius and picture height must be lengths in "
                                                               "millimetres.")
                .arg(i + 1);
        if (!std::isfinite(ring.aspect) || ring.aspect < MinPictureAspect || ring.aspect > MaxPictureAspect)
            return QCoreApplication::translate("RingGeometry", "Ring %1's pictures are too narrow or too flat.")
                .arg(i + 1);
    }
    // The slits and the hole belong to the whole disc, so the limits come from the first ring's
    // geometry, as in PlaceRings.
    const DiscGeometry disc = ComputeGeometry(s, rings[0].frames);
    const double gap = BandGap(s.diameterMm);
    const QList<RingPlace> places = PlaceRings(s, rings);
    double outsideBottom = 0; // the lowest edge of the ring outside
    for (qsizetype i = 0; i < places.size(); ++i) {
        const RingSize& size = rings[i].size;
        const PicturePlace& place = places[i].place;
        const int number = int(i) + 1;
        // The tiny allowance here and below keeps a radius set exactly at the limit from being
        // refused over rounding.
        if (size.outerRadiusMm > disc.bandOuterRadius + 1e-9)
            return QCoreApplication::translate("RingGeometry", "Ring %1 reaches out to %2, into the slits: on this "
                                                               "disc pictures end at %3.")
                .arg(number).arg(RingMm(size.outerRadiusMm), RingMm(disc.bandOuterRadius));
        // Only a radius set by hand can overlap, as an automatic ring starts a gap further in. If
        // the ring outside reaches in to 76 and the gap is 4, 72 is the largest radius accepted.
        if (i > 0 && size.outerRadiusMm > 0 && size.outerRadiusMm > outsideBottom - gap + 1e-9)
            return QCoreApplication::translate("RingGeometry", "Ring %1 (out to %2) overlaps ring %3, whose pictures "
                                                               "reach in to %4; give ring %1 a radius of at most %5.")
                .arg(number).arg(RingMm(size.outerRadiusMm)).arg(i).arg(RingMm(outsideBottom), RingMm(outsideBottom - gap));
        if (size.outerRadiusMm > 0 && size.outerRadiusMm <= disc.bandInnerRadius)
            return QCoreApplication::translate("RingGeometry", "Ring %1 at %2 lies in the centre hole and its margin "
                                                               "(out to %3).")
                .arg(number).arg(RingMm(size.outerRadiusMm), RingMm(disc.bandInnerRadius));
        // The placement shrinks pictures that do not fit, so a height below the one asked for
        // shows the lack of room. The 0.05 mm is half the last digit RingMm prints: for 20 mm,
        // 19.96 passes and 19.9 does not.
        if (size.pictureHeightMm > 0 && place.size.height() < size.pictureHeightMm - 0.05)
            return QCoreApplication::translate("RingGeometry", "Ring %1's pictures of %2 do not fit between %3 and the "
                                                               "centre hole: at most %4 tall.")
                .arg(number).arg(RingMm(size.pictureHeightMm), RingMm(places[i].geometry.bandOuterRadius),
                                 RingMm(place.size.height()));
        // A ring given no radius is pushed in by the ring outside it until nothing is left.
        if (place.size.height() < 1 || place.bottomRadius < disc.bandInnerRadius - 1e-9)
            return NoRoomProblem(number, size.outerRadiusMm, RingMm(place.size.height()));
        // Set only after this ring has passed, for the next ring's overlap test; the starting 0 is
        // never compared, since the first ring skips that test.
        outsideBottom = place.bottomRadius;
    }
    return QString();
}

QString RingsProblem(const DiscDesign& design)
{
    return RingsProblem(design.settings, RingShapes(design));
}

// Each result points at an image inside `design`, so the list must not outlive the design or a
// change to its frames.
QList<PlacedPicture> PlacedPictures(const DiscDesign& design)
{
    QList<PlacedPicture> pictures;
    const QList<RingPlace> places = PlaceRings(design.settings, RingShapes(design));
    for (qsizetype ring = 0; ring < places.size(); ++ring) {
        const QList<QImage>& frames = RingFrames(design, int(ring));
        const DiscGeometry& g = places[ring].geometry;
        for (int k = 0; k < frames.size() && k < g.frameAngles.size(); ++k) {
            const QImage& picture = frames[k];
            // Skipping leaves a gap in the ring instead of closing it up: `k` still counts the
            // empty frame, so later pictures keep their sectors. It also keeps a zero height out
            // of the division below.
            if (picture.isNull() || picture.height() <= 0)
                continue;
            // Uses the picture's own aspect, not the ring's, so a frame shaped unlike the first
            // one keeps its proportions.
            pictures << PlacedPicture{int(ring), k, &picture,
                                      PlacePicture(design.settings, g, k, double(picture.width()) / picture.height()),
                                      g.frameAngles[k]};
        }
    }
    return pictures;
}
