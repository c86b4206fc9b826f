// How long the Disc Designer's window stops answering while it works:
//   designer-stall [FOLDER]
// opens a 133-frame 256 x 256 GIF (on screen with its automatic count), then
// exports a 600 dpi PNG of a 300 mm disc, while a 10 ms timer measures the
// largest gap between its ticks: the longest the event loop was held up.
#include "designer/DesignDocument.h"
#include "designer/DesignExport.h"
#include "designer/MainWindow.h"
#include "disc/output/GifWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// A ball going round, a different place in each frame.
QList<QImage> Animation(int frames, int side)
{
    QList<QImage> pictures;
    for (int i = 0; i < frames; ++i) {
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(200, 30, 30));
        const double angle = 2 * M_PI * i / frames;
        painter.drawEllipse(QPointF(side / 2 + side / 3 * std::cos(angle), side / 2 + side / 3 * std::sin(angle)),
                            side / 10, side / 10);
        pictures << picture;
    }
    return pictures;
}

// The largest gap between ticks of a 10 ms timer while `work` runs in the window.
struct StallMeter {
    QElapsedTimer clock;
    qint64 last = 0, largest = 0;
    QTimer timer;
    StallMeter()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            largest = std::max(largest, now - last);
            last = now;
        });
    }
    void Start()
    {
        clock.start();
        last = largest = 0;
        timer.start();
    }
    qint64 Stop()
    {
        largest = std::max(largest, clock.elapsed() - last);
        timer.stop();
        return largest;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    const QString gif = dir.filePath(QStringLiteral("long.gif"));
    const QList<QImage> frames = Animation(133, 256);
    QFile file(gif);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeGif(frames, QList<int>(frames.size(), 4))) < 0)
        return 1;
    file.close();

    MainWindow window;
    window.show();
    StallMeter meter;
    QElapsedTimer opening;
    meter.Start();
    opening.start();
    if (!window.OpenPaths({gif}))
        return 1;
    QApplication::processEvents(); // painted with the new design
    const qint64 openMs = opening.elapsed();
    const qint64 openStall = meter.Stop();
    std::printf("opening a 133-frame 256 px GIF: on screen with %d frames in %lld ms; largest stall %lld ms\n",
                window.Document()->Design().FrameCount(), openMs, openStall);

    DiscDesign design = window.Document()->Design();
    design.settings.diameterMm = 300;
    window.Document()->Reset(design, QString(), {gif});
    QElapsedTimer exporting;
    meter.Start();
    exporting.start();
    const bool exported = ExportDisc(&window, dir.filePath(QStringLiteral("disc.png")), design, Paper::A4, 600);
    const qint64 exportMs = exporting.elapsed();
    const qint64 exportStall = meter.Stop();
    std::printf("exporting a 600 dpi PNG of a 300 mm disc: %s in %lld ms; largest stall %lld ms\n",
                exported ? "written" : "failed", exportMs, exportStall);
    window.Document()->MarkSaved();
    return exported ? 0 : 1;
}
