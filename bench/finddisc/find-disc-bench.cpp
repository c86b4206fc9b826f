// FindDisc on a scan of a marked A4 disc page: `find-disc-bench DPI` makes the
// scan (turned 2 degrees, JPEG) in a child process, then reads it and finds the
// disc three times, printing the decode and the best find in ms and this
// process's peak memory (the decoded scan plus the finder's working copies).
#include "bench/support/PeakMemory.h"
#include "disc/output/PageLayout.h"
#include "disc/scan/FindDisc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

DiscDesign MarkedDisc()
{
    DiscDesign design;
    design.settings.registrationMarks = true;
    design.settings.frameNumbers = true;
    for (int k = 0; k < 12; ++k) {
        QImage frame(300, 400, QImage::Format_RGB32);
        frame.fill(QColor::fromHsv(k * 30, 120, 240));
        design.frames << frame;
    }
    return design;
}

// The page drawn at `dpi`, turned 2 degrees on a light grey scanner lid.
void MakeScan(const QString& path, int dpi)
{
    const DiscDesign design = MarkedDisc();
    const QSizeF a4 = PaperPageSize(Paper::A4).size(QPageSize::Millimeter);
    const DiscPage page = LayOutPages(design.settings, a4).first();
    const double perMm = dpi / 25.4;
    QImage scan(int(a4.width() * perMm), int(a4.height() * perMm), QImage::Format_RGB32);
    scan.fill(QColor(235, 235, 235));
    QPainter painter(&scan);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(scan.width() / 2.0, scan.height() / 2.0);
    painter.rotate(2);
    painter.translate(-scan.width() / 2.0, -scan.height() / 2.0);
    painter.scale(perMm, perMm);
    painter.fillRect(QRectF(QPointF(0, 0), a4), Qt::white);
    PaintDiscPage(painter, design, page);
    painter.end();
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    writer.write(scan);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(0);
    if (argc == 4 && QByteArray(argv[1]) == "make") {
        MakeScan(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 600;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.jpg"));
    QProcess::execute(QCoreApplication::applicationFilePath(), {"make", path, QString::number(dpi)});
    QElapsedTimer timer;
    timer.start();
    const QImage scan(path);
    const qint64 decodeMs = timer.elapsed();
    qint64 bestMs = 1 << 30;
    FindDiscResult result;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        result = FindDisc(scan);
        bestMs = std::min(bestMs, timer.elapsed());
    }
    std::printf("%d dpi A4 scan, %d x %d JPEG: decoded in %lld ms, disc found in %lld ms (%s), peak resident %lld MB\n",
                dpi, scan.width(), scan.height(), decodeMs, bestMs,
                result.found ? qPrintable(QStringLiteral("largest residual %1 mm").arg(result.found->largestResidualMm, 0, 'f', 3))
                             : qPrintable(result.problem),
                PeakResidentKiB() / 1024);
    return result.found ? 0 : 1;
}
