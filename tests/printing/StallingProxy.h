#pragma once
// A print server that answers its first connections and then stops: a socket
// that passes the first `answered` connections on to a real server and takes
// every later one into its backlog without ever reading it.
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

class StallingProxy {
public:
    StallingProxy(const QString& server, int answered);
    ~StallingProxy();
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    QString Socket() const { return Dir.filePath("stalling.sock"); }
    bool Listening() const { return Listener >= 0; }

private:
    void Serve();

    QTemporaryDir Dir;
    QString Server;
    int Answered;
    int Listener = -1;
    std::atomic<bool> Stop{false};
    std::thread Thread;
};
