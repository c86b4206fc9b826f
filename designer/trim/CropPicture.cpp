/*
 * Draws a clip's frame fitted into the widget with the crop over it, and turns mouse points into
 * the clip's upright pixels. Placed gives the fitted area to both the painting and PictureAt, so a
 * crop drawn with the mouse appears where it was drawn. SetCrop changes the crop without a signal,
 * while a drag emits Drawn as it goes.
 */
#include "designer/trim/CropPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

CropPicture::CropPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CropPicture::sizeHint() const
{
    return Picture.isEmpty() ? QSize(96, 54) : Picture.scaled(640, 400, Qt::KeepAspectRatio);
}

void CropPicture::SetFrame(const QImage& frame, QSize picture)
{
    Frame = frame;
    Picture = picture;
    updateGeometry();
    update();
}

void CropPicture::SetCrop(const QRect& crop)
{
    Kept = crop;
    update();
}

QRectF CropPicture::Placed() const
{
    if (Picture.isEmpty())
        return QRectF(rect());
    const QSizeF shown = QSizeF(Picture).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QPoint CropPicture::PictureAt(QPointF point) const
{
    const QRectF placed = Placed();
    if (placed.isEmpty() || Picture.isEmpty())
        return {};
    const double scale = Picture.width() / placed.width();
    // The upper bounds are the full width and height, as the point is an edge between pixels. A
    // picture 1920 wide shown 640 wide has scale 3, so its right border gives 1920 and a drag can
    // take in the last column.
    return QPoint(std::clamp(int(std::lround((point.x() - placed.left()) * scale)), 0, Picture.width()),
                  std::clamp(int(std::lround((point.y() - placed.top()) * scale)), 0, Picture.height()));
}

void CropPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF placed = Placed();
    painter.fillRect(placed, QColor(40, 40, 40));
    if (!Frame.isNull())
        painter.drawImage(placed, Frame);
    if (Kept.isEmpty() || Picture.isEmpty())
        return;
    const double scale = placed.width() / Picture.width();
    const QRectF kept(placed.topLeft() + QPointF(Kept.topLeft()) * scale, QSizeF(Kept.size()) * scale);
    QPainterPath outside;
    outside.addRect(placed);
    outside.addRect(kept);
    painter.fillPath(outside, QColor(0, 0, 0, 150)); // the even-odd rule leaves the part kept clear
    painter.setPen(QPen(QColor(250, 200, 40), 2));
    painter.drawRect(kept);
}

void CropPicture::mousePressEvent(QMouseEvent* event)
{
    if (!Drawable || event->button() != Qt::LeftButton)
        return;
    DragStart = PictureAt(event->position());
}

void CropPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!Drawable || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint end = PictureAt(event->position());
    // Built from a corner and a size because a QRect from two corners counts both: a drag from 10
    // to 30 is 20 wide, not 21.
    const QRect drawn(QPoint(std::min(DragStart.x(), end.x()), std::min(DragStart.y(), end.y())),
                      QSize(std::abs(end.x() - DragStart.x()), std::abs(end.y() - DragStart.y())));
    // A click, or a drag still this small, leaves the former crop in place.
    if (drawn.width() < 2 || drawn.height() < 2)
        return;
    Kept = drawn;
    update();
    emit Drawn(Kept);
}
