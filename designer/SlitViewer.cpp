/*
 * Plays a simulation of the spinning disc in a square image centred in the pane. SetDesign and
 * each resize go through Rebuild, which makes the simulation and image anew, or leaves both empty
 * when the disc cannot be shown. Tick picks the glimpse due by the clock and renders it into
 * Frame, and paintEvent only draws that. The timer runs only while the widget is shown.
 */
#include "designer/SlitViewer.h"
#include "disc/ViewSimulation.h"

#include <QPainter>
#include <cmath>

SlitViewer::SlitViewer(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    // Qt does not clear the background then, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("View through the slits"));
    Timer.setTimerType(Qt::PreciseTimer);
    Timer.setInterval(16);
    connect(&Timer, &QTimer::timeout, this, &SlitViewer::Tick);
}

// Defined here, where ViewSimulation is a complete type, as unique_ptr needs to delete it.
SlitViewer::~SlitViewer() = default;

void SlitViewer::SetDesign(const DiscDesign& design)
{
    Design = design;
    Rebuild();
}

QString SlitViewer::Description() const
{
    if (Design.frames.isEmpty())
        return QString();
    const int frames = Design.FrameCount(), slits = SlitCount(Design.settings, frames);
    QString text = tr("%1 pictures a second").arg(PicturesPerSecond(Design.settings, frames), 0, 'g', 4);
    if (slits != frames)
        text += tr("; the figure walks %1 round the disc in %2 s")
                    .arg(slits > frames ? tr("forward") : tr("backward"))
                    .arg(SecondsPerWalk(Design.settings, frames), 0, 'f', 1);
    else
        text += tr("; the figure moves in place");
    return text;
}

void SlitViewer::Rebuild()
{
    Simulation.reset();
    Frame = QImage();
    // No glimpse has the number -1, so the Tick below renders into the new image at once.
    Glimpse = -1;
    const int side = int(std::min(width(), height()) * devicePixelRatioF());
    if (!Design.frames.isEmpty() && side > 8 && DiscProblem(Design.settings, Design.FrameCount()).isEmpty()) {
        Simulation = std::make_unique<ViewSimulation>(Design, side);
        Frame = QImage(side, side, QImage::Format_RGB32);
        Frame.setDevicePixelRatio(devicePixelRatioF());
        // Started once, so a resize or a new design does not set the time back.
        if (!Clock.isValid())
            Clock.start();
        Tick();
    }
    update();
}

void SlitViewer::Tick()
{
    if (!Simulation)
        return;
    const double seconds = Clock.nsecsElapsed() / 1e9;
    // With 0.05 s a glimpse and 12 glimpses a loop, 0.87 s gives glimpse 17, which wraps to 5.
    const int glimpse = int(std::fmod(std::floor(seconds / Simulation->SecondsPerGlimpse()),
                                      Simulation->GlimpsesPerLoop()));
    if (glimpse == Glimpse)
        return;
    Glimpse = glimpse;
    Simulation->RenderGlimpse(glimpse, Frame);
    update();
}

void SlitViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    if (Frame.isNull())
        return;
    const QSizeF size = Frame.deviceIndependentSize();
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), Frame);
}

void SlitViewer::showEvent(QShowEvent*)
{
    Timer.start();
}

void SlitViewer::hideEvent(QHideEvent*)
{
    Timer.stop();
}

void SlitViewer::resizeEvent(QResizeEvent*)
{
    Rebuild();
}
