/*
 * Keeps the design, picture, clock and timer of a playing pane, and leaves the making of pictures
 * to the subclass through Rebuild and Tick. A change of design or size rebuilds at once in a
 * visible pane; in a hidden one it only sets Stale, and the next show event rebuilds. Painting
 * just draws the Frame made last.
 */
#include "designer/views/PlaybackView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double ShownPerSecond = 60; // the screen's refresh, about

} // namespace

PlaybackView::PlaybackView(int tickMs, const QString& accessibleName, QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    // Qt no longer clears the background, so paintEvent must fill the whole pane itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(accessibleName);
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(tickMs);
    connect(&Timer, &QTimer::timeout, this, [this] { Tick(); });
}

void PlaybackView::SetDesign(const DiscDesign& design)
{
    Design = design;
    // A pane out of sight makes its picture when it is shown: a drawing's every
    // stroke would otherwise simulate the views of every tab.
    Stale = !isVisible();
    if (!Stale)
        Rebuild();
}

int PlaybackView::GlimpseStepAt(double glimpsesPerSecond)
{
    // Rounded up, so 60 a second gives 1 and 150 gives 3; the tiny subtraction keeps a rate a
    // rounding error above 60 from giving 2.
    return std::max(1, int(std::ceil(glimpsesPerSecond / ShownPerSecond - 1e-9)));
}

void PlaybackView::ShowGlimpseNow(double glimpsesPerSecond, int loop, const std::function<void(int)>& render)
{
    const int step = GlimpseStepAt(glimpsesPerSecond);
    // Counts whole steps, so the glimpses shown are evenly spaced: at 150 a second (step 3), 0.11
    // s in, 5 steps have passed, which is glimpse 15, or 3 in a loop of 12.
    const double shown = std::floor(Clock.nsecsElapsed() / 1e9 * glimpsesPerSecond / step);
    const int glimpse = int(std::fmod(shown * step, loop));
    if (glimpse == Glimpse)
        return;
    Glimpse = glimpse;
    render(glimpse);
    update();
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

void PlaybackView::SetPaused(bool paused)
{
    Paused = paused;
    // Only the timer stops; the clock runs on, so playing again jumps to the glimpse it has
    // reached by then.
    if (paused)
        Timer.stop();
    else if (isVisible())
        Timer.start();
}

void PlaybackView::showEvent(QShowEvent*)
{
    if (Stale) {
        Stale = false;
        Rebuild();
    }
    if (!Paused)
        Timer.start();
}

void PlaybackView::hideEvent(QHideEvent*)
{
    Timer.stop();
}

void PlaybackView::resizeEvent(QResizeEvent*)
{
    if (isVisible())
        Rebuild();
    else
        Stale = true;
}
