#include "disc/paint/GuideWeb.h"
#include "drawing/Web.h"

namespace {

const QColor GuideColour(170, 170, 170);

// The template's drawing calls, in its pixels, turned into disc paths.
class WebOnDisc : public TCanvas {
public:
    WebOnDisc(DiscCanvas& canvas, const QTransform& toDisc) : Canvas(canvas), ToDisc(toDisc) {}

    // The template whitens its ground and the inside of each ring: the disc
    // is white already, and the pictures must stay visible, so only lines count.
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int x1, int y1, int x2, int y2) override
    {
        if (Pen.Color == clWhite)
            return;
        QPainterPath ring;
        ring.addEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
        Canvas.DrawPath(ToDisc.map(ring), Stroke{GuideColour, 0}, Qt::transparent);
    }
    void TextOut(int, int, const String&) override {}

protected:
    void Line(int x1, int y1, int x2, int y2) override
    {
        QPainterPath line(QPointF(x1, y1));
        line.lineTo(x2, y2);
        Canvas.DrawPath(ToDisc.map(line), Stroke{GuideColour, 0}, Qt::transparent);
    }

private:
    DiscCanvas& Canvas;
    QTransform ToDisc;
};

} // namespace

void PaintGuideWeb(DiscCanvas& canvas, double diameterMm, int frames)
{
    // Tenths of a millimetre are fine enough for the template's whole pixels.
    const int side = std::max(8, int(diameterMm * 10));
    // The template's first spoke points left; the disc's first frame sits at
    // the top with its borders half a sector either side.
    QTransform toDisc;
    toDisc.rotate(90 - 180.0 / std::max(frames, 1));
    toDisc.scale(diameterMm / side, diameterMm / side);
    toDisc.translate(-side / 2.0, -side / 2.0);
    WebOnDisc web(canvas, toDisc);
    DrawWebTemplate(web, side, side, frames);
}
