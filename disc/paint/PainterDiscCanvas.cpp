#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/DiscPainter.h"

#include <QPainter>
#include <cmath>

void PainterDiscCanvas::DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill)
{
    if (Skipped())
        return;
    // A hairline on paper is 0.15 mm, visible to a person cutting by hand; on
    // a coarse device it is at least one device pixel.
    const double pixelsPerMm = std::sqrt(std::abs(Painter.worldTransform().determinant()));
    const double width = stroke.widthMm > 0 ? stroke.widthMm : HairlineMm;
    QPen pen(stroke.colour, width);
    if (width * pixelsPerMm < 1) {
        pen.setCosmetic(true);
        pen.setWidthF(1);
    }
    Painter.setPen(stroke.colour.alpha() == 0 ? QPen(Qt::NoPen) : pen);
    Painter.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    Painter.drawPath(path);
}

void PainterDiscCanvas::DrawImage(const QImage& picture, const QRectF& target, const QTransform& placement)
{
    if (Skipped())
        return;
    Painter.save();
    Painter.setTransform(placement, true);
    Painter.drawImage(target, picture);
    Painter.restore();
}

void PainterDiscCanvas::DrawText(const QString& text, QPointF centre, double heightMm, double degrees,
                                 const QColor& colour)
{
    if (Skipped())
        return;
    Painter.save();
    Painter.translate(centre);
    Painter.rotate(degrees);
    // The font is set 100 units tall and scaled to the size asked for, so that
    // hinting at tiny sizes in millimetres does not distort the glyphs.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(100);
    Painter.scale(heightMm / 100, heightMm / 100);
    Painter.setFont(font);
    Painter.setPen(colour);
    const QRectF box(-5000, -60, 10000, 120);
    Painter.drawText(box, Qt::AlignCenter, text);
    Painter.restore();
}

void PaintDiscFilling(QImage& image, const DiscDesign& design, bool withCutLayer)
{
    const double side = image.width() / image.devicePixelRatio();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(side / 2, side / 2);
    painter.scale(side / design.settings.diameterMm, side / design.settings.diameterMm);
    PainterDiscCanvas canvas(painter);
    canvas.DrawCutLayer = withCutLayer;
    PaintDisc(canvas, design);
}

void PaintDiscExtent(QImage& image, const DiscDesign& design, const QRectF& extent)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double scale = image.width() / image.devicePixelRatio() / extent.width();
    painter.scale(scale, scale);
    painter.translate(-extent.topLeft());
    PainterDiscCanvas canvas(painter);
    PaintDisc(canvas, design);
}
