// Speed of record-player discs: one camera frame at 600 x 600 with shutter
// smear and a rolling shutter (steady light, and flickering mains light with a
// strobe ring), what preparing the camera costs, and a 54-picture 302 mm
// turntable disc from a 512 px GIF to PDF against today's 24-picture 180 mm
// disc (time per picture in the counters).
#include "disc/design/Turntable.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/GifWriter.h"
#include "disc/simulate/CameraSimulation.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage Picture(int k, int frames, int side)
{
    QImage frame(side, side, QImage::Format_RGB32);
    frame.fill(QColor::fromHsv(k * 360 / frames, 120, 240));
    QPainter painter(&frame);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(side / 2, side / 4 + k * side / (2 * frames)), side / 8, side / 8);
    return frame;
}

DiscDesign TurntableDesign(int mainsHz)
{
    DiscDesign design;
    design.settings.diameterMm = 302;
    design.settings.noSlits = true;
    design.settings.holeMm = SpindleHoleMm;
    design.settings.turnsPerSecond = Rpm33 / 60;
    design.settings.turntable.onTurntable = true;
    design.settings.turntable.strobeMainsHz = mainsHz;
    for (int k = 0; k < 54; ++k)
        design.frames << Picture(k, 54, 160);
    return design;
}

// A GIF of `frames` pictures, 512 px a side, in a folder that lasts the run.
QString AnimationFile(int frames)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ball-%1.gif").arg(frames));
    if (!QFile::exists(path)) {
        QList<QImage> pictures;
        for (int k = 0; k < frames; ++k)
            pictures << Picture(k, frames, 512);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(EncodeGif(pictures, QList<int>(frames, 4)));
    }
    return path;
}

} // namespace

// Arg: the mains frequency of the light (0: steady).
static void BM_CameraFrame(benchmark::State& state)
{
    const DiscDesign design = TurntableDesign(int(state.range(0)));
    const CameraSimulation camera(design, 600, CameraShotFor(design.settings));
    QImage film(600, 600, QImage::Format_RGB32);
    int frame = 0;
    for (auto _ : state) {
        camera.RenderAt(frame++ / 30.0, film);
        benchmark::DoNotOptimize(film.constBits());
    }
}
BENCHMARK(BM_CameraFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// A 60 Hz strobe's light filmed with a 1/500 s shutter and with a 1 s one
// (120 flickers): the cost per frame does not follow the shutter.
// Arg: the shutter's 1/s.
static void BM_CameraFrameUnderStrobe(benchmark::State& state)
{
    DiscDesign design = TurntableDesign(60);
    design.settings.turntable.shutterSeconds = 1.0 / double(state.range(0));
    const CameraSimulation camera(design, 600, CameraShotFor(design.settings));
    QImage film(600, 600, QImage::Format_RGB32);
    int frame = 0;
    for (auto _ : state) {
        camera.RenderAt(frame++ / 30.0, film);
        benchmark::DoNotOptimize(film.constBits());
    }
    state.SetLabel(QStringLiteral("shutter 1/%1 s").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_CameraFrameUnderStrobe)->Arg(500)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CameraSetUp(benchmark::State& state)
{
    const DiscDesign design = TurntableDesign(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CameraSimulation(design, 600, CameraShotFor(design.settings)).Side());
}
BENCHMARK(BM_CameraSetUp)->Unit(benchmark::kMillisecond);

// Args: pictures, 1 for a 302 mm turntable disc (0: today's 180 mm disc with slits).
static void BM_GifToPdf(benchmark::State& state)
{
    const int frames = int(state.range(0));
    const QString gif = AnimationFile(frames);
    for (auto _ : state) {
        ImportRequest request;
        request.paths = {gif};
        request.frames = frames;
        if (state.range(1)) {
            request.settings.diameterMm = 302;
            request.settings.noSlits = true;
            request.settings.holeMm = SpindleHoleMm;
            request.settings.turnsPerSecond = Rpm33 / 60;
            request.settings.turntable.onTurntable = true;
        }
        DiscDesign design;
        design.settings = request.settings;
        design.frames = ImportFrames(request).frames;
        benchmark::DoNotOptimize(DiscPdf(design, state.range(1) ? Paper::A3 : Paper::A4, QStringLiteral("bench")).size());
    }
    state.counters["ms_per_picture"] =
        benchmark::Counter(frames / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GifToPdf)->Args({24, 0})->Args({54, 1})->Unit(benchmark::kMillisecond);
