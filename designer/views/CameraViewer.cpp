/*
 * Plays the disc as a camera would film it on a turntable, with the heavy work on pool threads.
 * Rebuild starts a simulation for the current design, size and speed error; once that is ready,
 * Tick asks it for one picture at a time, chosen by the clock. Both go through
 * OffTheWindowsThread, which brings results back to the window's thread and drops those from
 * before the last Rebuild. The members holding the simulation and picture are therefore touched on
 * the window's thread alone, without a lock.
 */
#include "designer/views/CameraViewer.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/numbers/DecimalBox.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Turntable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <mutex>

// What the viewer shares with its worker threads: their results come back
// only while the viewer lives, and only for the design and size they were for.
struct CameraViewer::Channel {
    // Guards `viewer`, which is null once the viewer is being destroyed; the generation is atomic
    // and read without the lock.
    std::mutex lock;
    CameraViewer* viewer = nullptr;
    std::atomic<int> generation{0};
};

CameraViewer::CameraViewer(QWidget* parent)
    : PlaybackView(8, tr("Camera film"), parent), Link(std::make_shared<Channel>())
{
    Link->viewer = this;
}

CameraViewer::~CameraViewer()
{
    // Waits for a worker that is just posting its result. One that comes later finds null, and
    // calls already queued are discarded by Qt with the object.
    std::lock_guard hold(Link->lock);
    Link->viewer = nullptr;
}

// `work` runs on a pool thread and returns the function to run on the window's thread. It must not
// use the viewer itself, which may be gone by then; only the returned function may.
void CameraViewer::OffTheWindowsThread(std::function<std::function<void()>()> work)
{
    const int generation = Link->generation.load();
    // Holds the channel by shared pointer, so its lock and generation outlive the viewer if need
    // be.
    QThreadPool::globalInstance()->start([link = Link, generation, work = std::move(work)] {
        if (link->generation.load() != generation)
            return; // outdated before it began
        std::function<void()> done;
        try {
            done = work();
        } catch (const std::exception&) {
            return; // not enough memory for the film: the pane stays dark
        }
        // Held until the call is queued, so the viewer cannot be destroyed between the check and
        // its use.
        std::lock_guard hold(link->lock);
        if (!link->viewer || link->generation.load() != generation)
            return;
        // Checked once more on delivery, as a Rebuild may have run while the call was queued.
        QMetaObject::invokeMethod(link->viewer, [link, generation, done = std::move(done)] {
            if (link->generation.load() == generation)
                done();
        }, Qt::QueuedConnection);
    });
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
    // The error is in percent of the nominal speed: 45 rpm with an error of 2 is reckoned as 45.9.
    const double rpm = TurntableRpm(s) * (1 + RpmError / 100);
    const CameraTiming t = TimeCamera(rpm, s.turntable.cameraFps, Design.FrameCount());
    QString text = tr("%1 rpm, %2 fps, shutter 1/%3 s: ")
                       .arg(RpmText(rpm)).arg(ShownNumber(s.turntable.cameraFps, 'g', 4))
                       .arg(ShownNumber(1 / s.turntable.shutterSeconds, 'g', 5));
    if (t.picturesPerFrame == 0)
        return text + tr("the figure does not animate");
    if (t.driftDegrees == 0)
        return text + tr("the figure animates in place");
    return text + tr("the figure walks round %1 once every %2 s")
                      .arg(t.driftDegrees > 0 ? tr("with the spin") : tr("against the spin"))
                      .arg(ShownNumber(t.secondsPerWalk, 'f', 1));
}

void CameraViewer::Rebuild()
{
    // Must come before new work is started, which takes its generation from here. Results dropped
    // by this never clear Rendering, so it is reset below; otherwise Tick would wait for ever.
    ++Link->generation; // whatever was under way is for the old design or size
    Simulation.reset();
    Rendering = false;
    Frame = QImage();
    Shown = -1;
    // In device pixels with a small margin: a 600 by 400 pane at a ratio of 2 gives 400 * 2 * 0.98
    // = 784.
    const int side = int(std::min(width(), height()) * devicePixelRatioF() * 0.98);
    if (!Design.frames.isEmpty() && side > 8 && DiscProblem(Design.settings, Design.FrameCount()).isEmpty()) {
        // A clock already running is left alone, so the film goes on from the same moment after a
        // change.
        if (!Clock.isValid())
            Clock.start();
        OffTheWindowsThread([this, design = Design, side, shot = CameraShotFor(Design.settings, RpmError)] {
            auto made = std::make_shared<const CameraSimulation>(design, side, shot);
            return std::function<void()>([this, made] {
                Simulation = made;
                Tick();
            });
        });
    }
    update();
}

// One picture is rendered at a time. The frame comes from the clock, so a slow rendering skips
// frames instead of falling behind.
void CameraViewer::Tick()
{
    if (!Simulation || Rendering)
        return;
    const double fps = Simulation->Shot().fps;
    // At most about 60 frames a second on the screen: 1 in k of a faster camera's.
    const int step = std::max(1, int(std::ceil(fps / 60 - 1e-9)));
    // Rounds down to a multiple of `step`: at 240 fps the step is 4, and after 0.51 s the frame is
    // 30 * 4 = 120, rendered for 0.5 s.
    const int frame = int(std::floor(Clock.nsecsElapsed() / 1e9 * fps / step)) * step;
    if (frame == Shown)
        return;
    Rendering = true;
    // Its own share of the simulation keeps it alive if Rebuild lets go of it meanwhile.
    OffTheWindowsThread([this, simulation = Simulation, frame, fps, ratio = devicePixelRatioF()] {
        QImage image(simulation->Side(), simulation->Side(), QImage::Format_RGB32);
        simulation->RenderAt(frame / fps, image);
        image.setDevicePixelRatio(ratio);
        return std::function<void()>([this, image, frame] {
            Rendering = false;
            Frame = image;
            Shown = frame;
            update();
        });
    });
}

QString CameraViewer::Waiting() const
{
    return Design.frames.isEmpty() ? tr("Once there is a disc, it plays here as a camera films it on a record player.")
                                   : QString();
}

// Returns a pane without a parent, for the caller to place; its layout makes the viewer the pane's
// child.
QWidget* WithSpeedError(CameraViewer* viewer)
{
    auto* pane = new QWidget;
    auto* error = new DecimalBox;
    error->setRange(-50, 50);
    error->setDecimals(2);
    error->setSingleStep(0.1);
    error->setSuffix(QStringLiteral(" %"));
    // Typing counts once it is finished, so the simulation is not rebuilt at each digit.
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
        // Set first, as Description reads the error from the viewer.
        viewer->SetRpmError(percent);
        says->setText(percent == 0 ? QString() : viewer->Description());
    });
    return pane;
}
