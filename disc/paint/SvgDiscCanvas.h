#pragma once
// The disc as an SVG document for laser cutters, plotters and Inkscape: one
// user unit is one millimetre, the pictures are embedded, and the layers are
// Inkscape layers: "Print" (pictures, marks, guides; hairlines as wide as on
// paper) under "Cut" (the cut geometry only, in the order a cutter should cut
// it, unfilled 0.025 mm lines in pure red).
#include "disc/paint/DiscCanvas.h"

#include <QByteArray>
#include <functional>
#include <vector>

class QXmlStreamWriter;

class SvgDiscCanvas : public DiscCanvas {
public:
    void BeginLayer(DiscLayer layer) override { Current = layer; }
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) override;
    void DrawImage(const QImage& picture, const QRectF& target, const QTransform& placement) override;
    void DrawText(const QString& text, QPointF centre, double heightMm, double degrees,
                  const QColor& colour) override;

    // The document for a disc of this diameter, the disc's centre in the middle.
    QByteArray Document(double diameterMm, const QString& title) const;
    // The document showing `extent` (disc mm).
    QByteArray Document(const QRectF& extent, const QString& title) const;

private:
    using Element = std::function<void(QXmlStreamWriter&)>;
    void Add(Element element);
    DiscLayer Current = DiscLayer::Print;
    std::vector<Element> PrintElements, CutElements;
};
