/*
 * Prints a design at true size, on a printer, into a PDF file or into a preview. PrintDisc checks
 * the design, sets up the printer and lets a dialog decide; the painting then goes through
 * PrintPages, which lays out disc pages or hands over to the strip pages. Both painters work in
 * millimetres and throw when a job cannot start or finish. PrintShowingErrors turns that into a
 * message, and PrintDisc returns the text for the notice, or an empty string when nothing was
 * printed.
 */
#include "designer/DesignPrint.h"
#include "designer/DesignChecks.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/ZoetropeOutputs.h"
#include "platform/SafeFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <optional>

namespace {

// A drum's strips in pieces on landscape pages, at 100 %.
void PrintStripPages(QPrinter& printer, const DiscDesign& design)
{
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Landscape);
    const ZoetropeSettings drum = DrumOf(design.settings);
    // Qt gives a page size as upright whatever the orientation, so A4 is 210 by 297 here although
    // the pages are landscape. Exporting to PDF passes its paper to StripsTooTall in the same
    // form.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // Checked before the painter begins, so strips that do not fit start no print job.
    if (const QString tall = StripsTooTall(drum, design.FrameCount(), paper); !tall.isEmpty())
        throw Exception(
            QCoreApplication::translate("DesignFiles", "The strips cannot be printed on this paper: %1.").arg(tall));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("DesignFiles", "The printer \"%1\" could not start the job.")
                            .arg(printer.printerName()));
    const int pages = StripPageCount(drum, design.FrameCount(), paper);
    for (int i = 0; i < pages; ++i) {
        // begin() has already opened the first page; a newPage() before it would put out an empty
        // sheet.
        if (i > 0)
            printer.newPage();
        // scale() multiplies the transform already set, so without the reset the second page would
        // be scaled twice over. At 1200 dots per inch, one millimetre is 1200 / 25.4, about 47.2
        // dots.
        painter.resetTransform();
        painter.scale(printer.resolution() / 25.4, printer.resolution() / 25.4);
        PaintStripPage(painter, drum, design.frames, paper, i);
    }
    // end() is called by hand because the destructor could not report that the job failed.
    if (!painter.end())
        throw Exception(QCoreApplication::translate("DesignFiles", "The job for \"%1\" could not be finished.")
                            .arg(printer.printerName()));
}

} // namespace

// Serves the real printer and the preview alike, so both show the same pages. Throws on failure;
// callers inside a Qt slot must catch.
void PrintPages(QPrinter& printer, const DiscDesign& design)
{
    if (design.settings.toy != Toy::Disc)
        return PrintStripPages(printer, design);
    // Whole sheets in millimetres from the paper's corner: no scaling, ever.
    printer.setFullPage(true);
    const QList<DiscPage> pages =
        LayOutPages(design.settings, printer.pageLayout().pageSize().size(QPageSize::Millimeter));
    // The first page takes the orientation in force when begin() opens it, so this has to come
    // first.
    printer.setPageOrientation(pages[0].orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QCoreApplication::translate("DesignFiles", "The printer \"%1\" could not start the job.")
                            .arg(printer.printerName()));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A new orientation holds from the next newPage() on, hence the order of these two
            // calls. A disc's pages may differ in orientation, unlike the strips.
            printer.setPageOrientation(pages[i].orientation);
            printer.newPage();
        }
        painter.resetTransform();
        painter.scale(printer.resolution() / 25.4, printer.resolution() / 25.4);
        PaintDiscPage(painter, design, pages[i]);
    }
    if (!painter.end())
        throw Exception(QCoreApplication::translate("DesignFiles", "The job for \"%1\" could not be finished.")
                            .arg(printer.printerName()));
}

namespace {

// Keeps exceptions from leaving through the preview's paintRequested signal, as Qt does not
// support throwing across a signal and slot connection.
bool PrintShowingErrors(QWidget* parent, QPrinter& printer, const DiscDesign& design)
{
    try {
        PrintPages(printer, design);
        return true;
    } catch (const std::exception& error) {
        ShowFileError(parent, QCoreApplication::translate("DesignFiles", "Cannot print"),
                      QString::fromStdString(error.what()));
        return false;
    }
}

// "Printed walk on Office", or into the PDF file the dialog was given.
QString PrintedWhere(const QPrinter& printer)
{
    // An output file name is set when the printer writes to a file; the printer's name would then
    // say nothing about where the pages went.
    if (!printer.outputFileName().isEmpty())
        return QCoreApplication::translate("DesignFiles", "Printed %1 into %2")
            .arg(printer.docName(), QFileInfo(printer.outputFileName()).fileName());
    return QCoreApplication::translate("DesignFiles", "Printed %1 on %2").arg(printer.docName(), printer.printerName());
}

QString PrintedShowingErrors(QWidget* parent, QPrinter& printer, const DiscDesign& design)
{
    return PrintShowingErrors(parent, printer, design) ? PrintedWhere(printer) : QString();
}

// The print dialog with a tab of its own: registration marks around the disc.
std::optional<DiscDesign> AskToPrint(QWidget* parent, QPrinter& printer, const DiscDesign& design)
{
    QPrintDialog dialog(&printer, parent);
    // Declared after the dialog and so destroyed before it. A widget that goes first takes itself
    // off its parent, so the dialog does not try to delete this one, which lives on the stack.
    QWidget scanning;
    // The print dialog uses the window title as the tab's label.
    scanning.setWindowTitle(QCoreApplication::translate("DesignFiles", "Scanning Back"));
    auto* marks = new QCheckBox(QCoreApplication::translate(
        "DesignFiles", "Print &registration marks, so that the drawn or coloured disc can be scanned back"));
    marks->setObjectName(QStringLiteral("registrationMarks"));
    marks->setChecked(design.settings.registrationMarks);
    (new QVBoxLayout(&scanning))->addWidget(marks);
    dialog.setOptionTabs({&scanning});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    DiscDesign printed = design;
    printed.settings.registrationMarks = marks->isChecked();
    return printed;
}

} // namespace

QString PrintDisc(QWidget* parent, const DiscDesign& design, const QString& name, bool preview)
{
    // An impossible design is refused before a dialog opens, with the reason shown.
    if (!CanBeMade(parent, QCoreApplication::translate("DesignFiles", "Cannot print"), design))
        return QString();
    QPrinter printer(QPrinter::HighResolution);
    // A starting choice that the user can change in the dialogs. The painters ask the printer for
    // its page size again when they run.
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString unnamed =
        design.settings.toy == Toy::Zoetrope       ? QCoreApplication::translate("DesignFiles", "Zoetrope strips")
        : design.settings.toy == Toy::Praxinoscope ? QCoreApplication::translate("DesignFiles", "Praxinoscope strips")
                                                   : QCoreApplication::translate("DesignFiles", "Phenakistiscope disc");
    printer.setDocName(name.isEmpty() ? unnamed : name);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QCoreApplication::translate("DesignFiles", "Print Preview: %1").arg(printer.docName()));
        bool painted = false; // the last painting, the preview's or the printing's
        // Called whenever the preview needs its pages and again when its Print button prints, so
        // painted holds the latest result. Capturing by reference works because exec() below does
        // not return until the dialog is closed.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                         [&](QPrinter* target) { painted = PrintShowingErrors(parent, *target, design); });
        // Accepted once its Print button has printed.
        return dialog.exec() == QDialog::Accepted && painted ? PrintedWhere(printer) : QString();
    }
    if (design.settings.toy != Toy::Disc) { // strips carry no registration marks to ask about
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted ? PrintedShowingErrors(parent, printer, design) : QString();
    }
    const std::optional<DiscDesign> printed = AskToPrint(parent, printer, design);
    // Checked a second time because the tab may have turned registration marks on, which makes the
    // settings differ from those checked at the top. A cancelled dialog ends here too, without a
    // message.
    if (!printed || !CanBeMade(parent, QCoreApplication::translate("DesignFiles", "Cannot print"), *printed))
        return QString();
    return PrintedShowingErrors(parent, printer, *printed);
}
