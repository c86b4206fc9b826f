/*
 * Draws a disc onto a canvas in two layers, one to print and one to cut, both from the same
 * computed geometry so that their outlines agree. The origin is the disc's centre and y points
 * down, while the geometry's angles run counter-clockwise, which is why sines and rotations change
 * sign here. Within the print layer later shapes cover earlier ones, so the order in PaintDisc
 * matters.
 */
#include "disc/DiscPainter.h"
#include "disc/DiscGeometry.h"
#include "disc/GuideWeb.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degrees = 180 / std::numbers::pi;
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
    // A positive QTransform rotation looks clockwise with y down, hence the minus.
    return QTransform().rotate(-angle * Degrees);
}

// A slit's outline, open at the rim: along one side, across the inner end, back.
QPainterPath SlitPath(const DiscGeometry& g, double angle, bool closed)
{
    const double half = g.slitWidth / 2;
    // Puts the slit's outer corners exactly on the rim circle: for radius 90 and half width 1.5 it
    // is 89.987, a little less than the radius.
    const double rim = std::sqrt(g.radius * g.radius - half * half);
    QPainterPath path(QPointF(rim, -half));
    path.lineTo(g.slitInnerRadius, -half);
    path.lineTo(g.slitInnerRadius, half);
    path.lineTo(rim, half);
    if (closed)
        path.closeSubpath();
    return Towards(angle).map(path);
}

// Each picture is placed by its own aspect ratio, so frames may differ in shape. The geometry must
// come from the same frame count, as its angles are indexed by frame.
void PaintPictures(DiscCanvas& canvas, const DiscDesign& design, const DiscGeometry& g)
{
    const double numberHeight = design.settings.diameterMm * 0.02;
    for (int k = 0; k < design.FrameCount(); ++k) {
        const QImage& picture = design.frames[k];
        // Skips an empty picture before its height is divided by; its place stays blank and the
        // others keep their numbers.
        if (picture.isNull() || picture.height() == 0)
            continue;
        const PicturePlace place = g.PlaceFor(double(picture.width()) / picture.height());
        // In the sector's own frame the picture stands upright, its top outward.
        QTransform placement = QTransform().rotate(90 - g.frameAngles[k] * Degrees);
        const QRectF box(-place.size.width() / 2, -place.bottomRadius - place.size.height(),
                         place.size.width(), place.size.height());
        // The left factor applies first in Qt, so the picture is flipped about its own upright
        // axis and then turned, which leaves it in its own sector. The number below does not take
        // this flip and stays readable.
        if (design.settings.mirror)
            placement = QTransform().scale(-1, 1) * placement;
        canvas.DrawImage(picture, box, placement);
        if (design.settings.frameNumbers) {
            // Sets the number on the hole's side of the picture's bottom edge.
            const double radius = place.bottomRadius - numberHeight * 0.8;
            const double angle = g.frameAngles[k];
            canvas.DrawText(QString::number(k + 1),
                            QPointF(radius * std::cos(angle), -radius * std::sin(angle)), numberHeight,
                            90 - angle * Degrees, Ink);
        }
    }
}

// A small triangle at the rim above frame 1, pointing at it.
void PaintStartMark(DiscCanvas& canvas, const DiscGeometry& g)
{
    // With slits 20 long the size is 5: the base lies 2 inside the rim and the point 7 inside.
    const double size = std::max(1.5, (g.radius - g.slitInnerRadius) * 0.25);
    const double outer = g.radius - size * 0.4;
    QPainterPath mark(QPointF(outer, -size / 2));
    mark.lineTo(outer, size / 2);
    mark.lineTo(outer - size, 0);
    mark.closeSubpath();
    canvas.DrawPath(Towards(g.frameAngles.value(0)).map(mark), Stroke{Qt::transparent}, Ink);
}

// A clockwise arc with its head around the hole: spin this way to play forward.
void PaintSpinArrow(DiscCanvas& canvas, const DiscDesign& design, const DiscGeometry& g)
{
    const double d = design.settings.diameterMm;
    const double radius = g.holeRadius + std::max(2.0, d * 0.03);
    const double width = std::max(0.3, d * 0.004);
    QPainterPath arc;
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, 135);
    // Qt measures arc angles counter-clockwise from the right, so a negative sweep runs clockwise,
    // here from 135 to 45 degrees.
    arc.arcTo(box, 135, -90); // from upper left over the top to upper right, clockwise
    canvas.DrawPath(arc, Stroke{Ink, width}, Qt::transparent);
    const double head = width * 4;
    const QPointF tip(radius * std::cos(std::numbers::pi / 4), -radius * std::sin(std::numbers::pi / 4));
    // The head points along the clockwise tangent at the arc's end.
    const QPointF along(std::sin(std::numbers::pi / 4), std::cos(std::numbers::pi / 4));
    const QPointF across(along.y(), -along.x());
    // The arc ends at the middle of the head's base, and the point reaches one head length, four
    // line widths, beyond it.
    QPainterPath arrowHead(tip + along * head);
    arrowHead.lineTo(tip + across * head * 0.6);
    arrowHead.lineTo(tip - across * head * 0.6);
    arrowHead.closeSubpath();
    canvas.DrawPath(arrowHead, Stroke{Qt::transparent}, Ink);
}

} // namespace

// The white ground goes down first, and the slits follow the pictures so that no picture can cover
// one.
void PaintDisc(DiscCanvas& canvas, const DiscDesign& design)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    canvas.BeginLayer(DiscLayer::Print);
    canvas.DrawPath(Circle(g.radius), Stroke{Qt::transparent}, Qt::white);
    if (design.settings.guideWeb)
        PaintGuideWeb(canvas, design.settings.diameterMm, design.FrameCount());
    PaintPictures(canvas, design, g);
    for (double angle : g.slitAngles)
        canvas.DrawPath(SlitPath(g, angle, true), Stroke{Qt::transparent}, Ink);
    PaintStartMark(canvas, g);
    PaintSpinArrow(canvas, design, g);
    const Stroke outline{Ink, 0};
    canvas.DrawPath(Circle(g.radius), outline, Qt::transparent);
    if (g.holeRadius > 0)
        canvas.DrawPath(Circle(g.holeRadius), outline, Qt::transparent);

    // Repeats the rim, slits and hole as bare lines, without pictures or marks. The slits are left
    // open here because the rim circle already runs past their mouths.
    canvas.BeginLayer(DiscLayer::Cut);
    const Stroke cut{CutColour, 0};
    canvas.DrawPath(Circle(g.radius), cut, Qt::transparent);
    for (double angle : g.slitAngles)
        canvas.DrawPath(SlitPath(g, angle, false), cut, Qt::transparent);
    if (g.holeRadius > 0)
        canvas.DrawPath(Circle(g.holeRadius), cut, Qt::transparent);
}
