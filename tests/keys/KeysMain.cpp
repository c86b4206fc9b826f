// The key tests' main: a private X server first, then a QApplication on Qt's
// xcb platform, as the designer runs on a desktop. When no server can start,
// Qt runs offscreen and every test skips, saying why. `--screen=1366x768`
// gives the server's screen (1280x1024 unless given).
#include "language/DesktopLanguage.h"
#include "platform/Forms.h"
#include "tests/keys/XServer.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
XServer* Server = nullptr;
} // namespace

QString XServerProblem()
{
    return Server ? Server->Problem : QStringLiteral("no X server was started");
}

int main(int argc, char** argv)
{
    qputenv("LC_ALL", "C");
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    std::string screen = "1280x1024x24";
    for (int i = 1; i < argc; ++i)
        if (const std::string argument = argv[i]; argument.rfind("--screen=", 0) == 0)
            screen = argument.substr(9) + "x24";
    XServer server(screen.c_str());
    Server = &server;
    qputenv("QT_QPA_PLATFORM", server.Running() ? "xcb" : "offscreen");
    // No session bus: Qt's desktop theme would have libdbus start one on the
    // private display (dbus-launch), and keep an allocation the leak checker reports.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    UseDesktopLanguage(app); // English, with its plural forms
    // The designer's recent files and window layout go to a folder of this run's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    Application->Initialize();
    return RUN_ALL_TESTS();
}
