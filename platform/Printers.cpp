#include "platform/Printers.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

TPrinter::TPrinter() = default;
TPrinter::~TPrinter()
{
    if (Printing())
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
    if (!Device || Device->printerName() != info.printerName())
        Device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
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
    Device->setPageOrientation(FOrientation == poLandscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    Device->setDocName(Title);
    Device->setFullPage(false);
    if (!PageCanvas.Attach(Device.get()))
        throw EPrinter(QStringLiteral("Cannot start printing on \"%1\"").arg(Device->printerName()));
}

void TPrinter::EndDoc()
{
    if (!Printing())
        throw EPrinter(QStringLiteral("Printer is not currently printing"));
    if (!PageCanvas.Detach() || Device->printerState() == QPrinter::Error)
        throw EPrinter(QStringLiteral("Printing on \"%1\" failed").arg(Device->printerName()));
}

void TPrinter::Abort()
{
    if (!Printing())
        return;
    Device->abort();
    PageCanvas.Detach();
}

int TPrinter::PageWidth() const { return Device ? Device->width() : 0; }
int TPrinter::PageHeight() const { return Device ? Device->height() : 0; }
String TPrinter::PrinterName() const { return Device ? Device->printerName() : String(); }
