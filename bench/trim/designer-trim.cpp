// The designer's trim bar on a phone-length clip, beside the command line:
//   designer-trim [CLIP]
// writes a 30 s 1920 x 1080 H.264 clip with Debian's ffmpeg (unless one is
// given), opens it, and prints how long the strip's thumbnails take, a trim of
// 10 s applied, Find Loop within it and the crop round what moves, each with
// the largest stall of the window's event loop meanwhile (a 10 ms timer's
// longest gap), and the process's peak memory so far; then tessaline-render
// (beside this program's folder) on the same clip and options, and the open,
// the loop and the crop side by side. Run on demand; the figures are in the README.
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

qint64 Report(const char* what, const std::function<void()>& work)
{
    qint64 elapsed = 0;
    const qint64 stall = LargestStall(work, elapsed);
    std::printf("%-50s %6lld ms; largest stall %3lld ms; peak %lld MB\n", what, elapsed, stall,
                PeakResidentKiB() / 1024);
    return elapsed;
}

// The command line's whole run on the clip with `options`, in ms; -1 when it failed.
qint64 CommandLine(const QString& clip, const QStringList& options, const QString& pdf)
{
    const QString render = QApplication::applicationDirPath() + QStringLiteral("/../cli/tessaline-render");
    QElapsedTimer clock;
    clock.start();
    const int code = QProcess::execute(render, QStringList{clip} + options + QStringList{"-o", pdf});
    return code == 0 ? clock.elapsed() : -1;
}

void SideBySide(const char* what, qint64 designer, qint64 commandLine)
{
    std::printf("%-30s designer %6lld ms   command line %6lld ms   %.2f x\n", what, designer, commandLine,
                commandLine > 0 ? double(designer) / double(commandLine) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    QString clip = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.filePath(QStringLiteral("clip.mp4"));
    if (argc < 2) {
        std::fprintf(stderr, "writing a 30 s 1920 x 1080 H.264 clip...\n");
        if (QProcess::execute(QStringLiteral("ffmpeg"),
                              {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=30:d=30", "-c:v",
                               "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", clip}) != 0)
            return 1;
    }
    MainWindow window;
    window.show();
    TrimBar* bar = window.Trim();
    bool opened = false;
    const qint64 open = Report("opening the clip (its automatic count)", [&] { opened = window.OpenPaths({clip}); });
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
    const qint64 loop = Report("Find Loop within it", [&] { bar->FindLoop->click(); });
    const qint64 crop = Report("the crop round what moves", [&] { bar->Crop->activated(2); });
    std::printf("%s\nthe undo history keeps %lld MB of pictures decoded (its bound %lld MB)\n", qPrintable(window.Notice()),
                window.Document()->HistoryPictureBytes() >> 20, DesignDocument::DefaultHistoryBound >> 20);
    window.Document()->MarkSaved();
    WaitForBackgroundWork();
    const QString pdf = temporary.filePath(QStringLiteral("disc.pdf"));
    const QStringList trim = {"--start", "20", "--end", "30"};
    SideBySide("open (the automatic count)", open, CommandLine(clip, {}, pdf));
    SideBySide("Find Loop in 0:20 to 0:30", loop, CommandLine(clip, trim + QStringList{"--loop"}, pdf));
    SideBySide("then the crop round what moves", crop,
               CommandLine(clip, trim + QStringList{"--loop", "--crop", "auto"}, pdf));
    return window.Document()->Cut().cropMade ? 0 : 1;
}
