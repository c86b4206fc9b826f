#include "platform/PrintServer.h"

#include <QFile>
#include <cups/cups.h>
#include <sys/socket.h>

struct PrintServerConnection::State {
    http_t* Http = nullptr;
    bool TimedOut = false;
};

namespace {

// Called by the CUPS client when a wait has run its course: 0 gives up.
int GiveUp(http_t*, void* state)
{
    static_cast<bool*>(state)[0] = true;
    return 0;
}

} // namespace

PrintServerConnection::PrintServerConnection() : S(std::make_unique<State>())
{
    S->Http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           ServerWaitSeconds * 1000, nullptr);
    if (S->Http)
        httpSetTimeout(S->Http, ServerWaitSeconds, GiveUp, &S->TimedOut);
}

PrintServerConnection::~PrintServerConnection()
{
    if (S->Http)
        httpClose(S->Http);
}

String PrintServerConnection::ServerName()
{
    return QString::fromUtf8(cupsServer());
}

void PrintServerConnection::ThrowNoAnswer() const
{
    throw EPrinter(QStringLiteral("The print server \"%1\" did not answer within %2 seconds")
                       .arg(ServerName()).arg(ServerWaitSeconds));
}

String PrintServerConnection::DefaultDestination()
{
    if (!S->Http)
        return String();
    cups_dest_t* dest = cupsGetNamedDest(S->Http, nullptr, nullptr);
    if (S->TimedOut) {
        cupsFreeDests(dest ? 1 : 0, dest);
        ThrowNoAnswer();
    }
    if (!dest)
        return String();
    const String name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

int PrintServerConnection::PrintPdf(const String& destination, const String& fileName, const String& title,
                                    const QByteArray& media)
{
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", media.constData(), 0, &options);
    const int job = cupsPrintFile2(S->Http ? S->Http : CUPS_HTTP_DEFAULT, destination.toUtf8().constData(),
                                   QFile::encodeName(fileName).constData(), title.toUtf8().constData(), count,
                                   options);
    cupsFreeOptions(count, options);
    if (S->TimedOut)
        ThrowNoAnswer();
    if (job == 0)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: %2")
                           .arg(destination, QString::fromUtf8(cupsLastErrorString())));
    return job;
}
