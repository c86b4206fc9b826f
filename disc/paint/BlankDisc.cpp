/*
 * Makes a design whose pictures are transparent and draws the guides that show where to fill them
 * in. The shape chosen for the empty pictures carries through: placement works from their width /
 * height, and the guides are drawn on the boxes that placement gives. So a blank's boxes lie just
 * where finished pictures of that shape would.
 */
#include "disc/paint/BlankDisc.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/RingGeometry.h"

#include <algorithm>
#include <cmath>

double BlankPictureAspect(const DiscSettings& settings, int frames)
{
    // Settings with a problem get square boxes, so the geometry is only computed for ones that
    // passed.
    if (!settings.turntable.onTurntable || !DiscProblem(settings, frames, 1).isEmpty())
        return 1;
    const DiscGeometry g = ComputeGeometry(settings, frames);
    const double squareWidth = g.PlaceFor(1).size.width();
    // Exact decimals, as the settings code keeps them shortest; the narrowest kept as wide as a child can draw in.
    double chosen = 1;
    // Runs on without stopping, so the last shape that passes wins. If a square would be 30 mm
    // wide the limit is 25.5: widths of 29, 28, 26 and 22 choose 0.5.
    for (const double aspect : {0.8, 0.6, 0.5, 0.4})
        if (g.PlaceFor(aspect).size.width() >= 0.85 * squareWidth)
            chosen = aspect;
    return chosen;
}

DiscDesign BlankDesign(const DiscSettings& settings, int frames)
{
    DiscDesign design;
    design.settings = settings;
    design.settings.drawingGuides = true;
    design.settings.frameNumbers = true;
    design.settings.registrationMarks = true; // what is drawn on it comes back only if its page is found
    design.frames = EmptyPictures(frames, BlankPictureAspect(settings, frames));
    return design;
}

QList<QImage> EmptyPictures(int count, double aspect)
{
    // Only the proportion matters: 0.6 becomes 60 x 100 pixels, and 1 or more a single pixel.
    QImage empty(aspect < 1 ? int(std::lround(aspect * 100)) : 1, aspect < 1 ? 100 : 1, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    empty.fill(Qt::transparent);
    return QList<QImage>(std::max(0, count), empty);
}

double GuideLineMm(const DiscSettings& settings)
{
    // A 250 mm disc gets 0.3 mm lines; below 125 mm they stay at 0.15, above 500 mm at 0.6.
    return std::clamp(settings.diameterMm * 0.0012, 0.15, 0.6);
}

// A small triangle under the middle of the top side.
QPolygonF TopMark(const QRectF& box)
{
    const double size = std::max(1.5, box.width() * 0.1);
    return QPolygonF{QPointF(box.center().x(), box.top()), QPointF(box.center().x() + size / 2, box.top() + size * 0.8),
                     QPointF(box.center().x() - size / 2, box.top() + size * 0.8)};
}

double GroundLineY(const QRectF& box)
{
    // y points down, so a fifth of the way up is subtracted from the bottom.
    return box.bottom() - box.height() / 5;
}

void PaintBoxGuides(DiscCanvas& canvas, const QRectF& box, const QTransform& placement, double lineMm)
{
    const Stroke line{GuideBlue, lineMm};
    QPainterPath outline;
    outline.addRect(box);
    // The path is mapped, not the canvas, so placement leaves the line's width in page
    // millimetres.
    canvas.DrawPath(placement.map(outline), line, Qt::transparent);

    QPainterPath top; // which way is up
    top.addPolygon(TopMark(box));
    top.closeSubpath();
    canvas.DrawPath(placement.map(top), Stroke{Qt::transparent}, GuideBlue);

    const double groundY = GroundLineY(box);
    QPainterPath ground(QPointF(box.left(), groundY));
    ground.lineTo(box.right(), groundY);
    canvas.DrawPath(placement.map(ground), line, Qt::transparent);
}

void PaintDrawingGuides(DiscCanvas& canvas, const DiscDesign& design)
{
    for (const PlacedPicture& placed : PlacedPictures(design))
        PaintBoxGuides(canvas, placed.placement.box, placed.placement.placement, GuideLineMm(design.settings));
}
