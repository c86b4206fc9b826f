#pragma once
// One picture shown large, in its own shape, to draw into with a pen, an
// eraser, a straight line or a fill, over the onion skin of the pictures round
// it. Like a paint program's canvas it draws into the picture itself; each
// stroke ends as one PicturePatch for the document's undo history.
#include "designer/canvas/OnionSkin.h"
#include "designer/canvas/PicturePatch.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

enum class DrawingTool { Pen, Eraser, Line, Fill };

class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent = nullptr);

    // The pictures to draw on; the one shown stays, within their count.
    void SetPictures(const QList<QImage>& pictures);
    int Count() const { return int(Pictures.size()); }
    int Shown() const { return Current; }
    void ShowPicture(int index);
    void ShowNext();     // round the loop: after the last, the first
    void ShowPrevious(); // before the first, the last

    DrawingTool Tool() const { return Chosen; }
    void SetTool(DrawingTool tool) { Chosen = tool; }
    double PenWidth() const { return Width; } // in the picture's pixels
    void SetPenWidth(double width) { Width = width; }
    QColor Colour() const { return Ink; }
    void SetColour(QColor colour) { Ink = colour; }
    OnionSkin Onion() const { return Skin; }
    void SetOnion(const OnionSkin& skin);

    // Where the picture lies on the canvas, and a point's place in the picture.
    QRectF PictureArea() const;
    QPointF ToPicture(QPointF canvasPoint) const;
    QPointF ToCanvas(QPointF picturePoint) const;

signals:
    void Drawn(const PicturePatch& patch);
    // The picture as the stroke being drawn has left it so far.
    void Stroking(int picture, const QImage& soFar);
    void PictureShown(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    void Begin(QPointF canvasPoint, double pressure, bool eraserEnd);
    void Continue(QPointF canvasPoint, double pressure);
    void End(QPointF canvasPoint);
    void DrawSegment(QPointF from, QPointF to, double pressure, bool erase);
    void RebuildOnion();
    void UpdatePictureRect(const QRectF& pictureRect);

    QList<QImage> Pictures;
    int Current = 0;
    DrawingTool Chosen = DrawingTool::Pen;
    double Width = 6;
    QColor Ink = Qt::black;
    OnionSkin Skin;
    QImage Ghosts; // the onion skin at the picture's size, to multiply over it; null when none
    QList<qint64> OnionKeys; // what it was made from

    // The stroke being drawn.
    bool Drawing = false;
    bool Erasing = false;
    DrawingTool StrokeTool = DrawingTool::Pen;
    QImage Before, Working;
    QRect Touched;
    QPointF Last, LineStart;
    double LastPressure = 1;
};
