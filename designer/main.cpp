// tessaline-designer: the Disc Designer window; files named on the command line are opened.
#include "designer/BackgroundWork.h"
#include "designer/GuardedApplication.h"
#include "designer/MainWindow.h"
#include "language/DesktopLanguage.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    UseDesktopLanguage(app);
    QApplication::setApplicationName(QStringLiteral("tessaline-designer"));
    QApplication::setOrganizationName(QStringLiteral("Tessaline"));
    // Every window's title ends with it, so it is the launcher's name in the person's language.
    QApplication::setApplicationDisplayName(QCoreApplication::translate("MainWindow", "Tessaline Disc Designer"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tessaline.Designer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    MainWindow window;
    window.show();
    const QStringList paths = QApplication::arguments().mid(1);
    if (!paths.isEmpty())
        window.OpenDropped(paths); // as a file manager's "Open with" would hand them over
    const int status = QApplication::exec();
    WaitForBackgroundWork(); // a cancelled export may still be drawing, with Qt's fonts
    return status;
}
