// The designer's trim bar on a phone-length clip:
//   designer-trim [CLIP]
// writes a 60 s 1920 x 1080 H.264 clip with Debian's ffmpeg (unless one is
// given), opens it, and prints how long the strip's thumbnails take, a trim of
// 10 s applied, Find Loop within it and the crop round what moves, each with
// the largest stall of the window's event loop meanwhile (a 10 ms timer's
// longest gap), and the process's peak memory so far. Run on demand; the
// figures are in the README.
#include "bench/support/PeakMemory.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/trim/ClipThumbnails.h"
#include "designer/trim/TrimBar.h"
#include "designer/trim/TrimHandle.h"
#include "designer/trim/TrimStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// The largest gap between ticks of a 10 ms timer while `work` runs.
qint64 LargestStall(const std::function<void()>& work, qint64& elapsedMs)
{
    QElapsedTimer clock;
    qint64 last = 0, largest = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        largest = std::max(largest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    timer.start();
    work();
    elapsedMs = clock.elapsed();
    return std::max(largest, elapsedMs - last);
}

void Report(const char* what, const std::function<void()>& work)
{
    qint64 elapsed = 0;
    const qint64 stall = LargestStall(work, elapsed);
    std::printf("%-50s %6lld ms; largest stall %3lld ms; peak %lld MB\n", what, elapsed, stall,
                PeakResidentKiB() / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    QString clip = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.filePath(QStringLiteral("clip.mp4"));
    if (argc < 2) {
        std::fprintf(stderr, "writing a 60 s 1920 x 1080 H.264 clip...\n");
        if (QProcess::execute(QStringLiteral("ffmpeg"),
                              {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=60", "-c:v",
                               "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", clip}) != 0)
            return 1;
    }
    MainWindow window;
    window.show();
    TrimBar* bar = window.Trim();
    bool opened = false;
    Report("opening the clip (its automatic count)", [&] { opened = window.OpenPaths({clip}); });
    if (!opened || !bar->isVisible())
        return 1;
    Report("the strip's 16 thumbnails, while the window runs", [&] {
        while (!bar->Thumbnails->IsDone())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    });
    const double rate = window.Document()->Clip()->facts.framesPerSecond;
    bar->Strip->Start->setValue(int(20 * rate));
    bar->Strip->End->setValue(int(30 * rate));
    Report("Apply Trim, 0:20.00 to 0:30.00", [&] { bar->Apply->click(); });
    Report("Find Loop within it", [&] { bar->FindLoop->click(); });
    Report("the crop round what moves", [&] { bar->Crop->activated(2); });
    std::printf("%s\n", qPrintable(window.Notice()));
    window.Document()->MarkSaved();
    WaitForBackgroundWork();
    return window.Document()->Cut().cropMade ? 0 : 1;
}
