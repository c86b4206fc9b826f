/*
 * Plays the design in a widget as a camera would film it on a turntable. A new design, speed error
 * or size goes through Rebuild, which makes a simulation and an image to fit the widget. While the
 * widget is visible a timer calls Tick, which works out from a running clock which film frame is
 * due and renders it into the image; paintEvent only draws that image.
 */
#include "designer/CameraViewer.h"
#include "disc/Turntable.h"
#include "disc/DiscProblem.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

CameraViewer::CameraViewer(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    // Qt then does not clear the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Camera film"));
    Timer.setTimerType(Qt::PreciseTimer);
    // Shorter than a frame at 60 a second (16.7 ms), so a due frame is shown with little delay.
    // Ticks between frames return early.
    Timer.setInterval(8);
    connect(&Timer, &QTimer::timeout, this, &CameraViewer::Tick);
}

CameraViewer::~CameraViewer() = default;

void CameraViewer::SetDesign(const DiscDesign& design)
{
    Design = design;
    Rebuild();
}

void CameraViewer::SetRpmError(double percent)
{
    RpmError = percent;
    Rebuild();
}

QString CameraViewer::Description() const
{
    if (Design.frames.isEmpty())
        return QString();
    const DiscSettings& s = Design.settings;
    // The error is a percentage of the set speed: 1 % on 33.33 rpm gives about 33.67.
    const double rpm = TurntableRpm(s) * (1 + RpmError / 100);
    const CameraTiming t = TimeCamera(rpm, s.turntable.cameraFps, Design.FrameCount());
    QString text = tr("%1 rpm, %2 fps, shutter 1/%3 s: ")
                       .arg(RpmText(rpm)).arg(s.turntable.cameraFps, 0, 'g', 4)
                       .arg(1 / s.turntable.shutterSeconds, 0, 'g', 5);
    if (t.picturesPerFrame == 0)
        return text + tr("the figure does not animate");
    if (t.driftDegrees == 0)
        return text + tr("the figure animates in place");
    return text + tr("the figure walks round %1 once every %2 s")
                      .arg(t.driftDegrees > 0 ? tr("with the spin") : tr("against the spin"))
                      .arg(t.secondsPerWalk, 0, 'f', 1);
}

void CameraViewer::Rebuild()
{
    // Cleared first, so that a design that cannot be made leaves no old picture or simulation
    // behind.
    Simulation.reset();
    Frame = QImage();
    // Tick's frame numbers start at 0, so -1 makes the next Tick render.
    Shown = -1;
    // In device pixels, with a small margin: a 400 by 300 widget at ratio 2 gives 300 * 2 * 0.98 =
    // 588.
    const int side = int(std::min(width(), height()) * devicePixelRatioF() * 0.98);
    if (!Design.frames.isEmpty() && side > 8 && DiscProblem(Design.settings, Design.FrameCount()).isEmpty()) {
        Simulation = std::make_unique<CameraSimulation>(Design, side, CameraShotFor(Design.settings, RpmError));
        Frame = QImage(side, side, QImage::Format_RGB32);
        Frame.setDevicePixelRatio(devicePixelRatioF());
        // Started once only, so a resize or a new speed carries on in the film instead of
        // restarting it.
        if (!Clock.isValid())
            Clock.start();
        Tick();
    }
    update();
}

void CameraViewer::Tick()
{
    if (!Simulation)
        return;
    const double fps = Simulation->Shot().fps;
    // At most about 60 frames a second on the screen: 1 in k of a faster camera's.
    const int step = std::max(1, int(std::ceil(fps / 60 - 1e-9)));
    // Rounds down to a multiple of `step`. At 240 fps the step is 4, so after 0.51 s frame 120 is
    // due, rendered for 0.5 s. The 1e-9 above keeps a rate a rounding error over 60 at step 1.
    const int frame = int(std::floor(Clock.nsecsElapsed() / 1e9 * fps / step)) * step;
    if (frame == Shown)
        return;
    Shown = frame;
    Simulation->RenderAt(frame / fps, Frame);
    update();
}

void CameraViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(40, 40, 40));
    // Without frames a hint is drawn; a design that cannot be made, or too small a widget, shows
    // just the dark ground.
    if (Frame.isNull()) {
        if (Design.frames.isEmpty()) {
            painter.setPen(QColor(200, 200, 200));
            painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                             tr("Once there is a disc, it plays here as a camera films it on a record player."));
        }
        return;
    }
    const QSizeF size = Frame.deviceIndependentSize();
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), Frame);
}

void CameraViewer::showEvent(QShowEvent*)
{
    Timer.start();
}

void CameraViewer::hideEvent(QHideEvent*)
{
    // The clock runs on while hidden, so the film resumes further along.
    Timer.stop();
}

void CameraViewer::resizeEvent(QResizeEvent*)
{
    Rebuild();
}

QWidget* WithSpeedError(CameraViewer* viewer)
{
    // Has no parent yet, so the caller must place or own it. The layout makes the viewer its
    // child.
    auto* pane = new QWidget;
    auto* error = new QDoubleSpinBox;
    error->setRange(-50, 50);
    error->setDecimals(2);
    error->setSingleStep(0.1);
    error->setSuffix(QStringLiteral(" %"));
    // Typing reports one value when finished, not one for each digit, which would rebuild the
    // simulation every time.
    error->setKeyboardTracking(false);
    error->setObjectName(QStringLiteral("speedError"));
    auto* says = new QLabel;
    says->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(CameraViewer::tr("Turntable off its speed by:")));
    row->addWidget(error);
    row->addStretch(1);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(viewer, 1);
    column->addLayout(row);
    column->addWidget(says);
    QObject::connect(error, &QDoubleSpinBox::valueChanged, viewer, [viewer, says](double percent) {
        // Set before the text is asked for, since Description reads the viewer's current error.
        viewer->SetRpmError(percent);
        says->setText(percent == 0 ? QString() : viewer->Description());
    });
    return pane;
}
