/*
 * Opens design files, imported pictures, animations, videos and scans as designs, and saves
 * designs back to a file. Loading runs through RunInBackground: the worker fills a result held by
 * a shared pointer and throws to report a problem, and the caller then turns the outcome into
 * flags and a message. A scan takes one of two ways, a disc read straight from the image or a
 * strip blank joined from its pages. ScanNotice later puts the result of either into words. Saving
 * has no worker and turns exceptions into a message and false.
 */
#include "designer/DesignFiles.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignChecks.h"
#include "designer/StripScanRead.h"
#include "designer/DesignDocument.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/FrameImportError.h"
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoFrames.h"
#include "disc/output/DiscFile.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

bool IsDesignFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive);
}

bool IsOneVideo(const QStringList& paths)
{
    return paths.size() == 1 && ReadAsVideo(paths[0]);
}

// Runs on the worker thread and reports failure by throwing. A design file returns early, so the
// source count, delays and clip keep their defaults and path is set; for imported frames path
// stays empty.
void ReadInto(LoadedDesign& loaded, const QStringList& paths, WorkControl& control)
{
    if (paths.size() == 1 && IsDesignFile(paths[0])) {
        loaded.design = ReadDiscFile(paths[0]);
        loaded.path = QFileInfo(paths[0]).absoluteFilePath();
        return;
    }
    ImportRequest request;
    request.paths = paths;
    // frames = 0: the automatic count for the default settings. A clip's design
    // keeps only its disc's frames, as the command line decodes them; another
    // count is taken from the clip again.
    request.keepSequence = !IsOneVideo(paths);
    // Passes on what Report returns, which is how the import hears from the control while it runs.
    request.progress = [&control](int done, int total) { return control.Report(done, total); };
    ImportedFrames imported = ImportFrames(request);
    loaded.design.frames = std::move(imported.frames);
    // Frames must be moved in before this line, since SequenceOf reads them from the design. It
    // serves when the import kept no sequence, as asked above for a single video.
    loaded.design.sequence = imported.sequence.IsEmpty() ? SequenceOf(loaded.design.frames) : std::move(imported.sequence);
    loaded.sourceFrameCount = imported.sourceFrameCount;
    loaded.sourceDelaysMs = imported.delaysMs;
    if (imported.video && paths.size() == 1) {
        const VideoClip clip{QFileInfo(paths[0]).absoluteFilePath(), ReadVideoFacts(paths[0])};
        // A clip is kept only with no problem and a positive rate and frame count. Otherwise the
        // frames still open, just without a video to take them from again.
        if (clip.facts.problem.isEmpty() && clip.facts.framesPerSecond > 0 && clip.facts.frameCount > 0)
            loaded.clip = clip;
    }
    // Imported frames are checked against the default settings before they count as loaded. The
    // message names the paths given, joined by commas.
    if (const QString problem = DiscProblem(loaded.design.settings, loaded.design.FrameCount()); !problem.isEmpty())
        throw FrameImportError(QStringLiteral("%1: %2").arg(paths.join(u", "), problem));
}

} // namespace

LoadedDesign LoadDesign(QWidget* parent, const QStringList& paths)
{
    // Shared between this function and the job, so the result lives as long as either holds it.
    auto loaded = std::make_shared<LoadedDesign>();
    const QString label =
        paths.size() == 1
            ? QCoreApplication::translate("DesignFiles", "Opening %1…").arg(FileName(paths[0]))
            : QCoreApplication::translate("DesignFiles", "Reading %n picture(s)…", nullptr, int(paths.size()));
    const WorkOutcome outcome = RunInBackground(parent, label, [loaded, paths](WorkControl& control) {
        ReadInto(*loaded, paths, control);
    });
    if (outcome.end == WorkEnd::Failed)
        ShowFileError(parent, QCoreApplication::translate("DesignFiles", "Cannot open"), outcome.error);
    // A fresh result is returned, so half-read data never gets out. The values go by position: a
    // field added to LoadedDesign before the last one must be added here too.
    if (outcome.end != WorkEnd::Done)
        return LoadedDesign{false, outcome.end == WorkEnd::Cancelled, {}, 0, {}, {}, {}};
    loaded->ok = true;
    return *loaded;
}

ScannedDesign ReadScannedDesign(QWidget* parent, const QString& path, bool showProblem)
{
    return ReadScannedDesign(parent, QStringList{path}, showProblem);
}

namespace {

// A strip blank's pages, all of every file, to the toy's design.
void ReadStrip(ScannedDesign& scanned, const QStringList& paths, WorkControl& control)
{
    // The callback lets a cancelled read stop between its steps. The check after it comes first,
    // so that a cancelled read is not taken for a failed one with no design.
    const StripPagesRead strip = ReadStripPages(paths, [&control] { return control.Cancelled(); });
    if (control.Cancelled())
        return;
    if (!strip.design)
        throw FrameImportError(strip.problem);
    scanned.design = *strip.design;
    scanned.warnings = strip.warnings;
    scanned.largestResidualMm = strip.largestResidualMm;
    // A non-empty list is also what makes ScanNotice choose the strip wording. The disc and page
    // counts keep their defaults.
    scanned.stripPages = strip.pages;
}

} // namespace

ScannedDesign ReadScannedDesign(QWidget* parent, const QStringList& paths, bool showProblem)
{
    auto scanned = std::make_shared<ScannedDesign>();
    // value(0) gives an empty string for an empty list, where paths[0] would be out of range.
    const QString path = paths.value(0);
    const WorkOutcome outcome = RunInBackground(
        parent, QCoreApplication::translate("DesignFiles", "Reading the scan %1…").arg(FileName(path)),
        [scanned, path, paths](WorkControl& control) {
            // Several files are a strip blank's pages.
            if (paths.size() > 1)
                return ReadStrip(*scanned, paths, control);
            // A cancelled read stops rather than running on beside the next one.
            const LoadedScan scan = LoadScan(path, [&control] { return control.Cancelled(); });
            if (control.Cancelled())
                return;
            if (!scan.problem.isEmpty())
                throw FrameImportError(scan.problem);
            const QList<FindDiscResult> pages = FindDiscs(scan.image);
            // The first result that was read wins. If the first fails and the second is read, the
            // design comes from the second, and the first is counted as unread below.
            const auto read =
                std::find_if(pages.begin(), pages.end(), [](const FindDiscResult& p) { return p.found.has_value(); });
            if (read == pages.end()) {
                // With nothing read, the error comes from the result that saw the most marks: of
                // 2, 5 and 3 marks, the one with 5 gives the reason.
                const FindDiscResult& result = *std::max_element(
                    pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.marksSeen < b.marksSeen; });
                // Set before the throw, because the shared result outlives the exception and the
                // caller's side needs the flag to decide whether to show the message.
                scanned->cannotBeMade = result.cannotBeMade;
                throw FrameImportError(QStringLiteral("%1: %2.").arg(path, result.problem));
            }
            // The file is read again from its path, as ReadStrip works from files and not from the
            // image already loaded.
            if (read->found->disc.IsStripPiece()) // its other pages may be in this file
                return ReadStrip(*scanned, paths, control);
            ScanQuality quality;
            scanned->design = ScanToDesign(scan.image, *read->found, &quality);
            scanned->warnings = ScanWarnings(quality);
            scanned->largestResidualMm = read->found->largestResidualMm;
            scanned->hiddenMarks = read->found->hiddenMarks;
            scanned->discCount = int(pages.size());
            // Three results with one not found give discCount 3 and unreadCount 1.
            scanned->unreadCount =
                int(std::count_if(pages.begin(), pages.end(), [](const FindDiscResult& p) { return !p.found; }));
            scanned->pageCount = scan.pageCount;
        });
    scanned->ok = outcome.end == WorkEnd::Done;
    scanned->problem = outcome.error;
    // The problem text is stored either way, so a caller that passed showProblem as false can
    // still use it. A page refused as impossible is shown regardless.
    if (outcome.end == WorkEnd::Failed && (showProblem || scanned->cannotBeMade))
        ShowFileError(parent, QCoreApplication::translate("DesignFiles", "Cannot open the scan"), outcome.error);
    return *scanned;
}

QString ScanNotice(const ScannedDesign& scanned, const QString& path)
{
    // Strip pages bring their own names, so path is used only for a disc's scan.
    if (!scanned.stripPages.isEmpty()) {
        QString notice = QCoreApplication::translate("DesignFiles", "%n picture(s) of a strip blank from %1; the marks "
                                                                    "fit within %2 mm", nullptr, scanned.design.FrameCount())
                             .arg(scanned.stripPages.join(QStringLiteral(", ")),
                                  ShownNumber(scanned.largestResidualMm, 'f', 2));
        for (const QString& warning : scanned.warnings)
            notice += QStringLiteral("; ") + warning;
        return notice;
    }
    QString notice = QCoreApplication::translate("DesignFiles", "%n picture(s) from %1; the marks fit within %2 mm",
                                                 nullptr, scanned.design.FrameCount())
                         .arg(QFileInfo(path).fileName(), ShownNumber(scanned.largestResidualMm, 'f', 2));
    if (!scanned.hiddenMarks.isEmpty())
        notice += QStringLiteral("; ") + HiddenMarksWords(scanned.hiddenMarks);
    // One design at a time opens: the others are said, with the way to have them all.
    if (scanned.discCount > 1)
        notice +=
            QCoreApplication::translate(
                "DesignFiles", "; the first of %1 discs in it, from the left (tessaline-render --scan writes each)")
                .arg(scanned.discCount);
    if (scanned.unreadCount > 0)
        notice +=
            QCoreApplication::translate("DesignFiles", "; %n disc(s) could not be read", nullptr, scanned.unreadCount);
    if (scanned.pageCount > 1)
        notice +=
            QCoreApplication::translate("DesignFiles", "; page 1 of %1 (tessaline-render --scan writes every page)")
                .arg(scanned.pageCount);
    for (const QString& warning : scanned.warnings)
        notice += QStringLiteral("; ") + warning;
    return notice;
}

bool SaveDesignFile(QWidget* parent, const QString& path, const DiscDesign& design)
{
    if (!CanBeMade(parent, QCoreApplication::translate("DesignFiles", "Cannot save"), design))
        return false;
    // Runs on the calling thread. An exception from the writer ends here as a message and false,
    // so it does not reach the caller.
    try {
        WriteDiscFile(path, design); // the frames are PNG already: quick
        return true;
    } catch (const std::exception& error) {
        ShowFileError(parent, QCoreApplication::translate("DesignFiles", "Cannot save"),
                      QString::fromStdString(error.what()));
    }
    return false;
}

