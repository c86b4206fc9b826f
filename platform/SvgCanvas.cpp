/*
 * Collects a drawing as SVG text: each drawing call appends one element to Body, and Document
 * wraps what has been collected in a header and an end tag. Colours are taken from Pen, Brush and
 * Font at the moment of the call, so a later change does not touch earlier elements. Body is not
 * cleared by Document, which can therefore be called again after more drawing.
 */
#include "platform/SvgCanvas.h"
#include "platform/PixelCentres.h"

namespace {

QString Hex(TColor color)
{
    return ColorToQColor(color).name(QColor::HexRgb);
}

// Half units print as "80.5", whole ones as "80".
QString Num(double value)
{
    return QString::number(value, 'g', 12);
}

QString Inches(int units, int dpi)
{
    // The division is made in floating point: 300 units at 96 dpi give "3.125in", not 3.
    return QString::number(static_cast<double>(units) / dpi, 'g', 10) + QStringLiteral("in");
}

} // namespace

QString TSvgCanvas::Paint(bool filled) const
{
    return QStringLiteral(" fill=\"%1\" stroke=\"%2\"")
        .arg(filled ? Hex(Brush.Color) : QStringLiteral("none"), Hex(Pen.Color));
}

void TSvgCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const PixelOutline box = OutlineThroughPixelCentres(x1, y1, x2, y2);
    if (box.Empty)
        return;
    Body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>\n")
                .arg(Num(box.Left), Num(box.Top), Num(box.Width), Num(box.Height), Paint(true));
}

void TSvgCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const PixelOutline box = OutlineThroughPixelCentres(x1, y1, x2, y2);
    if (box.Empty)
        return;
    Body += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>\n")
                .arg(Num(box.Left + box.Width / 2), Num(box.Top + box.Height / 2), Num(box.Width / 2),
                     Num(box.Height / 2), Paint(true));
}

void TSvgCanvas::Line(int x1, int y1, int x2, int y2)
{
    // A line without length leaves no element behind.
    if (x1 == x2 && y1 == y2)
        return;
    Body += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>\n")
                .arg(Num(PixelCentre(x1)), Num(PixelCentre(y1)), Num(PixelCentre(x2)), Num(PixelCentre(y2)),
                     Paint(false));
}

void TSvgCanvas::TextOut(int x, int y, const String& text)
{
    // The text is put in last, so a "%1" inside it is not taken for a placeholder.
    Body += QStringLiteral("<text x=\"%1\" y=\"%2\" dominant-baseline=\"hanging\" font-family=\"%3\" "
                           "font-size=\"%4\" fill=\"%5\">%6</text>\n")
                .arg(x).arg(y).arg(Font.Name.toHtmlEscaped()).arg(Font.Height()).arg(Hex(Font.Color))
                .arg(text.toHtmlEscaped());
}

QByteArray TSvgCanvas::Document(int w, int h, int dpi) const
{
    // The size is in inches and the viewBox in units, so one unit shows as 1/dpi inch while the
    // elements keep their own coordinates. Body is joined on after the placeholders are filled,
    // which leaves percent signs in it alone.
    const QString head =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %3 %4\" stroke-width=\"1\" shape-rendering=\"crispEdges\">\n")
            .arg(Inches(w, dpi), Inches(h, dpi)).arg(w).arg(h);
    return (head + Body + QStringLiteral("</svg>\n")).toUtf8();
}
