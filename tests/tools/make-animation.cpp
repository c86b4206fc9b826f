// Writes the tests' bouncing ball as an animated GIF, for trying the program
// by hand and for the README's pictures:  make-animation FILE.gif [FRAMES]
#include "tests/support/Animations.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: make-animation FILE.gif [FRAMES]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int frames = argc > 2 ? std::atoi(argv[2]) : 12;
    WriteGif(QString::fromLocal8Bit(argv[1]), BouncingBall(frames < 1 ? 12 : frames, QSize(96, 128)));
    return 0;
}
