/*
 * Draws a whole disc onto a canvas, first everything to print, then the same outlines again as cut
 * lines. Both passes take slits, rim and hole from one DiscGeometry, so print and cuts agree.
 * Within the print layer later shapes cover earlier ones, so the order of calls in PaintDisc
 * decides what stays visible.
 */
#include "disc/paint/DiscPainter.h"
#include "disc/design/Angles.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/design/RingGeometry.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/FrameNumberPlace.h"
#include "disc/paint/GuideWeb.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/RimRings.h"
#include "disc/paint/SpinArrow.h"
#include "disc/paint/PrintedDiscRules.h"

#include <cmath>
#include <numbers>

namespace {

const QColor Ink(30, 30, 30);

QPainterPath Circle(double radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), radius, radius);
    return path;
}

// Maps the +x axis onto the direction `angle` (counter-clockwise, y up).
QTransform Towards(double angle)
{
    // Qt turns clockwise when y points down, hence the minus; the angle comes in radians and
    // rotate wants degrees.
    return QTransform().rotate(-angle * Degrees);
}

// A slit's outline, open at the rim: along one side, across the inner end, back.
QPainterPath SlitPath(const DiscGeometry& g, double angle, bool closed)
{
    const double half = g.slitWidth / 2;
    // Where the slit's straight sides meet the round rim, a little less than the radius: for a 100
    // mm radius and a 4 mm slit, the root of 10000 - 4, about 99.98.
    const double rim = std::sqrt(g.radius * g.radius - half * half);
    QPainterPath path(QPointF(rim, -half));
    path.lineTo(g.slitInnerRadius, -half);
    path.lineTo(g.slitInnerRadius, half);
    path.lineTo(rim, half);
    // Closed for the printed, filled slit. Left open for cutting, where a line across the mouth
    // would be a needless extra cut beside the rim.
    if (closed)
        path.closeSubpath();
    return Towards(angle).map(path);
}

// Every ring's pictures, outermost ring first.
void PaintPictures(DiscCanvas& canvas, const DiscDesign& design)
{
    for (const PlacedPicture& placed : PlacedPictures(design)) {
        const PicturePlacement& picture = placed.placement;
        canvas.DrawImage(*placed.picture, picture.box, picture.placement);
        if (design.settings.frameNumbers) {
            const FrameNumberPlace number = PlaceFrameNumber(design, placed);
            const double angle = placed.angle;
            // Turns the number's top outwards: at the top of the disc (90 degrees) it stands
            // upright, at the right (0 degrees) it is turned 90 clockwise. The sine is negated in
            // the position because y points down.
            canvas.DrawText(QString::number(placed.index + 1),
                            QPointF(number.radius * std::cos(angle), -number.radius * std::sin(angle)), number.height,
                            90 - angle * Degrees, Ink);
        }
    }
}

// A small triangle at the rim above frame 1, pointing at it.
void PaintStartMark(DiscCanvas& canvas, const DiscGeometry& g)
{
    // A quarter of the slits' depth, but at least 1.5 mm: slits 20 mm deep give a 5 mm mark.
    const double size = std::max(1.5, (g.radius - g.slitInnerRadius) * 0.25);
    // Inside any rings at the rim, so that their pattern stays whole.
    const double ringsEdge = g.bandOuterRadius + BandGap(g.radius * 2);
    // The base lies 0.4 of the mark's size inside the edge chosen, and the tip a full size further
    // in. At a plain 100 mm rim a 5 mm mark has its base at 98 and its tip at 93.
    const double outer = (ringsEdge < g.slitInnerRadius - 1e-9 ? ringsEdge : g.radius) - size * 0.4;
    QPainterPath mark(QPointF(outer, -size / 2));
    mark.lineTo(outer, size / 2);
    mark.lineTo(outer - size, 0);
    mark.closeSubpath();
    // value(0) gives 0 when there are no frames, so the mark then falls on the +x axis instead of
    // reading past the list.
    canvas.DrawPath(Towards(g.frameAngles.value(0)).map(mark), Stroke{Qt::transparent}, Ink);
}

// Spin this way to play forward; left out where it would cover a picture.
void PaintSpinArrow(DiscCanvas& canvas, const DiscDesign& design)
{
    if (const std::optional<SpinArrow> arrow = PlaceSpinArrow(design)) {
        canvas.DrawPath(arrow->arc, Stroke{Ink, arrow->width}, Qt::transparent);
        canvas.DrawPath(arrow->head, Stroke{Qt::transparent}, Ink);
    }
}

} // namespace

void PaintDisc(DiscCanvas& canvas, const DiscDesign& design)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    canvas.BeginLayer(DiscLayer::Print);
    // The white sheet goes down before the marks, which it would otherwise cover.
    if (design.settings.registrationMarks) {
        QPainterPath paper;
        paper.addRect(MarkedExtent(design.settings));
        canvas.DrawPath(paper, Stroke{Qt::transparent}, Qt::white);
        PaintRegistrationMarks(canvas, PrintedDiscOf(design));
    }
    // Has to come before the web, guides and pictures, since it paints the whole disc white.
    canvas.DrawPath(Circle(g.radius), Stroke{Qt::transparent}, Qt::white);
    if (design.settings.guideWeb)
        PaintGuideWeb(canvas, design.settings.diameterMm, design.FrameCount());
    // Under the pictures, so that whatever a picture holds covers the guides.
    if (design.settings.drawingGuides)
        PaintDrawingGuides(canvas, design);
    PaintPictures(canvas, design);
    PaintRimRings(canvas, design, g);
    // Drawn after pictures and rings, so that a slit stays solid ink where they reach it.
    for (double angle : g.slitAngles)
        canvas.DrawPath(SlitPath(g, angle, true), Stroke{Qt::transparent}, Ink);
    PaintStartMark(canvas, g);
    PaintSpinArrow(canvas, design);
    const Stroke outline{Ink, 0};
    canvas.DrawPath(Circle(g.radius), outline, Qt::transparent);
    if (g.holeRadius > 0)
        canvas.DrawPath(Circle(g.holeRadius), outline, Qt::transparent);

    // Cutters follow the document: inner cuts first, while the disc is still held.
    canvas.BeginLayer(DiscLayer::Cut);
    const Stroke cut{CutColour, 0};
    if (g.holeRadius > 0)
        canvas.DrawPath(Circle(g.holeRadius), cut, Qt::transparent);
    for (double angle : g.slitAngles)
        canvas.DrawPath(SlitPath(g, angle, false), cut, Qt::transparent);
    // The rim comes last, as cutting it frees the disc from its sheet.
    canvas.DrawPath(Circle(g.radius), cut, Qt::transparent);
}
