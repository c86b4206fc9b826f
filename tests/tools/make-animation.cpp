// Writes the tests' bouncing ball as an animated GIF, for trying the program
// by hand, for the README's pictures and the benchmarks:
//   make-animation FILE.gif [FRAMES [WIDTH]]
#include "tests/support/Animations.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: make-animation FILE.gif [FRAMES [WIDTH]]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int frames = argc > 2 ? std::atoi(argv[2]) : 12;
    const int width = argc > 3 ? std::atoi(argv[3]) : 96;
    const QSize size = width > 0 && width <= 4096 ? QSize(width, width) : QSize(96, 128);
    WriteGif(QString::fromLocal8Bit(argv[1]), BouncingBall(frames < 1 ? 12 : frames, size));
    return 0;
}
