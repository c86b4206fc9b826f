// Drawing speed of the template, and of one preview update of the window.
#include "drawing/Web.h"
#include "platform/Bitmap.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>

static void BM_DrawWebOnImage(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    // Made once outside the loop, so its allocation is not timed and each pass draws over the
    // previous one.
    TBitmap bitmap;
    bitmap.SetWidth(w);
    bitmap.SetHeight(h);
    for (auto _ : state)
        DrawWebTemplate(*bitmap.Canvas(), w, h, 36);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + " N=36");
}
BENCHMARK(BM_DrawWebOnImage)->Args({382, 304})->Args({1600, 1200})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

static void BM_PreviewUpdate(benchmark::State& state)
{
    TForm1 form;
    form.SetClientSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    form.Show();
    // Handles the events that showing the form has queued, so they don't fall into the first timed
    // pass.
    QApplication::processEvents();
    int n = 9;
    for (auto _ : state) {
        form.SpinEdit1->SetValue(n);
        // Steps through 9 to 36 and back to 9, so each pass sets a value different from the pass
        // before.
        n = n == 36 ? 9 : n + 1;
        // Paints before it returns; update() would only queue a paint, and no event loop runs here
        // to deliver it.
        form.Widget()->repaint();
    }
}
BENCHMARK(BM_PreviewUpdate)->Args({382, 304})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

static void BM_Save(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const QString name = QStringLiteral("/tmp/tessaline-bench.BMP");
    for (auto _ : state) {
        // A new bitmap each pass, so the time covers allocation, drawing and writing.
        TBitmap bitmap;
        bitmap.SetWidth(w);
        bitmap.SetHeight(h);
        DrawWebTemplate(*bitmap.Canvas(), w, h, 36);
        bitmap.SaveToFile(name);
    }
    QFile::remove(name);
}
BENCHMARK(BM_Save)->Args({640, 480})->Args({800, 600})->Args({1280, 960})->Args({1600, 1200})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must come before Initialize, as Qt picks its platform when the application object is made. A
    // value already set wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
