/*
 * Turns a design into what its page says, lists a page's rings as shapes, and checks those shapes
 * to tell whether the printed disc can be made.
 */
#include "disc/paint/PrintedDiscRules.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/StripBlank.h"

PrintedDisc PrintedDiscOf(const DiscDesign& design)
{
    const QList<RingShape> shapes = RingShapes(design);
    // The piece and pieces fields keep their default 0, so the result counts as a disc and not as
    // a strip piece.
    PrintedDisc disc{design.settings, design.FrameCount(), shapes[0].aspect, design.size, {}};
    for (qsizetype i = 1; i < shapes.size(); ++i)
        disc.innerRings << PrintedRing{shapes[i].frames, shapes[i].aspect, shapes[i].size};
    return disc;
}

QList<RingShape> PrintedRingShapes(const PrintedDisc& disc)
{
    QList<RingShape> shapes{{disc.frames, disc.pictureAspect, disc.size}};
    for (const PrintedRing& ring : disc.innerRings)
        shapes << RingShape{ring.frames, ring.pictureAspect, ring.size};
    return shapes;
}

QString PrintedDiscProblem(const PrintedDisc& disc)
{
    if (disc.IsStripPiece())
        return StripPieceProblem(disc);
    if (const QString problem = DiscProblem(disc.settings, disc.frames, disc.pictureAspect); !problem.isEmpty())
        return problem;
    // DiscProblem saw only the first ring's frames and aspect; a lone ring placed automatically
    // has no given place left to check.
    if (disc.innerRings.isEmpty() && disc.size.IsAutomatic())
        return QString();
    return RingsProblem(disc.settings, PrintedRingShapes(disc));
}
