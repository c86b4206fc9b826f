/*
 * Plays a slitted disc as glimpsed in a mirror. Rebuild makes a simulation and a square Frame from
 * the pane's shorter side, and Tick has the base class choose the glimpse that the simulation then
 * draws. Where nothing can play, both stay empty and Waiting supplies the words. Description and
 * GlimpseStep work from the design alone, with no need of a simulation.
 */
#include "designer/views/SlitViewer.h"
#include "designer/numbers/ShownNumber.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/simulate/ViewSimulation.h"

#include <cmath>

namespace {

// The simulation's side that makes what is seen through the slits nearly
// `side` pixels across (a thin margin round it): only the disc inside the
// slits' inner ends shows in the mirror.
int SimulationSide(const DiscDesign& design, int side)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    // With slits ending at 0.8 of the radius, a side of 400 gives 400 * 0.98 / 0.8, about 490, of
    // which the middle 392 are seen. The floor of 0.25 keeps the simulation under four times the
    // side, however deep the slits reach.
    const double seen = std::max(0.25, g.radius > 0 ? g.slitInnerRadius / g.radius : 1);
    return int(side * 0.98 / seen);
}

} // namespace

SlitViewer::SlitViewer(QWidget* parent) : PlaybackView(16, tr("View through the slits"), parent) {}

SlitViewer::~SlitViewer() = default;

QString SlitViewer::Description() const
{
    if (Design.frames.isEmpty())
        return QString();
    const int frames = Design.FrameCount(), slits = SlitCount(Design.settings, frames);
    if (slits == 0)
        return tr("No slits: a camera or a strobe light does their work");
    QString text = tr("%1 pictures a second").arg(ShownNumber(PicturesPerSecond(Design.settings, frames), 'g', 4));
    // Equal counts keep the figure in place, and SecondsPerWalk is then 0, so a time is told only
    // when the counts differ.
    if (slits != frames)
        text += tr("; the figure walks %1 round the disc in %2 s")
                    .arg(slits > frames ? tr("forward") : tr("backward"))
                    .arg(ShownNumber(SecondsPerWalk(Design.settings, frames), 'f', 1));
    else
        text += tr("; the figure moves in place");
    if (const int step = GlimpseStep(); step > 1)
        text += tr("; the view shows 1 in %1 glimpses").arg(step);
    return text;
}

int SlitViewer::GlimpseStep() const
{
    if (Design.frames.isEmpty())
        return 1;
    return GlimpseStepAt(PicturesPerSecond(Design.settings, Design.FrameCount()));
}

void SlitViewer::Rebuild()
{
    Simulation.reset();
    Frame = QImage();
    Glimpse = -1;
    const int side = int(std::min(width(), height()) * devicePixelRatioF());
    // A disc without slits can still be a valid design, so passing DiscProblem is not enough: the
    // slits are checked as well.
    if (!Design.frames.isEmpty() && side > 8 && DiscProblem(Design.settings, Design.FrameCount()).isEmpty() &&
        SlitCount(Design.settings, Design.FrameCount()) > 0) {
        const int simulated = SimulationSide(Design, side);
        Simulation = std::make_unique<ViewSimulation>(Design, simulated);
        // Usually larger than the pane: paintEvent centres it at a negative offset, and the pane's
        // edges cut off the rim with the slits.
        Frame = QImage(simulated, simulated, QImage::Format_RGB32);
        Frame.setDevicePixelRatio(devicePixelRatioF());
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
    // The rate is the inverse of a glimpse's time: 0.05 s each is 20 a second. RenderGlimpse gets
    // numbers from 0 to one below GlimpsesPerLoop.
    ShowGlimpseNow(1 / Simulation->SecondsPerGlimpse(), Simulation->GlimpsesPerLoop(),
                   [this](int glimpse) { Simulation->RenderGlimpse(glimpse, Frame); });
}

QString SlitViewer::Waiting() const
{
    if (Design.frames.isEmpty())
        return tr("Once there is a disc, it plays here as the eye sees it through the slits.");
    if (SlitCount(Design.settings, Design.FrameCount()) == 0)
        return tr("This disc has no slits: see it filmed on a turntable.");
    // With frames and slits but still no picture, as when DiscProblem objects, the pane stays
    // plain dark.
    return QString();
}
