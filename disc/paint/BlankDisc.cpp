#include "disc/paint/BlankDisc.h"
#include "disc/design/RingGeometry.h"

#include <algorithm>

DiscDesign BlankDesign(const DiscSettings& settings, int frames)
{
    DiscDesign design;
    design.settings = settings;
    design.settings.drawingGuides = true;
    design.settings.frameNumbers = true;
    design.settings.registrationMarks = true; // what is drawn on it comes back only if its page is found
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    for (int k = 0; k < frames; ++k)
        design.frames << empty;
    return design;
}

double GuideLineMm(const DiscSettings& settings)
{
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
    return box.bottom() - box.height() / 5;
}

void PaintDrawingGuides(DiscCanvas& canvas, const DiscDesign& design)
{
    const Stroke line{GuideBlue, GuideLineMm(design.settings)};
    for (const PlacedPicture& placed : PlacedPictures(design)) {
        const PicturePlacement& picture = placed.placement;
        const QRectF& box = picture.box;
        QPainterPath outline;
        outline.addRect(box);
        canvas.DrawPath(picture.placement.map(outline), line, Qt::transparent);

        QPainterPath top; // which way is up
        top.addPolygon(TopMark(box));
        top.closeSubpath();
        canvas.DrawPath(picture.placement.map(top), Stroke{Qt::transparent}, GuideBlue);

        const double groundY = GroundLineY(box);
        QPainterPath ground(QPointF(box.left(), groundY));
        ground.lineTo(box.right(), groundY);
        canvas.DrawPath(picture.placement.map(ground), line, Qt::transparent);
    }
}
