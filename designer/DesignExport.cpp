/*
 * Turns a design into the bytes of an output file and writes them, with the slow part on a
 * background thread. Both public functions first check, on the caller's thread, that the design
 * can be made and the path written, then hand a job to RunShowingErrors and wait for its outcome.
 * The job builds the whole output in memory and writes it as its last step, once BeginLastStep
 * agrees. Toys other than the disc branch off to strips or to the drum's view. A true result means
 * the work ended as done.
 */
#include "designer/DesignExport.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignChecks.h"
#include "disc/output/DiscOutputs.h"
#include "disc/output/ZoetropeOutputs.h"
#include "platform/SafeFile.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Runs `work` off the window's thread; shows its error under `title`.
bool RunShowingErrors(QWidget* parent, const QString& title, const QString& label,
                      std::function<void(WorkControl&)> work)
{
    // Blocks until the work has ended. Only a failure brings up a message; a cancelled export
    // returns false without one.
    const WorkOutcome outcome = RunInBackground(parent, label, std::move(work));
    if (outcome.end == WorkEnd::Failed)
        ShowFileError(parent, title, outcome.error);
    return outcome.end == WorkEnd::Done;
}

// A drum's strips: SVG whole, or PDF pieces at 100 % on `paper`.
bool ExportStrips(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper)
{
    const QString title = QCoreApplication::translate("DesignFiles", "Cannot export");
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString toy = ToyWord(design.settings.toy);
    // Checked before the design and the path, so a wrong ending is the first thing the user hears
    // of. The suffix was lowered above, so "WALK.PDF" passes.
    if (suffix != u"pdf" && suffix != u"svg") {
        ShowFileError(parent, title,
                      QCoreApplication::translate("DesignFiles",
                                                  "Cannot export \"%1\": a %2's strips are written as .pdf or .svg.")
                          .arg(path, toy));
        return false;
    }
    // The left check runs first, and the path is not looked at when the design is refused.
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    const ZoetropeSettings drum = DrumOf(design.settings);
    // Only the PDF is bound to a paper size; an SVG holds the strips whole, so their height does
    // not matter there.
    if (suffix == u"pdf")
        if (const QString tall = StripsTooTall(drum, design.FrameCount(), PaperPageSize(paper).size(QPageSize::Millimeter));
            !tall.isEmpty()) {
            ShowFileError(parent, title,
                          QCoreApplication::translate("DesignFiles", "Cannot export \"%1\": %2.").arg(path, tall));
            return false;
        }
    // The lambda captures copies, so the worker does not depend on the caller's references.
    return RunShowingErrors(parent, title,
                            QCoreApplication::translate("DesignFiles", "Exporting %1…").arg(FileName(path)),
                            [path, design, drum, paper, suffix, toy](WorkControl& control) {
                                // Capitalises the first letter for the output's name: "drum" would
                                // become "Drum".
                                const QString name = toy.left(1).toUpper() + toy.mid(1);
                                const QByteArray bytes = suffix == u"pdf" ? ZoetropePdf(drum, design.frames, paper, name)
                                                                          : ZoetropeSvg(drum, design.frames, name);
                                // When this returns false the bytes are dropped and the file at
                                // path is not touched.
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

} // namespace

bool ExportDisc(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper, int dpi)
{
    const QString title = QCoreApplication::translate("DesignFiles", "Cannot export");
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Must come before the suffix check below: .png is accepted for a disc but refused for strips,
    // and ExportStrips has its own message for that.
    if (design.settings.toy != Toy::Disc)
        return ExportStrips(parent, path, design, paper);
    if (suffix != u"pdf" && suffix != u"svg" && suffix != u"png") {
        ShowFileError(
            parent, title,
            QCoreApplication::translate("DesignFiles", "Cannot export \"%1\": name a .pdf, .svg or .png file.")
                .arg(path));
        return false;
    }
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    return RunShowingErrors(parent, title,
                            QCoreApplication::translate("DesignFiles", "Exporting %1…").arg(FileName(path)),
                            [path, design, paper, dpi, suffix](WorkControl& control) {
                                // Drops only the last ending, so "walk.v2.pdf" gives the name
                                // "walk.v2".
                                const QString name = QFileInfo(path).completeBaseName();
                                // The last branch needs no test, because the check above let
                                // through just three endings. Paper matters only for the PDF and
                                // dpi only for the PNG.
                                const QByteArray bytes = suffix == u"pdf"   ? DiscPdf(design, paper, name)
                                                         : suffix == u"svg" ? DiscSvg(design, name)
                                                                            : DiscPng(design, dpi);
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

bool ExportViewGif(QWidget* parent, const QString& path, const DiscDesign& design)
{
    const QString title = QCoreApplication::translate("DesignFiles", "Cannot export");
    // The path's ending is not examined here: GIF bytes are written whatever the file is called.
    if (!CanBeMade(parent, title, design) || !CanBeWritten(parent, title, path))
        return false;
    return RunShowingErrors(parent, title,
                            QCoreApplication::translate("DesignFiles", "Exporting %1…").arg(FileName(path)),
                            [path, design](WorkControl& control) {
                                // A disc's view is made from the whole design, while a drum's
                                // needs the drum settings, the frames and the turning speed passed
                                // one by one.
                                const QByteArray bytes = design.settings.toy == Toy::Disc
                                    ? ViewGif(design, 600)
                                    : DrumViewGif(DrumOf(design.settings), design.frames,
                                                  design.settings.turnsPerSecond, 600);
                                if (control.BeginLastStep())
                                    WriteFileSafely(path, bytes);
                            });
}

