/*
 * Plays a zoetrope or praxinoscope in a pane. Rebuild makes a simulation and a Frame to fit the
 * pane, and on each Tick the base class picks the glimpse the clock stands at and the simulation
 * draws it into Frame. Simulation stays null when the design cannot play, so Tick and GlimpseStep
 * test it first.
 */
#include "designer/views/DrumViewer.h"
#include "designer/numbers/ShownNumber.h"
#include "disc/design/DiscProblem.h"
#include "disc/simulate/DrumView.h"

#include <cmath>

namespace {

bool DrumCanPlay(const DiscDesign& design)
{
    return !design.frames.isEmpty() && design.settings.toy != Toy::Disc &&
           DiscProblem(design.settings, design.FrameCount()).isEmpty();
}

} // namespace

DrumViewer::DrumViewer(QWidget* parent) : PlaybackView(16, tr("View of the drum"), parent) {}

// Defined here, where DrumViewSimulation is a complete type: the header only declares it, and
// unique_ptr needs the whole type to delete it.
DrumViewer::~DrumViewer() = default;

QString DrumViewer::Description() const
{
    if (!DrumCanPlay(Design))
        return QString();
    const ZoetropeSettings drum = DrumOf(Design.settings);
    const int frames = Design.FrameCount();
    const ZoetropeStrips z = ComputeZoetrope(drum, frames);
    // 15 pictures at 1.5 turns a second give 22.5 pictures a second.
    QString text = tr("%1 pictures a second at %2 turns a second")
                       .arg(ShownNumber(frames * Design.settings.turnsPerSecond, 'g', 4))
                       .arg(ShownNumber(Design.settings.turnsPerSecond, 'g', 4));
    if (drum.toy == DrumToy::Zoetrope)
        text += drum.widened ? tr("; figures drawn wider look as drawn through the slits")
                             : tr("; figures look %1 % as wide through the slits").arg(std::lround(z.apparentWidth * 100));
    else
        text += tr("; the mirrors show the middle %1 % of each picture").arg(std::lround(100 * z.mirrorShareSeen));
    if (const int step = GlimpseStep(); step > 1)
        text += tr("; the view shows 1 in %1 glimpses").arg(step);
    return text;
}

int DrumViewer::GlimpseStep() const
{
    if (!Simulation)
        return 1;
    // The same product that Tick passes on, so the step told in Description is the one played.
    return GlimpseStepAt(Simulation->GlimpsesPerTurn() * Simulation->TurnsPerSecondOfDrum());
}

void DrumViewer::Rebuild()
{
    // Cleared first, so that a design that cannot play leaves a null Frame and the pane shows the
    // Waiting words. Glimpse -1 matches no real glimpse, so the Tick below is sure to draw into
    // the new Frame, whose pixels start undefined.
    Simulation.reset();
    Frame = QImage();
    Glimpse = -1;
    const qreal ratio = devicePixelRatioF();
    const int across = int(width() * ratio * 0.96), down = int(height() * ratio * 0.96);
    if (DrumCanPlay(Design) && across > 16 && down > 16) {
        const ZoetropeSettings drum = DrumOf(Design.settings);
        const double turns = Design.settings.turnsPerSecond;
        // The height is known only once a simulation exists, so a view too tall is built twice:
        // 960 across that comes out 1200 high, with 600 allowed, is made again at 960 * 600 / 1200
        // = 480 across.
        Simulation = std::make_unique<DrumViewSimulation>(drum, Design.frames, turns, across);
        // A tall view is made narrower, to fit the pane's height.
        if (Simulation->Size().height() > down)
            Simulation = std::make_unique<DrumViewSimulation>(
                drum, Design.frames, turns, std::max(16, across * down / Simulation->Size().height()));
        Frame = QImage(Simulation->Size(), QImage::Format_RGB32);
        Frame.setDevicePixelRatio(ratio);
        // Started once and then left running, so a resize or a new design does not set playing
        // back to the start.
        if (!Clock.isValid())
            Clock.start();
        Tick();
    }
    update();
}

void DrumViewer::Tick()
{
    if (!Simulation)
        return;
    ShowGlimpseNow(Simulation->GlimpsesPerTurn() * Simulation->TurnsPerSecondOfDrum(), Simulation->GlimpsesPerTurn(),
                   [this](int glimpse) { Simulation->RenderGlimpse(glimpse, Frame); });
}

QString DrumViewer::Waiting() const
{
    if (Design.frames.isEmpty() || Design.settings.toy == Toy::Disc)
        return tr("Once there is a zoetrope or praxinoscope, it plays here as the eye sees it.");
    return tr("This drum cannot be made: see why under the view.");
}
