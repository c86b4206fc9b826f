#include "platform/PaintCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <utility>

namespace {

// Shapes take their bounds in either order; empty bounds draw nothing.
bool Normalize(int& x1, int& y1, int& x2, int& y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return x2 > x1 && y2 > y1;
}

} // namespace

TPaintCanvas::~TPaintCanvas()
{
    if (Painter.isActive())
        Painter.end();
}

bool TPaintCanvas::Attach(QPaintDevice* device)
{
    if (Painter.isActive())
        Painter.end();
    // On a high-density surface the painter works in logical units; outlines
    // still end one device pixel inside the exclusive bounds.
    DevicePixel = 1.0 / device->devicePixelRatio();
    return Painter.begin(device);
}

bool TPaintCanvas::Detach()
{
    return !Painter.isActive() || Painter.end();
}

QPainter& TPaintCanvas::Prepare(bool filled)
{
    if (!Painter.isActive())
        throw Exception(QStringLiteral("Canvas does not allow drawing"));
    // One device unit wide at any scale, solid, unsmoothed; a flat cap leaves a
    // line's end point undrawn.
    QPen pen(ColorToQColor(Pen.Color), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(pen);
    Painter.setBrush(filled ? QBrush(ColorToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
    return Painter;
}

void TPaintCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

// A one-unit outline of QRect(x, y, w, h) covers columns x .. x + w, so the
// exclusive right bound x2 needs w = x2 - x1 less one device pixel.
void TPaintCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!Normalize(x1, y1, x2, y2))
        return;
    Prepare(true).drawRect(QRectF(x1, y1, x2 - x1 - DevicePixel, y2 - y1 - DevicePixel));
    Changed();
}

void TPaintCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!Normalize(x1, y1, x2, y2))
        return;
    Prepare(true).drawEllipse(QRectF(x1, y1, x2 - x1 - DevicePixel, y2 - y1 - DevicePixel));
    Changed();
}

void TPaintCanvas::Line(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    Prepare(false).drawLine(x1, y1, x2, y2);
    Changed();
}

void TPaintCanvas::TextOut(int x, int y, const String& text)
{
    QPainter& painter = Prepare(true);
    QFont font(Font.Name);
    font.setPixelSize(Font.Height());
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    // The text stands on an opaque band of the brush colour, the height of the text.
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                     ColorToQColor(Brush.Color));
    painter.setPen(ColorToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), text);
    Changed();
}
