/*
 * Runs one print job at a time, from choosing the default printer to handing over a finished PDF.
 * BeginDoc opens a spool file, sets up a PDF writer on it and attaches PageCanvas; EndDoc detaches
 * the canvas, which completes the file, and Submit checks and sends it. An attached canvas is what
 * marks a job as running. Device outlives the job, because Submit still reads its page size.
 */
#include "platform/Printers.h"
#include "platform/PrintServer.h"

#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace {

// Qt's PDF writer reports success even when its file could not be written
// whole (a full disk): a complete PDF ends with its trailer and end mark, and
// its cross-reference table starts inside the file.
bool SpoolIsComplete(const String& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return false;
    // The end marks lie in the last 1024 bytes, so a large spool file need not be read whole.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    const QByteArray tail = file.readAll();
    const qsizetype start = tail.lastIndexOf("startxref");
    if (start < 0 || !tail.trimmed().endsWith("%%EOF"))
        return false;
    bool ok = false;
    // Skips the nine letters of "startxref" and drops the end mark: "startxref 1234 %%EOF" leaves
    // 1234, which must be an offset inside the file.
    const qint64 xref = tail.mid(start + 9).replace("%%EOF", "").trimmed().toLongLong(&ok);
    return ok && xref > 0 && xref < file.size();
}

} // namespace

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    // Ends painting while the writer still exists, and drops a job left open.
    Abort();
}

TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

void TPrinter::UseDefaultPrinter()
{
    PrintServerConnection server;
    const String name = server.DefaultDestination();
    if (name.isEmpty())
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    FPrinterName = name;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    // Checked before anything changes, since a running job still needs FPrinterName when it is
    // submitted.
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    // Throws before the orientation is stored, so a failure leaves the old one in force.
    UseDefaultPrinter();
    FOrientation = orientation;
}

void TPrinter::BeginDoc()
{
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    UseDefaultPrinter();

    // The printer's own page size, margins and resolution, in the chosen orientation.
    PrinterPage page = PrintServerConnection().DefaultPage(FPrinterName);
    page.Layout.setOrientation(FOrientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    // Opening creates the file and settles its unique name, which the writer then opens for
    // itself. Destroying the object removes the file.
    Spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tessaline-XXXXXX.pdf"));
    if (!Spool->open()) {
        const String reason = Spool->errorString();
        Spool.reset();
        throw EPrinter(QStringLiteral("Cannot start printing on \"%1\": %2").arg(FPrinterName, reason));
    }
    Device = std::make_unique<QPdfWriter>(Spool->fileName());
    // Resolution and layout must be set before Attach, because painting starts the first page with
    // them.
    Device->setResolution(page.Dpi);
    Device->setPageLayout(page.Layout);
    Device->setTitle(Title);
    Device->setCreator(QStringLiteral("Tessaline"));
    if (!PageCanvas.Attach(Device.get())) {
        Spool.reset();
        throw EPrinter(QStringLiteral("Cannot start printing on \"%1\"").arg(FPrinterName));
    }
}

void TPrinter::EndDoc()
{
    if (!Printing())
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    // The PDF is complete only after this, so it must come before Submit reads the file.
    const bool written = PageCanvas.Detach();
    // The spool file goes whatever happens next.
    const std::unique_ptr<QTemporaryFile> spool = std::move(Spool);
    if (!written)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: the page could not be written")
                           .arg(FPrinterName));
    Submit(spool->fileName());
}

void TPrinter::Submit(const String& fileName)
{
    if (!SpoolIsComplete(fileName))
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: the page could not be written whole to %2")
                           .arg(FPrinterName, QDir::tempPath()));
    PrintServerConnection server;
    // The media is named by the paper's key, such as "A4", which does not depend on the
    // orientation.
    server.PrintPdf(FPrinterName, fileName, Title, Device->pageLayout().pageSize().key().toUtf8());
}

void TPrinter::Abort()
{
    PageCanvas.Detach();
    Spool.reset(); // the spool file goes, and with it the job
}

// Zero before the first job; afterwards the last job's size remains until the next BeginDoc.
int TPrinter::PageWidth() const { return Device ? Device->width() : 0; }
int TPrinter::PageHeight() const { return Device ? Device->height() : 0; }
