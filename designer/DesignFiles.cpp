#include "designer/DesignFiles.h"
#include "designer/BackgroundWork.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameImportError.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/DiscFile.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/ZoetropeOutputs.h"
#include "disc/paint/SettingsCode.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "platform/SafeFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

QString tr(const char* text)
{
    return QApplication::translate("DesignFiles", text);
}

void ShowError(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::warning(parent, title, message);
}

bool IsDesignFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive);
}

// Shows why the design cannot be made, when it cannot; true when it can.
bool CanBeMade(QWidget* parent, const QString& title, const DiscDesign& design)
{
    QString problem = DiscProblem(design.settings, design.FrameCount());
    // A code cut short to fit would print a page that never scans back.
    if (problem.isEmpty() && design.settings.registrationMarks && !SettingsCodeFits(PrintedDiscOf(design)))
        problem = tr("the settings code round the disc has no room for %1 rings' counts and places: leave out the "
                     "registration marks, or give fewer rings.").arg(design.RingCount());
    if (!problem.isEmpty())
        ShowError(parent, title, tr("This %1 cannot be made: %2").arg(ToyName(design.settings.toy), problem));
    return problem.isEmpty();
}

// Shows why `path` could not be written, before the work of making it; true when it could.
bool CanBeWritten(QWidget* parent, const QString& title, const QString& path)
{
    const QString unwritable = WhyNotWritable(path);
    if (!unwritable.isEmpty())
        ShowError(parent, title, unwritable);
    return unwritable.isEmpty();
}

// Runs `work` off the window's thread; shows its error under `title`.
bool RunShowingErrors(QWidget* parent, const QString& title, const QString& label,
                      std::function<void(WorkControl&)> work)
{
    const WorkOutcome outcome = RunInBackground(parent, label, std::move(work));
    if (outcome.end == WorkEnd::Failed)
        ShowError(parent, title, outcome.error);
    return outcome.end == WorkEnd::Done;
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void ReadInto(LoadedDesign& loaded, const QStringList& paths, WorkControl& control)
{
    if (paths.size() == 1 && IsDesignFile(paths[0])) {
        loaded.design = ReadDiscFile(paths[0]);
        loaded.path = QFileInfo(paths[0]).absoluteFilePath();
        return;
    }
    ImportRequest request;
    request.paths = paths;
    request.keepSequence = true; // frames = 0: the automatic count for the default settings
    request.progress = [&control](int done, int total) { return control.Report(done, total); };
    ImportedFrames imported = ImportFrames(request);
    loaded.design.frames = std::move(imported.frames);
    loaded.design.sequence = std::move(imported.sequence);
    loaded.sourceFrameCount = imported.sourceFrameCount;
    loaded.sourceDelaysMs = imported.delaysMs;
    if (imported.video && paths.size() == 1) {
        const VideoClip clip{QFileInfo(paths[0]).absoluteFilePath(), ReadVideoFacts(paths[0])};
        if (clip.facts.problem.isEmpty() && clip.facts.framesPerSecond > 0 && clip.facts.frameCount > 0)
            loaded.clip = clip;
    }
    if (const QString problem = DiscProblem(loaded.design.settings, loaded.design.FrameCount()); !problem.isEmpty())
        throw FrameImportError(QStringLiteral("%1: %2").arg(paths.join(u", "), problem));
}

} // namespace

LoadedDesign LoadDesign(QWidget* parent, const QStringList& paths)
{
    auto loaded = std::make_shared<LoadedDesign>();
    const QString label = paths.size() == 1 ? tr("Opening %1…").arg(FileName(paths[0]))
                                            : tr("Reading %1 pictures…").arg(paths.size());
    const WorkOutcome outcome = RunInBackground(parent, label, [loaded, paths](WorkControl& control) {
        ReadInto(*loaded, paths, control);
    });
    if (outcome.end == WorkEnd::Failed)
        ShowError(parent, tr("Cannot open"), outcome.error);
    if (outcome.end != WorkEnd::Done)
        return LoadedDesign{false, outcome.end == WorkEnd::Cancelled, {}, 0, {}, {}, {}};
    loaded->ok = true;
    return *loaded;
}

ScannedDesign ReadScannedDesign(QWidget* parent, const QString& path, bool showProblem)
{
    auto scanned = std::make_shared<ScannedDesign>();
    const WorkOutcome outcome = RunInBackground(parent, tr("Reading the scan %1…").arg(FileName(path)),
                                                [scanned, path](WorkControl& control) {
        // A cancelled read stops rather than running on beside the next one.
        const LoadedScan scan = LoadScan(path, [&control] { return control.Cancelled(); });
        if (control.Cancelled())
            return;
        if (!scan.problem.isEmpty())
            throw FrameImportError(scan.problem);
        const QList<FindDiscResult> pages = FindDiscs(scan.image);
        const auto read = std::find_if(pages.begin(), pages.end(), [](const FindDiscResult& p) { return p.found.has_value(); });
        if (read == pages.end()) {
            const FindDiscResult& result = *std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
                return a.marksSeen < b.marksSeen;
            });
            scanned->cannotBeMade = result.cannotBeMade;
            throw FrameImportError(QStringLiteral("%1: %2.").arg(path, result.problem));
        }
        ScanQuality quality;
        scanned->design = ScanToDesign(scan.image, *read->found, &quality);
        scanned->warnings = ScanWarnings(quality);
        scanned->largestResidualMm = read->found->largestResidualMm;
        scanned->hiddenMarks = read->found->hiddenMarks;
        scanned->discCount = int(pages.size());
        scanned->unreadCount = int(std::count_if(pages.begin(), pages.end(), [](const FindDiscResult& p) { return !p.found; }));
        scanned->pageCount = scan.pageCount;
    });
    scanned->ok = outcome.end == WorkEnd::Done;
    scanned->problem = outcome.error;
    if (outcome.end == WorkEnd::Failed && (showProblem || scanned->cannotBeMade))
        ShowError(parent, tr("Cannot open the scan"), outcome.error);
    return *scanned;
}

QString ScanNotice(const ScannedDesign& scanned, const QString& path)
{
    QString notice = tr("%1 from %2; the marks fit within %3 mm")
                         .arg(Counted(scanned.design.FrameCount(), tr("picture"), tr("pictures")), QFileInfo(path).fileName())
                         .arg(scanned.largestResidualMm, 0, 'f', 2);
    if (!scanned.hiddenMarks.isEmpty())
        notice += QStringLiteral("; ") + HiddenMarksWords(scanned.hiddenMarks);
    // One design at a time opens: the others are said, with the way to have them all.
    if (scanned.discCount > 1)
        notice += tr("; the first of %1 discs in it, from the left (tessaline-render --scan writes each)")
                      .arg(scanned.discCount);
    if (scanned.unreadCount > 0)
        notice += tr("; %1 could not be read").arg(Counted(scanned.unreadCount, tr("disc"), tr("discs")));
    if (scanned.pageCount > 1)
        notice += tr("; page 1 of %1 (tessaline-render --scan writes every page)").arg(scanned.pageCount);
    for (const QString& warning : scanned.warnings)
        notice += QStringLiteral("; ") + warning;
    return notice;
}

bool SaveDesignFile(QWidget* parent, const QString& path, const DiscDesign& design)
{
    if (!CanBeMade(parent, tr("Cannot save"), design))
        return false;
    try {
        WriteDiscFile(path, design); // the frames are PNG already: quick
        return true;
    } catch (const std::exception& error) {
        ShowError(parent, tr("Cannot save"), QString::fromStdString(error.what()));
    }
    return false;
}

namespace {

// A drum's strips: SVG whole, or PDF pieces at 100 % on `paper`.
bool ExportStrips(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper)
{
    const QString title = tr("Cannot export");
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString toy = ToyName(design.settings.toy);
    if (suffix != u"pdf" && suffix != u"svg") {
        ShowError(parent, title, tr("Cannot export \"%1\": a %2's strips are written as .pdf or .svg.").arg(path, toy));
        return false;
    }
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    const ZoetropeSettings drum = DrumOf(design.settings);
    if (suffix == u"pdf")
        if (const QString tall = StripsTooTall(drum, design.FrameCount(), PaperPageSize(paper).size(QPageSize::Millimeter));
            !tall.isEmpty()) {
            ShowError(parent, title, tr("Cannot export \"%1\": %2.").arg(path, tall));
            return false;
        }
    return RunShowingErrors(parent, title, tr("Exporting %1…").arg(FileName(path)),
                            [path, design, drum, paper, suffix, toy](WorkControl& control) {
                                const QString name = toy.left(1).toUpper() + toy.mid(1);
                                const QByteArray bytes = suffix == u"pdf" ? ZoetropePdf(drum, design.frames, paper, name)
                                                                          : ZoetropeSvg(drum, design.frames, name);
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

} // namespace

bool ExportDisc(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper, int dpi)
{
    const QString title = tr("Cannot export");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (design.settings.toy != Toy::Disc)
        return ExportStrips(parent, path, design, paper);
    if (suffix != u"pdf" && suffix != u"svg" && suffix != u"png") {
        ShowError(parent, title, tr("Cannot export \"%1\": name a .pdf, .svg or .png file.").arg(path));
        return false;
    }
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    return RunShowingErrors(parent, title, tr("Exporting %1…").arg(FileName(path)),
                            [path, design, paper, dpi, suffix](WorkControl& control) {
                                const QString name = QFileInfo(path).completeBaseName();
                                const QByteArray bytes = suffix == u"pdf"   ? DiscPdf(design, paper, name)
                                                         : suffix == u"svg" ? DiscSvg(design, name)
                                                                            : DiscPng(design, dpi);
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

bool ExportViewGif(QWidget* parent, const QString& path, const DiscDesign& design)
{
    const QString title = tr("Cannot export");
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    return RunShowingErrors(parent, title, tr("Exporting %1…").arg(FileName(path)),
                            [path, design](WorkControl& control) {
                                const QByteArray bytes = design.settings.toy == Toy::Disc
                                    ? ViewGif(design, 600)
                                    : DrumViewGif(DrumOf(design.settings), design.frames,
                                                  design.settings.turnsPerSecond, 600);
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

namespace {

// A drum's strips in pieces on landscape pages, at 100 %.
void PrintStripPages(QPrinter& printer, const DiscDesign& design)
{
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Landscape);
    const ZoetropeSettings drum = DrumOf(design.settings);
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    if (const QString tall = StripsTooTall(drum, design.FrameCount(), paper); !tall.isEmpty())
        throw Exception(tr("The strips cannot be printed on this paper: %1.").arg(tall));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(tr("The printer \"%1\" could not start the job.").arg(printer.printerName()));
    const int pages = StripPageCount(drum, design.FrameCount(), paper);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        painter.resetTransform();
        painter.scale(printer.resolution() / 25.4, printer.resolution() / 25.4);
        PaintStripPage(painter, drum, design.frames, paper, i);
    }
    if (!painter.end())
        throw Exception(tr("The job for \"%1\" could not be finished.").arg(printer.printerName()));
}

} // namespace

void PrintPages(QPrinter& printer, const DiscDesign& design)
{
    if (design.settings.toy != Toy::Disc)
        return PrintStripPages(printer, design);
    // Whole sheets in millimetres from the paper's corner: no scaling, ever.
    printer.setFullPage(true);
    const QList<DiscPage> pages =
        LayOutPages(design.settings, printer.pageLayout().pageSize().size(QPageSize::Millimeter));
    printer.setPageOrientation(pages[0].orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Exception(tr("The printer \"%1\" could not start the job.").arg(printer.printerName()));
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
        throw Exception(tr("The job for \"%1\" could not be finished.").arg(printer.printerName()));
}

namespace {

void PrintShowingErrors(QWidget* parent, QPrinter& printer, const DiscDesign& design)
{
    try {
        PrintPages(printer, design);
    } catch (const std::exception& error) {
        ShowError(parent, tr("Cannot print"), QString::fromStdString(error.what()));
    }
}

// The print dialog with a tab of its own: registration marks around the disc.
std::optional<DiscDesign> AskToPrint(QWidget* parent, QPrinter& printer, const DiscDesign& design)
{
    QPrintDialog dialog(&printer, parent);
    QWidget scanning;
    scanning.setWindowTitle(tr("Scanning Back"));
    auto* marks = new QCheckBox(tr("Print &registration marks, so that the drawn or coloured disc can be scanned back"));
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

void PrintDisc(QWidget* parent, const DiscDesign& design, const QString& name, bool preview)
{
    if (!CanBeMade(parent, tr("Cannot print"), design))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString unnamed = design.settings.toy == Toy::Zoetrope       ? tr("Zoetrope strips")
                            : design.settings.toy == Toy::Praxinoscope ? tr("Praxinoscope strips")
                                                                       : tr("Phenakistiscope disc");
    printer.setDocName(name.isEmpty() ? unnamed : name);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(tr("Print Preview: %1").arg(printer.docName()));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                         [&](QPrinter* target) { PrintShowingErrors(parent, *target, design); });
        dialog.exec();
        return;
    }
    if (design.settings.toy != Toy::Disc) { // strips carry no registration marks to ask about
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted)
            PrintShowingErrors(parent, printer, design);
        return;
    }
    const std::optional<DiscDesign> printed = AskToPrint(parent, printer, design);
    if (printed && CanBeMade(parent, tr("Cannot print"), *printed))
        PrintShowingErrors(parent, printer, *printed);
}
