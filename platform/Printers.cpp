#include "platform/Printers.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cups/cups.h>

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    Abort();
}

TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

void TPrinter::UseDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw EPrinter(QStringLiteral("There is no default printer currently selected"));
    FPrinterName = info.printerName();
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    UseDefaultPrinter();
    FOrientation = orientation;
}

void TPrinter::BeginDoc()
{
    if (Printing())
        throw EPrinter(QStringLiteral("Printing in progress"));
    UseDefaultPrinter();

    // The printer's own page size, margins and resolution, in the chosen orientation.
    QPrinter native(QPrinterInfo::printerInfo(FPrinterName), QPrinter::HighResolution);
    native.setPageOrientation(FOrientation == poLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);

    Spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tessaline-XXXXXX.pdf"));
    if (!Spool->open()) {
        const String reason = Spool->errorString();
        Spool.reset();
        throw EPrinter(QStringLiteral("Cannot start printing on \"%1\": %2").arg(FPrinterName, reason));
    }
    Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Device->setOutputFormat(QPrinter::PdfFormat);
    Device->setOutputFileName(Spool->fileName());
    Device->setResolution(native.resolution());
    Device->setPageLayout(native.pageLayout());
    Device->setDocName(Title);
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
    const QByteArray media = Device->pageLayout().pageSize().key().toUtf8();
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", media.constData(), 0, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, FPrinterName.toUtf8().constData(),
                                   QFile::encodeName(fileName).constData(),
                                   Title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed: %2")
                           .arg(FPrinterName, QString::fromUtf8(cupsLastErrorString())));
}

void TPrinter::Abort()
{
    PageCanvas.Detach();
    Spool.reset(); // the spool file goes, and with it the job
}

int TPrinter::PageWidth() const { return Device ? Device->width() : 0; }
int TPrinter::PageHeight() const { return Device ? Device->height() : 0; }
