/*
 * Holds the widget side of playing: it stores the design, calls the subclass's Rebuild on a new
 * design or size, and calls its Tick while shown. The subclass fills Frame, which is painted
 * centred; a null Frame brings up the words from Waiting.
 */
#include "designer/views/PlaybackView.h"

#include <QPainter>

PlaybackView::PlaybackView(int tickMs, const QString& accessibleName, QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName);
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(tickMs);
    // Tick is pure virtual here, which is harmless during construction because the timer starts
    // only in showEvent.
    connect(&Timer, &QTimer::timeout, this, [this] { Tick(); });
}

void PlaybackView::SetDesign(const DiscDesign& design)
{
    Design = design;
    Rebuild();
}

void PlaybackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    if (Frame.isNull()) {
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, Waiting());
        return;
    }
    const QSizeF size = Frame.deviceIndependentSize();
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), Frame);
}

void PlaybackView::showEvent(QShowEvent*)
{
    Timer.start();
}

void PlaybackView::hideEvent(QHideEvent*)
{
    Timer.stop();
}

void PlaybackView::resizeEvent(QResizeEvent*)
{
    Rebuild();
}
