/*
 * Makes the rings inside the first and describes every placed ring for the summary. LoadInnerRings
 * takes the requests in order, builds each ring as empty boxes or imported frames, and appends it
 * to the design while noting what its input held. RingLines then joins each ring's count, radii,
 * --drift note and motion. Its sources must begin with the first ring's, which LoadInnerRings does
 * not return, so the caller puts that one in front.
 */
#include "cli/RingRender.h"
#include "cli/TurntableRender.h"
#include "disc/design/RingGeometry.h"
#include "disc/design/Turntable.h"
#include "disc/paint/BlankDisc.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

// Without --frames a blank ring gets 12 boxes; its sequence stays empty.
InnerRing BlankRing(const RingRequest& request)
{
    // Empty boxes, as many as asked: square, as an inner ring's band has no room to spare for taller ones.
    return InnerRing{EmptyPictures(request.frames > 0 ? request.frames : 12, 1), {}, request.size};
}

InnerRing ImportedRing(const DiscOptions& o, const DiscDesign& design, const RingRequest& request, RingSource& source)
{
    ImportRequest import;
    import.paths = request.inputs;
    import.range = request.range;
    import.trim = request.trim;
    import.loop = request.loop;
    import.frames = request.frames;
    import.settings = design.settings;
    import.keepSequence = o.format == DiscFormat::Design;
    import.asGiven = request.asGiven;
    import.oneScale = request.oneScale;
    import.crop = request.crop;
    const ImportedFrames imported = ImportFrames(import);
    source = RingSource{imported.rangeFrameCount, TotalSeconds(imported.delaysMs)};
    return InnerRing{imported.frames, imported.sequence, request.size};
}

QString Mm(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral(" mm");
}

// How the ring's figure moves: against the slits, or as the camera films it.
QString MotionText(const DiscDesign& design, int frames)
{
    const DiscSettings& s = design.settings;
    // The slit count comes from the design, not from this ring's frames: 12 slits against 13
    // pictures here give 1 picture passed a turn, and equal counts add nothing.
    const int slits = SlitCount(s, design.FrameCount());
    if (slits > 0) {
        QString text = RingMotionText(slits, frames, s.turnsPerSecond);
        const int passed = std::abs(frames - slits);
        if (passed > 0)
            text += QCoreApplication::translate("RingRender", ", %n picture(s) a turn", nullptr, passed);
        return text;
    }
    if (s.turntable.onTurntable)
        return CameraFigureText(s, frames, TurntableRpm(s));
    return QString();
}

QString CountText(int frames, const RingSource& source)
{
    // A source of 40 frames cut to 12 reads as 12 kept of 40. A source no larger than the ring, or
    // a default RingSource with its 0, gives the plain count.
    if (source.sourceFrames > frames)
        return QCoreApplication::translate("RingRender", "%n picture(s) (%1 kept of %2)", nullptr, frames)
            .arg(QString::number(frames), QString::number(source.sourceFrames));
    return QCoreApplication::translate("RingRender", "%n picture(s)", nullptr, frames);
}

// "; set to drift by --drift 1" for a ring whose count the command line set off the standing count.
QString OnPurposeText(const DiscOptions& o, int ring)
{
    // Ring 0 is the first and ring n is innerRings[n - 1], so ring may equal the list's size;
    // beyond that there is no request to read.
    if (ring > o.innerRings.size())
        return QString();
    const RingRequest request = ring == 0 ? o.FirstRing() : o.innerRings[ring - 1];
    return request.drift ? QCoreApplication::translate("RingRender", "; set to drift by --drift %1").arg(*request.drift)
                         : QString();
}

} // namespace

// Each ring is appended as soon as it is made, so when an import throws, the design already holds
// the rings before it. The design's settings feed each import and must be set before the call.
QList<RingSource> LoadInnerRings(const DiscOptions& o, DiscDesign& design)
{
    QList<RingSource> sources;
    for (const RingRequest& request : o.innerRings) {
        RingSource source;
        design.innerRings << (o.source == DiscSource::Blank ? BlankRing(request)
                                                            : ImportedRing(o, design, request, source));
        // A blank has no input to report, so the ring's own count stands in; being equal, it makes
        // CountText give the plain count.
        if (o.source == DiscSource::Blank)
            source.sourceFrames = design.innerRings.last().FrameCount();
        sources << source;
    }
    return sources;
}

QString RingLines(const DiscOptions& o, const DiscDesign& design, const QList<RingSource>& sources)
{
    QString lines;
    const QList<RingPlace> places = PlaceRings(design.settings, RingShapes(design));
    for (int ring = 0; ring < places.size(); ++ring) {
        const int frames = int(RingFrames(design, ring).size());
        // A flat picture's top corners lie farther out than the middle of its top edge: with
        // bottomRadius 50, height 10 and width 22 the corner is at hypot(60, 11) = 61 mm, not 60.
        const PicturePlace& place = places[ring].place;
        // Out to the pictures' outer corners, as --radius gives it.
        const double outer = std::hypot(place.bottomRadius + place.size.height(), place.size.width() / 2);
        lines +=
            QStringLiteral("\n  ") + QCoreApplication::translate("RingRender", "ring %1: %2, %3 to %4 from the centre")
                                         .arg(QString::number(ring + 1),
                                              CountText(frames, ring < sources.size() ? sources[ring] : RingSource{}),
                                              Mm(place.bottomRadius), Mm(outer));
        lines += OnPurposeText(o, ring);
        if (const QString motion = MotionText(design, frames); !motion.isEmpty())
            lines += QStringLiteral("; ") + motion;
    }
    return lines;
}
