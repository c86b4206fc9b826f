#pragma once
// A frame of a clip with a crop drawn over it: the part kept outlined, the rest
// dimmed. The rectangle is in the clip's upright pixels (`picture` a side),
// whatever size the frame was decoded at. When drawable, a drag of the mouse
// draws a new rectangle.
#include <QImage>
#include <QRect>
#include <QWidget>

class CropPicture : public QWidget {
    Q_OBJECT
public:
    explicit CropPicture(QWidget* parent = nullptr);

    void SetFrame(const QImage& frame, QSize picture);
    void SetCrop(const QRect& crop); // empty: no crop
    QRect Crop() const { return Kept; }
    void SetDrawable(bool drawable) { Drawable = drawable; }

    QSize sizeHint() const override;

signals:
    void Drawn(const QRect& crop); // by the mouse, in the clip's pixels

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF Placed() const; // where the frame is drawn, its shape kept
    QPoint PictureAt(QPointF point) const;

    QImage Frame;
    QSize Picture;
    QRect Kept;
    bool Drawable = false;
    QPoint DragStart;
};
