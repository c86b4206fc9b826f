// Crafted files of a few hundred bytes whose headers claim 40,000 to 65,000
// pixels a side, read as a scan and as a picture, each in a process of its
// own: how long the refusal takes and the process's peak memory. Then a
// folder of 1,100 frames read with at most 1,024 files open.
//   decode-budget-bench            all of it
//   decode-budget-bench CASE       one case, in this process (what the first runs)
#include "bench/support/PeakMemory.h"
#include "disc/frames/FrameImport.h"
#include "disc/scan/ScanFile.h"
#include "tests/support/CraftedPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

// Rounds down to whole MiB: 2047 KiB gives 1.
long long PeakResidentMiB()
{
    return PeakResidentKiB() / 1024;
}

// One case: the name selects it on the command line and is also passed to the reader. The bytes
// come from a function, so a process builds only the file it is asked for.
struct Crafted {
    const char* name;
    std::function<QByteArray()> bytes;
};

// At 4 bytes a pixel, 65,000 x 65,000 would need 16.9 GB. In tiles.tif and frame.gif the picture
// itself is small, and only the tile or the frame inside it claims a huge size.
const Crafted CraftedFiles[] = {
    {"progressive.jpg", [] { return JpegClaiming(QSize(40000, 40000), true); }},
    {"progressive-60000.jpg", [] { return JpegClaiming(QSize(60000, 60000), true, 3); }},
    {"baseline.jpg", [] { return JpegClaiming(QSize(65000, 65000), false); }},
    {"strips.tif", [] { return TiffClaiming(QSize(65000, 65000), 65000); }},
    {"tiles.tif", [] { return TiffClaiming(QSize(100, 100), 0, QSize(65536, 65536)); }},
    {"huge.png", [] { return PngClaiming(QSize(65000, 65000)); }},
    {"frame.gif", [] { return GifWithFrame(QSize(10, 10), QSize(65535, 65535)); }},
    {"page.pdf", [] { return PdfWithImageClaiming(QSize(65000, 65000)); }},
};

// Turns the importer's exception into text for the outcome column, or "read" if none is thrown.
// Only FrameImportError is caught; another exception would leave this function.
QString ImportProblem(const std::function<void()>& import)
{
    try {
        import();
    } catch (const FrameImportError& error) {
        return error.Message;
    }
    return QStringLiteral("read");
}

int RunCase(const QString& name)
{
    if (name == u"folder") {
        QTemporaryDir dir;
        QImage frame(16, 16, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        for (int i = 1; i <= 1100; ++i)
            frame.save(dir.filePath(QStringLiteral("frame%1.png").arg(i)));
        // Lowered only after the frames are written and before the clock starts. With 1,100 files,
        // an import that kept each one open would run out of descriptors.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        // Changes the soft limit alone, and min keeps one that is already below 1024.
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
        setrlimit(RLIMIT_NOFILE, &limit);
        QElapsedTimer timer;
        timer.start();
        const QString outcome = ImportProblem([&] { ImportFrames({dir.path()}, 0); });
        std::printf("%-24s %-8s %7lld ms %6lld MB  %s\n", "1,100 frames, 1,024 fds", "frames", timer.elapsed(),
                    PeakResidentMiB(), qPrintable(outcome));
        return 0;
    }
    for (const Crafted& crafted : CraftedFiles) {
        if (name != QLatin1String(crafted.name))
            continue;
        const QByteArray bytes = crafted.bytes();
        // Only the variable's presence counts, not its value.
        const bool asScan = qEnvironmentVariableIsSet("AS_SCAN");
        QElapsedTimer timer;
        timer.start();
        // A scan's problem comes back in the result, while the picture import throws, hence the
        // wrapper on that side only.
        const QString outcome = asScan ? LoadScanFromData(bytes, name).problem
                                       : ImportProblem([&] { ImportFramesFromData(bytes, name, 0); });
        std::printf("%-24s %-8s %7lld ms %6lld MB  %lld bytes: %s\n", crafted.name, asScan ? "scan" : "picture",
                    timer.elapsed(), PeakResidentMiB(), qint64(bytes.size()), qPrintable(outcome));
        return 0;
    }
    // Reached when the name matches no case.
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        return RunCase(QString::fromLocal8Bit(argv[1]));
    std::printf("%-24s %-8s %10s %9s  outcome\n", "file", "read as", "time", "peak");
    std::fflush(stdout); // before the children write theirs
    for (const Crafted& crafted : CraftedFiles)
        for (const bool asScan : {true, false}) {
            // A process's peak memory never falls, so cases sharing a process would each report
            // the largest so far.
            QProcess child;
            // The child's row goes straight to this process's output, under the heading.
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (asScan)
                environment.insert(QStringLiteral("AS_SCAN"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(crafted.name)});
            // No time limit, where the default is 30 seconds. Waiting keeps the rows in order and
            // the timings undisturbed by each other, and destroying a QProcess that still runs
            // would kill the child.
            child.waitForFinished(-1);
        }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs last and once, since this case doesn't look at AS_SCAN.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("folder")});
    child.waitForFinished(-1);
    return 0;
}
