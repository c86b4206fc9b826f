// The README's picture of the Disc Designer: the window with a disc made from
// the tests' animation, grabbed off screen.  designer-screenshot ANIMATION OUT.png
#include "designer/MainWindow.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaline Disc Designer"));
    MainWindow window;
    window.resize(1280, 720);
    window.show();
    if (!window.OpenPaths({QString::fromLocal8Bit(argv[1])}))
        return 1;
    QTest::qWait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
