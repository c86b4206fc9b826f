// A 302 mm turntable disc of three rings, each from its own 512 px GIF and
// each with the rate's 54 pictures, to PDF, against today's disc of one ring
// from one such GIF: the whole way from the GIFs to the PDF's bytes, with the
// time per picture in the counters.
#include "disc/design/RingGeometry.h"
#include "disc/design/Turntable.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/GifWriter.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int RatePictures = 54; // 60 x 30 fps / 33 1/3 rpm

// A GIF of a dot going round on a tinted ground, 512 px a side, one for each ring, in a folder that lasts the run.
QString RingAnimation(int ring)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ring-%1.gif").arg(ring));
    if (!QFile::exists(path)) {
        QList<QImage> pictures;
        for (int k = 0; k < RatePictures; ++k) {
            QImage frame(512, 512, QImage::Format_RGB32);
            frame.fill(QColor::fromHsv((ring * 120 + k * 2) % 360, 110, 240));
            QPainter painter(&frame);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QPoint(256 + int(180 * std::cos(k * 0.116)), 256 + int(180 * std::sin(k * 0.116))), 50, 50);
            pictures << frame;
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(EncodeGif(pictures, QList<int>(RatePictures, 4)));
    }
    return path;
}

DiscSettings TurntableDisc()
{
    DiscSettings s;
    s.diameterMm = 302;
    s.noSlits = true;
    s.holeMm = SpindleHoleMm;
    s.turnsPerSecond = Rpm33 / 60;
    s.turntable.onTurntable = true;
    return s;
}

QList<QImage> RingPictures(const DiscSettings& settings, int ring)
{
    ImportRequest request;
    request.paths = {RingAnimation(ring)};
    request.frames = RatePictures;
    request.settings = settings;
    return ImportFrames(request).frames;
}

} // namespace

// Arg: rings (1: today's disc).
static void BM_TurntableRingsGifsToPdf(benchmark::State& state)
{
    const int rings = int(state.range(0));
    for (int ring = 0; ring < rings; ++ring)
        RingAnimation(ring); // written before the clock runs
    for (auto _ : state) {
        DiscDesign design;
        design.settings = TurntableDisc();
        design.frames = RingPictures(design.settings, 0);
        for (int ring = 1; ring < rings; ++ring)
            design.innerRings << InnerRing{RingPictures(design.settings, ring), {}, {}};
        if (!RingsProblem(design).isEmpty()) {
            state.SkipWithError(RingsProblem(design).toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(DiscPdf(design, Paper::A3, QStringLiteral("bench")).size());
    }
    state.counters["ms_per_picture"] = benchmark::Counter(rings * RatePictures / 1000.0,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    state.SetLabel(QStringLiteral("%1 x %2 pictures").arg(rings).arg(RatePictures).toStdString());
}
BENCHMARK(BM_TurntableRingsGifsToPdf)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
