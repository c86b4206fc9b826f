#pragma once
// The system's default printer, one job at a time. A job's page is drawn into
// a PDF spool file with the printer's page layout and resolution, and handed to
// CUPS as one piece at EndDoc, so an aborted job never reaches the printer.
// Everything asked of the print server goes through PrintServerConnection, so
// every wait is bounded (Qt's QPrinter and QPrinterInfo ask CUPS without bounds).
#include "platform/PaintCanvas.h"

#include <memory>

class QPdfWriter;
class QTemporaryFile;

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    // Fails with EPrinter when there is no default printer or a job is running.
    void SetOrientation(TPrinterOrientation orientation);
    TPrinterOrientation Orientation() const { return FOrientation; }

    String Title;

    // Starts a job on the default printer; its page is then drawn on Canvas().
    void BeginDoc();
    // Ends the job and hands it to the printing system.
    void EndDoc();
    // Drops the job; nothing is printed.
    void Abort();
    bool Printing() const { return PageCanvas.Attached(); }

    // The printable area of the page, in printer dots.
    int PageWidth() const;
    int PageHeight() const;
    TCanvas* Canvas() { return &PageCanvas; }
    String PrinterName() const { return FPrinterName; }

private:
    void UseDefaultPrinter();
    void Submit(const String& fileName);

    TPrinterOrientation FOrientation = poPortrait;
    String FPrinterName;
    std::unique_ptr<QTemporaryFile> Spool;
    std::unique_ptr<QPdfWriter> Device;
    TPaintCanvas PageCanvas;
};

// The one printer object of the program.
TPrinter* Printer();
