/*
 * Turns drawing calls into PDF operators, appended as text to Content in call order, so later
 * shapes paint over earlier ones. Coordinates stay in surface units with y running down; Document
 * adds the matrix that maps them to points, so size and dpi matter only there. Document leaves
 * Content as it was and wraps a copy in the objects, offsets and trailer of a complete file.
 */
#include "platform/PdfCanvas.h"
#include "platform/PixelCentres.h"

#include <QFont>
#include <QFontMetricsF>

namespace {

// A PDF number: up to six decimals, no trailing zeros.
QByteArray Number(double value)
{
    // The fixed six decimals guarantee a point, which stops the zero trimming: 100 becomes
    // "100.000000", then "100.", then "100". A tiny negative value ends as "-0" and is written as
    // "0".
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

QByteArray Rgb(TColor color)
{
    const QColor c = ColorToQColor(color);
    return Number(c.redF()) + ' ' + Number(c.greenF()) + ' ' + Number(c.blueF());
}

// A PDF literal string of Latin-1 text; other characters become '?'.
QByteArray Literal(const QString& text)
{
    QByteArray out = "(";
    for (const char c : text.toLatin1()) {
        // A bare parenthesis or backslash could end the string early or change its meaning, so
        // "a(b" is written as (a\(b).
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ')';
}

} // namespace

// Colours persist in the PDF graphics state and TextOut changes the fill colour, so each shape
// sets what it needs again.
void TPdfCanvas::SetColours(bool filled)
{
    Content += Rgb(Pen.Color) + " RG\n";
    if (filled)
        Content += Rgb(Brush.Color) + " rg\n";
}

void TPdfCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Rectangle(0, 0, 10, 5) gives a path from 0.5, 0.5 of size 9 x 4; its one-unit stroke reaches
    // half a unit further out and covers exactly 10 x 5.
    const PixelOutline box = OutlineThroughPixelCentres(x1, y1, x2, y2);
    if (box.Empty)
        return;
    SetColours(true);
    Content += Number(box.Left) + ' ' + Number(box.Top) + ' ' + Number(box.Width) + ' ' +
               Number(box.Height) + " re B\n";
}

void TPdfCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const PixelOutline box = OutlineThroughPixelCentres(x1, y1, x2, y2);
    if (box.Empty)
        return;
    SetColours(true);
    // Four Bézier quarters; k places the control points for a close circular fit.
    constexpr double k = 0.5522847498307936;
    const double rx = box.Width / 2, ry = box.Height / 2;
    const double cx = box.Left + rx, cy = box.Top + ry;
    const auto point = [](double x, double y) { return Number(x) + ' ' + Number(y) + ' '; };
    // Starts at the rightmost point and passes the bottom, left and top of the box before
    // returning. Ellipse(0, 0, 11, 11) has centre 5.5 and radius 5, so it starts at 10.5, 5.5.
    Content += point(cx + rx, cy) + "m\n";
    Content += point(cx + rx, cy + k * ry) + point(cx + k * rx, cy + ry) + point(cx, cy + ry) + "c\n";
    Content += point(cx - k * rx, cy + ry) + point(cx - rx, cy + k * ry) + point(cx - rx, cy) + "c\n";
    Content += point(cx - rx, cy - k * ry) + point(cx - k * rx, cy - ry) + point(cx, cy - ry) + "c\n";
    Content += point(cx + k * rx, cy - ry) + point(cx + rx, cy - k * ry) + point(cx + rx, cy) + "c\n";
    Content += "b\n";
}

void TPdfCanvas::Line(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    SetColours(false);
    Content += Number(PixelCentre(x1)) + ' ' + Number(PixelCentre(y1)) + " m " + Number(PixelCentre(x2)) +
               ' ' + Number(PixelCentre(y2)) + " l S\n";
}

void TPdfCanvas::TextOut(int x, int y, const String& text)
{
    QFont font(QStringLiteral("Helvetica"));
    // Pixel size equals the size given to Tf below, so the band and the ascent are measured in the
    // same units as the drawn text.
    font.setPixelSize(Font.Height());
    const QFontMetricsF metrics(font);
    // The text stands on an opaque band of the brush colour, as on the screen.
    Content += Rgb(Brush.Color) + " rg " + Number(x) + ' ' + Number(y) + ' ' +
               Number(metrics.horizontalAdvance(text)) + ' ' + Number(metrics.height()) + " re f\n";
    // The page is flipped to y down; the text is flipped back to stand upright.
    Content += Rgb(Font.Color) + " rg BT /F1 " + Number(Font.Height()) + " Tf 1 0 0 -1 " + Number(x) + ' ' +
               Number(y + metrics.ascent()) + " Tm " + Literal(text) + " Tj ET\n";
}

QByteArray TPdfCanvas::Document(int w, int h, int dpi, const QString& title) const
{
    // At 96 dpi the scale is 0.75, so an 800 x 600 surface becomes a 600 x 450 point page. The
    // negative y scale and the shift by the page height put y = 0 at the top. A dpi of zero is not
    // handled.
    const double scale = 72.0 / dpi;
    // Units are pixels, y runs down, lines are one unit wide with flat ends.
    const QByteArray content = "q " + Number(scale) + " 0 0 " + Number(-scale) + " 0 " + Number(h * scale) +
                               " cm 1 w 0 J 0 j\n" + Content + "Q\n";
    // List position plus one is the object number, so the references such as "4 0 R" depend on
    // this order.
    const QList<QByteArray> objects = {
        // Printed at 100 %: print dialogs honour this over their "fit to page".
        "<< /Type /Catalog /Pages 2 0 R /ViewerPreferences << /PrintScaling /None >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(w * scale) + ' ' + Number(h * scale) +
            "] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Title " + Literal(title) + " /Creator (tessaline-render) >>",
    };
    QByteArray file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the byte position where "N 0 obj" begins.
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    // Entry 0 heads the free list, hence one entry more than there are objects. Each entry must be
    // exactly 20 bytes, which is why offsets are padded to ten digits.
    file += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
            " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file;
}
