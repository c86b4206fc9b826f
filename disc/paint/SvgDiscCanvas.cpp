/*
 * Records drawing calls and writes them out later as one SVG document. Each Draw call turns its
 * arguments into a closure that owns its data, and Add files it under the layer that is current at
 * that moment. Nothing becomes XML until Document runs, which replays the print list and then the
 * cut list into a stream writer. BeginLayer therefore has to come before the drawing it is meant
 * for, and drawing has to be done before Document is called. Document changes no state, so it can
 * be called again with another extent.
 */
#include "disc/paint/SvgDiscCanvas.h"
#include "disc/paint/PainterDiscCanvas.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace {

// Both strings identify XML namespaces and are compared letter by letter. Document must declare
// the same strings that the attributes use, or the writer would make up prefixes of its own.
const QString Inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
const QString XLink = QStringLiteral("http://www.w3.org/1999/xlink");
// 0.001 in: the hairline most laser software takes as a line to cut.
constexpr double CutHairlineMm = 0.025;

QString Num(double value)
{
    const QString text = QString::number(value, 'f', 4);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'0')
        --end;
    if (end > 0 && text[end - 1] == u'.')
        --end;
    const QString trimmed = text.left(end);
    return trimmed == u"-0" ? QStringLiteral("0") : trimmed;
}

QString PathData(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M%1 %2").arg(Num(e.x), Num(e.y));
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L%1 %2").arg(Num(e.x), Num(e.y));
            break;
        // Qt stores a cubic curve as three elements: this one holds the first control point, and
        // the two data elements after it hold the second control point and the end.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(Num(e.x), Num(e.y), Num(c2.x), Num(c2.y), Num(end.x), Num(end.y));
            // The two data elements are already written, so the loop passes over them.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // A closed subpath in Qt ends on its start point; SVG says so with Z.
    if (path.elementCount() > 2 && path.elementAt(0).x == path.elementAt(path.elementCount() - 1).x &&
        path.elementAt(0).y == path.elementAt(path.elementCount() - 1).y)
        parts << QStringLiteral("Z");
    return parts.join(u' ');
}

// A wholly transparent colour is how callers ask for no fill or no stroke. Any other alpha is left
// out, as the result is plain #rrggbb.
QString Colour(const QColor& colour)
{
    return colour.alpha() == 0 ? QStringLiteral("none") : colour.name(QColor::HexRgb);
}

// SVG takes the six numbers in Qt's own order, with the shift last. Qt's projective column has no
// place here, so only affine transforms carry over.
QString Matrix(const QTransform& t)
{
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(Num(t.m11()), Num(t.m12()), Num(t.m21()), Num(t.m22()), Num(t.dx()), Num(t.dy()));
}

} // namespace

void SvgDiscCanvas::Add(Element element)
{
    (Current == DiscLayer::Cut ? CutElements : PrintElements).push_back(std::move(element));
}

void SvgDiscCanvas::DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill)
{
    // A hairline is printed as wide as on paper, and cut as thin as cutters read it.
    const double hairline = Current == DiscLayer::Cut ? CutHairlineMm : HairlineMm;
    // A width of zero asks for a hairline, as the cut strokes do; in the cut layer it becomes
    // 0.025.
    const double width = stroke.widthMm > 0 ? stroke.widthMm : hairline;
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    // The path is turned to text now and the rest is captured by value, because the closure runs
    // after the caller's references may have ended.
    Add([data = PathData(path), stroke, width, fill, evenOdd](QXmlStreamWriter& xml) {
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("d"), data);
        xml.writeAttribute(QStringLiteral("fill"), Colour(fill));
        // A painter path fills odd-even unless told otherwise; SVG fills non-zero.
        if (evenOdd && fill.alpha() != 0)
            xml.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        xml.writeAttribute(QStringLiteral("stroke"), Colour(stroke.colour));
        if (stroke.colour.alpha() != 0)
            xml.writeAttribute(QStringLiteral("stroke-width"), Num(width));
    });
}

void SvgDiscCanvas::DrawImage(const QImage& picture, const QRectF& target, const QTransform& placement)
{
    // The picture is encoded at once, so the closure keeps only base64 text and not the image.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    Add([href = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()), target,
         placement](QXmlStreamWriter& xml) {
        xml.writeEmptyElement(QStringLiteral("image"));
        xml.writeAttribute(QStringLiteral("x"), Num(target.x()));
        xml.writeAttribute(QStringLiteral("y"), Num(target.y()));
        xml.writeAttribute(QStringLiteral("width"), Num(target.width()));
        xml.writeAttribute(QStringLiteral("height"), Num(target.height()));
        // Without this SVG would keep the picture's own proportions and leave gaps. Here it is
        // stretched to fill the target exactly, so widened pictures stay widened.
        xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("transform"), Matrix(placement));
        xml.writeAttribute(XLink, QStringLiteral("href"), href);
    });
}

void SvgDiscCanvas::DrawText(const QString& text, QPointF centre, double heightMm, double degrees,
                             const QColor& colour)
{
    // The text has no x or y, so it sits at the origin, is turned there and is then moved to its
    // centre; turning it after the move would swing it round the disc's centre.
    Add([=](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("transform"), QStringLiteral("translate(%1 %2) rotate(%3)")
                                                            .arg(Num(centre.x()), Num(centre.y()), Num(degrees)));
        xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("Liberation Sans, Arial, sans-serif"));
        xml.writeAttribute(QStringLiteral("font-size"), Num(heightMm));
        xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
        xml.writeAttribute(QStringLiteral("dominant-baseline"), QStringLiteral("central"));
        xml.writeAttribute(QStringLiteral("fill"), Colour(colour));
        xml.writeCharacters(text);
        xml.writeEndElement();
    });
}

QByteArray SvgDiscCanvas::Document(double diameterMm, const QString& title) const
{
    // A diameter of 120 gives a square from -60 to 60 both ways.
    return Document(QRectF(-diameterMm / 2, -diameterMm / 2, diameterMm, diameterMm), title);
}

QByteArray SvgDiscCanvas::Document(const QRectF& extent, const QString& title) const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces declared before the first element are written on that element, so these three end
    // up on the svg tag and hold for everything in it.
    xml.writeNamespace(XLink, QStringLiteral("xlink"));
    xml.writeNamespace(Inkscape, QStringLiteral("inkscape"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), Num(extent.width()) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), Num(extent.height()) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(Num(extent.width()), Num(extent.height())));
    xml.writeTextElement(QStringLiteral("title"), title);
    // The view box starts at 0 0, so each layer is shifted to bring the extent's top left corner
    // there. For an extent starting at -60, -60 this is translate(60 60).
    const QString centre = QStringLiteral("translate(%1 %2)").arg(Num(-extent.left()), Num(-extent.top()));
    const auto layer = [&](const QString& id, const QString& label, const std::vector<Element>& elements) {
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("id"), id);
        xml.writeAttribute(Inkscape, QStringLiteral("groupmode"), QStringLiteral("layer"));
        xml.writeAttribute(Inkscape, QStringLiteral("label"), label);
        xml.writeAttribute(QStringLiteral("transform"), centre);
        // Elements come out in the order they were drawn, which decides both what covers what and
        // the cutting order.
        for (const Element& element : elements)
            element(xml);
        xml.writeEndElement();
    };
    layer(QStringLiteral("print"), QStringLiteral("Print"), PrintElements);
    layer(QStringLiteral("cut"), QStringLiteral("Cut"), CutElements);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
