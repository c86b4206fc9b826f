// Speed of the disc engine: a view of the whole disc redrawn after a change,
// one glimpse of the simulated view, and what preparing the simulation costs.
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/simulate/ViewSimulation.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Gives each frame its own hue and a dot lower than the last, so no two frames are alike. With 24
// frames of 512 px, k = 12 has hue 180 and its dot centred at 128 + 12 * 512 / 48 = 256, the
// middle.
DiscDesign Design(int frames, int side)
{
    DiscDesign design;
    for (int k = 0; k < frames; ++k) {
        QImage frame(side, side, QImage::Format_ARGB32_Premultiplied);
        frame.fill(QColor::fromHsv(k * 360 / frames, 200, 230));
        QPainter painter(&frame);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPoint(side / 2, side / 4 + k * side / (2 * frames)), side / 8, side / 8);
        design.frames << frame;
    }
    design.settings.frameNumbers = true;
    design.settings.guideWeb = true;
    return design;
}

} // namespace

static void BM_DiscViewRedraw(benchmark::State& state)
{
    const int side = int(state.range(0));
    const DiscDesign design = Design(24, 512);
    QImage view(side, side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The fill is timed too; without it each pass would paint over the disc left by the one
        // before.
        view.fill(Qt::lightGray);
        PaintDiscFilling(view, design); // as the designer's disc view redraws
    }
    state.SetLabel("24 frames of 512 x 512 at " + std::to_string(side) + " x " + std::to_string(side));
}
BENCHMARK(BM_DiscViewRedraw)->Arg(800)->Unit(benchmark::kMillisecond);

static void BM_ViewGlimpse(benchmark::State& state)
{
    const int side = int(state.range(0));
    // Built before the clock runs, so only rendering is timed here; BM_ViewSimulationSetUp times
    // the building.
    const ViewSimulation simulation(Design(12, 256), side);
    QImage view(side, side, QImage::Format_RGB32);
    // Never wrapped at the 12 frames, so RenderGlimpse is handed ever larger numbers.
    int glimpse = 0;
    for (auto _ : state)
        simulation.RenderGlimpse(glimpse++, view);
    state.SetLabel(std::to_string(side) + " x " + std::to_string(side));
}
BENCHMARK(BM_ViewGlimpse)->Arg(600)->Unit(benchmark::kMillisecond);

static void BM_ViewSimulationSetUp(benchmark::State& state)
{
    const DiscDesign design = Design(12, 256);
    // The time covers destroying the temporary as well as building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewSimulation(design, int(state.range(0))));
}
BENCHMARK(BM_ViewSimulationSetUp)->Arg(600)->Unit(benchmark::kMillisecond);
