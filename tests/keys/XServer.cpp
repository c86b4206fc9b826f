#include "tests/keys/XServer.h"

#include <QProcess>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& arguments, bool quiet = false)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : -1;
}

bool Succeeds(const std::vector<std::string>& arguments)
{
    const pid_t pid = Spawn(arguments, true);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A window manager is at work once it names the current desktop; one that has
// ended (it could not open the display) never will be.
bool ManagerReady(pid_t& manager)
{
    // Up to 30 s: beside the sanitizer build's heaviest tests openbox has been seen to take over 10.
    for (int tries = 0; tries < 1200; ++tries) {
        if (Succeeds({"xdotool", "get_desktop"}))
            return true;
        if (waitpid(manager, nullptr, WNOHANG) == manager) {
            manager = -1; // reaped: nothing to end
            return false;
        }
        usleep(25000);
    }
    return false;
}


// Xvfb writes its display number to this pipe once it accepts clients.
QString ReadDisplay(int fd)
{
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, 20000) == 1) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    return number.empty() ? QString() : QStringLiteral(":") + QString::fromStdString(number);
}

void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

XServer::XServer(const char* screen)
{
    // Two servers started at once with -displayfd can both name one display, and
    // a window manager then cannot open it ("Failed to open the display"): such a
    // display is left for a fresh server and manager, at most a few times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        End(Manager);
        End(Server);
        Manager = Server = -1;
        const QString display = StartServer(screen);
        if (display.isEmpty())
            return;
        setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
        // Without a window manager Qt sets the focus itself; with one, as on a desktop.
        Manager = Spawn({"openbox", "--sm-disable"}, true);
        if (Manager <= 0 || ManagerReady(Manager))
            return;
    }
    End(Manager);
    Manager = -1;
}

// Xvfb on a display it picks itself; the display, or nothing with the reason in Problem.
QString XServer::StartServer(const char* screen)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        Problem = QStringLiteral("No pipe for Xvfb's display number.");
        return QString();
    }
    fcntl(pipe[1], F_SETFD, 0); // the server inherits the end it writes to
    // Quiet, so a server left behind by a test that crashed holds no pipe of the test runner open.
    Server = Spawn({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", screen, "-nolisten", "tcp"}, true);
    close(pipe[1]);
    const QString display = Server > 0 ? ReadDisplay(pipe[0]) : QString();
    close(pipe[0]);
    if (Server <= 0 || display.isEmpty()) {
        Problem = Server <= 0 ? QStringLiteral("Xvfb cannot be run (Debian package xvfb; scripts/setup installs it).")
                              : QStringLiteral("Xvfb did not start.");
        End(Server);
        Server = -1;
        return QString();
    }
    Problem.clear();
    return display;
}

XServer::~XServer()
{
    End(Manager);
    End(Server);
}

bool PressKeys(const QStringList& keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys) == 0;
}

bool TypeText(const QString& text)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), text}) == 0;
}
