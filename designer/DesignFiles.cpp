#include "designer/DesignFiles.h"
#include "disc/DiscFile.h"
#include "disc/DiscOutputs.h"
#include "disc/FrameImport.h"
#include "platform/SafeFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <new>

namespace {

void ShowError(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::warning(parent, title, message);
}

bool IsDesignFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive);
}

} // namespace

LoadedDesign LoadDesign(QWidget* parent, const QStringList& paths)
{
    LoadedDesign loaded;
    const QString title = QApplication::translate("DesignFiles", "Cannot open");
    try {
        if (paths.size() == 1 && IsDesignFile(paths[0])) {
            loaded.design = ReadDiscFile(paths[0]);
            loaded.path = QFileInfo(paths[0]).absoluteFilePath();
        } else {
            QProgressDialog progress(QApplication::translate("DesignFiles", "Reading frames…"),
                                     QApplication::translate("DesignFiles", "Cancel"), 0, 0, parent);
            progress.setWindowModality(Qt::WindowModal);
            progress.setMinimumDuration(400); // a moment passes without it
            ImportRequest request;
            request.paths = paths;
            request.keepSequence = true;
            request.progress = [&](int done, int total) {
                progress.setMaximum(total);
                progress.setValue(done);
                return !progress.wasCanceled();
            };
            ImportedFrames imported = ImportFrames(request);
            loaded.design.frames = imported.frames;
            loaded.design.sequence = imported.sequence;
            loaded.sourceFrameCount = imported.sourceFrameCount;
        }
        loaded.ok = true;
    } catch (const FrameImportError& error) {
        if (error.Message != u"Cancelled.")
            ShowError(parent, title, error.Message);
    } catch (const DiscFileError& error) {
        ShowError(parent, title, error.Message);
    } catch (const std::bad_alloc&) {
        ShowError(parent, title, QApplication::translate("DesignFiles", "Not enough memory to read %1.").arg(paths.join(u", ")));
    }
    return loaded;
}

bool SaveDesignFile(QWidget* parent, const QString& path, const DiscDesign& design)
{
    try {
        WriteDiscFile(path, design);
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, QApplication::translate("DesignFiles", "Cannot save"), QString::fromStdString(error.what()));
    }
    return false;
}

bool ExportDisc(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper, int dpi)
{
    try {
        const QString suffix = QFileInfo(path).suffix().toLower();
        const QString title = QFileInfo(path).completeBaseName();
        QByteArray bytes;
        if (suffix == u"pdf")
            bytes = DiscPdf(design, paper, title);
        else if (suffix == u"svg")
            bytes = DiscSvg(design, title);
        else if (suffix == u"png")
            bytes = DiscPng(design, dpi);
        else
            throw Exception(QApplication::translate("DesignFiles", "Cannot export \"%1\": name a .pdf, .svg or .png file.").arg(path));
        WriteFileSafely(path, bytes);
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, QApplication::translate("DesignFiles", "Cannot export"), QString::fromStdString(error.what()));
    }
    return false;
}

bool ExportViewGif(QWidget* parent, const QString& path, const DiscDesign& design)
{
    try {
        WriteFileSafely(path, ViewGif(design, 600));
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, QApplication::translate("DesignFiles", "Cannot export"), QString::fromStdString(error.what()));
    }
    return false;
}

void PrintPages(QPrinter& printer, const DiscDesign& design)
{
    // Whole sheets in millimetres from the paper's corner: no scaling, ever.
    printer.setFullPage(true);
    const QList<DiscPage> pages =
        LayOutPages(design.settings.diameterMm, printer.pageLayout().pageSize().size(QPageSize::Millimeter));
    printer.setPageOrientation(pages[0].orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(QApplication::translate("DesignFiles", "The printer \"%1\" could not start the job.").arg(printer.printerName()));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.setPageOrientation(pages[i].orientation);
            printer.newPage();
        }
        painter.resetTransform();
        painter.scale(printer.resolution() / 25.4, printer.resolution() / 25.4);
        PaintDiscPage(painter, design, pages[i]);
    }
    if (!painter.end())
        throw Exception(QApplication::translate("DesignFiles", "The job for \"%1\" could not be finished.").arg(printer.printerName()));
}

void PrintDisc(QWidget* parent, const DiscDesign& design, bool preview)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QApplication::translate("DesignFiles", "Phenakistiscope disc"));
    const auto print = [&](QPrinter* target) {
        try {
            PrintPages(*target, design);
        } catch (const std::exception& error) {
            ShowError(parent, QApplication::translate("DesignFiles", "Cannot print"), QString::fromStdString(error.what()));
        }
    };
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent, print);
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        print(&printer);
}
