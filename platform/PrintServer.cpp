#include "platform/PrintServer.h"

#include <QFile>
#include <QSizeF>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <sys/socket.h>

// Every call below gets this connection: the CUPS client's own default
// connection (CUPS_HTTP_DEFAULT, and whatever falls back to it) waits minutes.
struct PrintServerConnection::State {
    http_t* Http = nullptr;
    bool TimedOut = false;
    String WhyNotConnected;
};

namespace {

// Called by the CUPS client when a wait has run its course: 0 gives up. One
// call may make several requests; after the first has waited its time, the
// rest give up at once, so that the whole call stays within the bound.
int GiveUp(http_t* http, void* state)
{
    static_cast<bool*>(state)[0] = true;
    httpSetTimeout(http, 0.001, GiveUp, state);
    return 0;
}

// The destinations as the server and the local settings (environment, lpoptions)
// give them. Unlike cupsGetNamedDest, which looks on the network through the
// default connection when a name is not found, this asks `http` only.
struct Destinations {
    explicit Destinations(http_t* http) { Count = cupsGetDests2(http, &List); }
    ~Destinations() { cupsFreeDests(Count, List); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;
    cups_dest_t* Find(const char* name) const { return cupsGetDest(name, nullptr, Count, List); }

    int Count = 0;
    cups_dest_t* List = nullptr;
};

int DotsPerInch(ipp_attribute_t* resolution)
{
    ipp_res_t units = IPP_RES_PER_INCH;
    int y = 0;
    const int x = resolution ? ippGetResolution(resolution, 0, &y, &units) : 0;
    return units == IPP_RES_PER_CM ? int(x * 2.54 + 0.5) : x;
}

} // namespace

PrintServerConnection::PrintServerConnection() : S(std::make_unique<State>())
{
    S->Http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           ServerWaitSeconds * 1000, nullptr);
    if (S->Http)
        httpSetTimeout(S->Http, ServerWaitSeconds, GiveUp, &S->TimedOut);
    else
        S->WhyNotConnected = QString::fromLocal8Bit(std::strerror(errno));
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

void PrintServerConnection::ThrowIfTimedOut() const
{
    if (S->TimedOut)
        ThrowNoAnswer();
}

String PrintServerConnection::DefaultDestination()
{
    if (!S->Http)
        return String();
    const Destinations destinations(S->Http);
    ThrowIfTimedOut();
    const cups_dest_t* dest = destinations.Find(nullptr);
    return dest ? QString::fromUtf8(dest->name) : String();
}

PrinterPage PrintServerConnection::DefaultPage(const String& destination)
{
    PrinterPage page;
    if (!S->Http)
        return page;
    const Destinations destinations(S->Http);
    ThrowIfTimedOut();
    cups_dest_t* dest = destinations.Find(destination.toUtf8().constData());
    cups_dinfo_t* info = dest ? cupsCopyDestInfo(S->Http, dest) : nullptr;
    ThrowIfTimedOut();
    if (!info)
        return page;
    cups_size_t size{};
    if (cupsGetDestMediaDefault(S->Http, dest, info, 0, &size) && size.width > 0 && size.length > 0)
        page.Layout = QPageLayout(QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter),
                                  QPageLayout::Portrait,
                                  QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0),
                                  QPageLayout::Millimeter);
    if (const int dpi = DotsPerInch(cupsFindDestDefault(S->Http, dest, info, "printer-resolution")); dpi > 0)
        page.Dpi = dpi;
    cupsFreeDestInfo(info);
    ThrowIfTimedOut();
    return page;
}

int PrintServerConnection::PrintPdf(const String& destination, const String& fileName, const String& title,
                                    const QByteArray& media)
{
    if (!S->Http)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: cannot reach the print server \"%2\": %3")
                           .arg(destination, ServerName(), S->WhyNotConnected));
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", media.constData(), 0, &options);
    const int job = cupsPrintFile2(S->Http, destination.toUtf8().constData(), QFile::encodeName(fileName).constData(),
                                   title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    ThrowIfTimedOut();
    if (job == 0)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: %2")
                           .arg(destination, QString::fromUtf8(cupsLastErrorString())));
    return job;
}
