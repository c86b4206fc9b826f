// The key tests' main: a private X server first, then a QApplication on Qt's
// xcb platform, as the designer runs on a desktop. When no server can start,
// Qt runs offscreen and every test skips, saying why.
#include "platform/Forms.h"
#include "tests/keys/XServer.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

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
    XServer server;
    Server = &server;
    qputenv("QT_QPA_PLATFORM", server.Running() ? "xcb" : "offscreen");
    // No session bus: Qt's desktop theme would have libdbus start one on the
    // private display (dbus-launch), and keep an allocation the leak checker reports.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
