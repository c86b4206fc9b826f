#pragma once
// Talking to the CUPS server with every wait bounded: a server that accepts a
// connection and never answers is reported after ServerWaitSeconds, not after
// the minutes the CUPS client would wait by default.
#include "platform/SysUtils.h"

#include <QPageLayout>
#include <memory>

constexpr int ServerWaitSeconds = 10;

// A destination's default paper with its unprintable margins, and its resolution.
struct PrinterPage {
    QPageLayout Layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point};
    int Dpi = 1200;
};

class PrintServerConnection {
public:
    // Connects to the server the CUPS client is pointed at; no server is not an error.
    PrintServerConnection();
    ~PrintServerConnection();
    PrintServerConnection(const PrintServerConnection&) = delete;
    PrintServerConnection& operator=(const PrintServerConnection&) = delete;

    // The default destination's name; empty when there is none (or no server).
    // Throws EPrinter when the server stopped answering.
    String DefaultDestination();

    // What `destination` prints on by default; what the server does not say is
    // A4 with 10 point margins at 1200 dpi. Throws EPrinter when the server
    // stopped answering.
    PrinterPage DefaultPage(const String& destination);

    // Hands a PDF file to `destination` as one job with the given media; returns
    // the job id. Throws EPrinter naming the destination when it fails.
    int PrintPdf(const String& destination, const String& fileName, const String& title, const QByteArray& media);

    // The server as the CUPS client names it: a host or a socket path.
    static String ServerName();

private:
    [[noreturn]] void ThrowNoAnswer() const;
    void ThrowIfTimedOut() const;
    struct State;
    std::unique_ptr<State> S;
};
