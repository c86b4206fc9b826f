#pragma once
// What a disc is drawn onto, in millimetres with the origin at the disc's
// centre and y pointing down. The same drawing goes to a QPainter (screen,
// image, PDF, printer) and to the SVG writer, which keeps the cut lines on a
// layer of their own for laser cutters and plotters.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>

enum class DiscLayer { Print, Cut };

struct Stroke {
    QColor colour = Qt::black;
    double widthMm = 0; // 0: a hairline, the thinnest line the device draws
};

class DiscCanvas {
public:
    virtual ~DiscCanvas() = default;
    virtual void BeginLayer(DiscLayer layer) = 0;
    // Outlines with `stroke` (none when its colour is transparent) and fills
    // with `fill` (none when transparent).
    virtual void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) = 0;
    // The picture fills `target` (in the coordinates `placement` maps to the disc).
    virtual void DrawImage(const QImage& picture, const QRectF& target, const QTransform& placement) = 0;
    // One line of text centred on `centre`, `heightMm` tall, turned by `degrees` clockwise.
    virtual void DrawText(const QString& text, QPointF centre, double heightMm, double degrees,
                          const QColor& colour) = 0;
};
