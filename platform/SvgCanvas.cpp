#include "platform/SvgCanvas.h"

namespace {

QString Hex(TColor color)
{
    return ColorToQColor(color).name(QColor::HexRgb);
}

// Half units print as "80.5", whole ones as "80".
QString Half(int twice)
{
    return twice % 2 == 0 ? QString::number(twice / 2) : QString::number(twice / 2.0, 'f', 1);
}

QString Inches(int units, int dpi)
{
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
    Body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>\n")
                .arg(std::min(x1, x2)).arg(std::min(y1, y2)).arg(std::abs(x2 - x1)).arg(std::abs(y2 - y1))
                .arg(Paint(true));
}

void TSvgCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Body += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>\n")
                .arg(Half(x1 + x2), Half(y1 + y2), Half(std::abs(x2 - x1)), Half(std::abs(y2 - y1)),
                     Paint(true));
}

void TSvgCanvas::Line(int x1, int y1, int x2, int y2)
{
    Body += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>\n")
                .arg(x1).arg(y1).arg(x2).arg(y2).arg(Paint(false));
}

void TSvgCanvas::TextOut(int x, int y, const String& text)
{
    Body += QStringLiteral("<text x=\"%1\" y=\"%2\" dominant-baseline=\"hanging\" font-family=\"%3\" "
                           "font-size=\"%4\" fill=\"%5\">%6</text>\n")
                .arg(x).arg(y).arg(Font.Name.toHtmlEscaped()).arg(Font.Height()).arg(Hex(Font.Color))
                .arg(text.toHtmlEscaped());
}

QByteArray TSvgCanvas::Document(int w, int h, int dpi) const
{
    const QString head =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                       "viewBox=\"0 0 %3 %4\" stroke-width=\"1\" shape-rendering=\"crispEdges\">\n")
            .arg(Inches(w, dpi), Inches(h, dpi)).arg(w).arg(h);
    return (head + Body + QStringLiteral("</svg>\n")).toUtf8();
}
