/*
 * Reads the placed images out of an SVG and reduces each to distances and an angle about the
 * origin of its coordinates, then groups them into rings. Only the matrix on the image element
 * itself is applied, not those of enclosing groups.
 */
#include "tests/support/SvgPictures.h"

#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>

QList<SvgPicture> PicturesOf(const QByteArray& svg)
{
    QList<SvgPicture> pictures;
    QXmlStreamReader xml(svg);
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) "
                                                          "([-0-9.e]+) ([-0-9.e]+)\\)"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QRegularExpressionMatch m = matrix.match(a.value("transform"));
        if (!m.hasMatch())
            continue; // not placed on the disc: no picture of a ring
        // SVG's six matrix numbers come in the same order as QTransform's arguments.
        const QTransform t(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
        const QRectF box(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                         a.value("height").toDouble());
        const auto distance = [&](QPointF p) { return std::hypot(t.map(p).x(), t.map(p).y()); };
        // SVG's y axis points down, so y is negated for the angle: a lower edge with its middle at
        // (0, -40) gives atan2(40, 0), a quarter turn, which is the top of the disc.
        const QPointF bottomMiddle = t.map(QPointF(box.center().x(), box.bottom()));
        pictures << SvgPicture{std::max(distance(box.topLeft()), distance(box.topRight())), distance(bottomMiddle),
                               std::atan2(-bottomMiddle.y(), bottomMiddle.x()), box.height()};
    }
    return pictures;
}

// Each picture is compared only with the one before it, so the list must keep its order. Lower
// edges at 50, 50.2 and 30 with a gap of 1 make two rings.
QList<QList<SvgPicture>> RingsOf(const QList<SvgPicture>& pictures, double gapMm)
{
    QList<QList<SvgPicture>> rings;
    for (const SvgPicture& picture : pictures) {
        if (rings.isEmpty() || std::abs(rings.last().last().bottom - picture.bottom) > gapMm)
            rings << QList<SvgPicture>();
        rings.last() << picture;
    }
    return rings;
}
