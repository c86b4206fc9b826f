// How long after the process started the Disc Designer's window is on screen
// with a design open:  designer-startup DESIGN.tessaline
// (the whole start: loading libraries, Qt, the window, reading the design).
#include "designer/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

// Seconds since this process started, from the kernel's own record.
double SecondsSinceStart()
{
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    return uptime.readAll().split(' ').first().toDouble() - started;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    MainWindow window;
    window.show();
    if (!window.OpenPaths({QString::fromLocal8Bit(argv[1])}))
        return 1;
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    std::printf("window on screen with %s open: %.0f ms after the process started\n", argv[1],
                SecondsSinceStart() * 1000);
    return 0;
}
