#pragma once
// The disc drawn through a QPainter whose transform already maps millimetres
// from the disc's centre onto the device.
#include "disc/paint/DiscCanvas.h"

class QPainter;

constexpr double HairlineMm = 0.15;

struct DiscDesign;

// The disc filling `image` (square), smoothed; cut lines on request.
void PaintDiscFilling(QImage& image, const DiscDesign& design, bool withCutLayer = true);
// `extent` (disc mm, the image's aspect) filling `image`, smoothed, with the cut lines.
void PaintDiscExtent(QImage& image, const DiscDesign& design, const QRectF& extent);

class PainterDiscCanvas : public DiscCanvas {
public:
    explicit PainterDiscCanvas(QPainter& painter) : Painter(painter) {}
    // Layers that are left out are not drawn (the screen may hide the cut lines).
    bool DrawCutLayer = true;

    void BeginLayer(DiscLayer layer) override { Current = layer; }
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) override;
    void DrawImage(const QImage& picture, const QRectF& target, const QTransform& placement) override;
    void DrawText(const QString& text, QPointF centre, double heightMm, double degrees,
                  const QColor& colour) override;

private:
    bool Skipped() const { return Current == DiscLayer::Cut && !DrawCutLayer; }
    QPainter& Painter;
    DiscLayer Current = DiscLayer::Print;
};
