/*
 * Turns mouse and keys into slider values and paints the grip, but does not place itself: the
 * strip listens to valueChanged and moves the handle. A left press sets the slider-down state,
 * mouse moves count only while it lasts, and a release ends it. Dragging has no effect until the
 * strip has set FrameAtStripX.
 */
#include "designer/trim/TrimHandle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TrimHandle::TrimHandle(const QString& accessibleName, QWidget* strip) : QAbstractSlider(strip)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::SizeHorCursor);
    setFixedWidth(Width);
}

void TrimHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grip = hasFocus() ? palette().color(QPalette::Highlight) : QColor(250, 200, 40);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(grip);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(QPen(Qt::black, 1));
    const int middle = height() / 2;
    for (int dy : {-4, 0, 4}) // the grip's ridges
        painter.drawLine(QPointF(3, middle + dy), QPointF(width() - 3, middle + dy));
}

void TrimHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setSliderDown(true);
    event->accept();
}

void TrimHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown() || !FrameAtStripX)
        return;
    // The event's x is relative to the handle, which moves during the drag, so it is mapped to the
    // strip first. setValue then holds the frame within the slider's range, which the strip sets
    // from the other handle.
    setValue(FrameAtStripX(mapToParent(event->position().toPoint()).x()));
}

void TrimHandle::mouseReleaseEvent(QMouseEvent*)
{
    setSliderDown(false);
}

void TrimHandle::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit ApplyAsked();
        return;
    }
    QAbstractSlider::keyPressEvent(event);
}
