/*
 * Accepts connections on a Unix socket in a temporary directory and relays the first `answered` of
 * them to the real server, each on its own thread; later ones are accepted and then held open in
 * silence. The constructor binds and listens before it starts the accepting thread, so a client
 * may connect as soon as it returns. The destructor sets Stop, which the accepting loop and the
 * relays look at between polls, and then joins.
 */
#include "tests/printing/StallingProxy.h"

#include <QFile>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the field is copied into a zeroed struct, so the path stays terminated; a
    // longer path is cut.
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    return address;
}

// Copies what one side says to the other until either closes or `stop` is set.
void Relay(int client, int server, const std::atomic<bool>& stop)
{
    pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char buffer[65536];
    while (!stop) {
        // Wakes after 50 ms at the latest, so a set `stop` is noticed on a quiet connection.
        if (poll(fds, 2, 50) < 0)
            return;
        for (int i = 0; i < 2; ++i) {
            // A hang-up or an error is read too: the read then gives 0 or -1 and ends the relay.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0 || write(fds[1 - i].fd, buffer, size_t(got)) != got)
                return;
        }
    }
}

} // namespace

StallingProxy::StallingProxy(const QString& server, int answered) : Server(server), Answered(answered)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(Socket());
    // On failure Listener stays -1 and no thread starts, which the destructor allows for.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener, 16) != 0) {
        close(listener);
        return;
    }
    Listener = listener;
    Thread = std::thread([this] { Serve(); });
}

StallingProxy::~StallingProxy()
{
    Stop = true;
    if (Thread.joinable())
        Thread.join();
    if (Listener >= 0)
        close(Listener);
}

void StallingProxy::Serve()
{
    std::vector<int> held;
    std::vector<std::thread> relays;
    int accepted = 0;
    while (!Stop) {
        pollfd waiting{Listener, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const int client = accept(Listener, nullptr, nullptr);
        if (client < 0)
            continue;
        // With Answered = 2, connections 0 and 1 are relayed and the third is the first one held.
        // A connection that fails to reach the server below has used up its turn as well.
        if (accepted++ >= Answered) {
            held.push_back(client); // never read, never answered
            continue;
        }
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = AddressOf(Server);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(server);
            close(client);
            continue;
        }
        relays.emplace_back([this, client, server] {
            Relay(client, server, Stop);
            close(client);
            close(server);
        });
    }
    for (const int client : held)
        close(client);
    // The relays read Stop through `this`, so they have to end before the object goes.
    for (std::thread& relay : relays)
        relay.join();
}
