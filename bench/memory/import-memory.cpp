// Peak memory while a long animation is imported and resampled: a 300-frame
// 1024 x 1024 GIF onto 36 sectors. Prints the peak resident size.
// The GIF is made first; the import then runs in a process of its own, so
// that its peak is not the maker's.
//   import-memory [FRAMES [SIDE [SECTORS]]]
#include "disc/FrameImport.h"
#include "disc/GifWriter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// This process's own peak (VmHWM): unlike getrusage, it does not carry over
// what the parent held before the exec.
long long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "import") {
        const ImportedFrames imported = ImportFrames({QString::fromLocal8Bit(argv[2])}, std::atoi(argv[3]));
        std::printf("%lld frames kept, peak resident %lld MB\n", static_cast<long long>(imported.frames.size()),
                    PeakResidentKiB() / 1024);
        return 0;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const int side = argc > 2 ? std::atoi(argv[2]) : 1024;
    const int sectors = argc > 3 ? std::atoi(argv[3]) : 36;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.gif"));
    {
        QList<QImage> pictures;
        for (int f = 0; f < frames; ++f) {
            QImage picture(side, side, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setBrush(Qt::red);
            painter.drawEllipse(QPoint(side / 2, side / 4 + f * side / (2 * frames)), side / 8, side / 8);
            painter.end();
            pictures << picture.convertToFormat(QImage::Format_Indexed8, {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)});
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(EncodeGif(pictures, QList<int>(frames, 4)));
    }
    QProcess import;
    import.setProcessChannelMode(QProcess::ForwardedChannels);
    std::printf("%d frames of %d x %d (a %lld-byte GIF) onto %d sectors: ", frames, side, side,
                static_cast<long long>(QFileInfo(path).size()), sectors);
    std::fflush(stdout);
    import.start(QCoreApplication::applicationFilePath(), {"import", path, QString::number(sectors)});
    import.waitForFinished(-1);
    return import.exitCode();
}
