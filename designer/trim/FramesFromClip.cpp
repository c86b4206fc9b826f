/*
 * Runs an import of the document's clip in the background and puts the result into the document.
 * The cut and the kind of take become an ImportRequest, the worker fills an ImportedFrames, and
 * the loop and crop it reports are written into the cut that ReplaceFrames receives. The document
 * is changed only in that last step, so each earlier return leaves it alone.
 */
#include "designer/trim/FramesFromClip.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "disc/design/DiscProblem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <memory>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FramesFromClip", text);
}

// A disc that shows the count that fits its range gets the count that fits the
// new one; a count the maker chose stays.
int FramesToTake(const DesignDocument& document)
{
    const FrameRange kept = document.KeptWithin(document.Range());
    const DiscDesign& design = document.Design();
    // The count is compared with the automatic one for the old range, so a chosen count that
    // happens to equal it is treated as automatic too. The 0 returned then leaves the count to the
    // import.
    const bool automatic = design.FrameCount() == AutomaticFrameCount(design.settings, kept.last - kept.first + 1);
    return automatic ? 0 : design.FrameCount();
}

QString Notice(const ImportedFrames& imported, const VideoClip& clip, const VideoCut& cut, ClipTake take)
{
    const QString frames = imported.rangeFrameCount > imported.frames.size()
                               ? tr("%1 frames, kept %2 evenly").arg(imported.rangeFrameCount).arg(imported.frames.size())
                               : Counted(int(imported.frames.size()), tr("frame"), tr("frames"));
    if (take == ClipTake::Crop) {
        const QString crop = cut.cropMade ? CropText(*cut.cropMade) : tr("not cropped");
        return tr("%1; %2").arg(crop.left(1).toUpper() + crop.mid(1), frames);
    }
    // A search that brought back no loop falls through to the wording for a trim.
    if (take == ClipTake::FindLoop && cut.loop)
        return tr("Found %1; %2").arg(LoopText(*cut.loop), frames);
    return tr("Trimmed: %1; %2").arg(TrimText(clip, cut), frames);
}

} // namespace

TakenFrames TakeFramesFromClip(QWidget* parent, DesignDocument* document, const VideoCut& cut, ClipTake take)
{
    if (!document->Clip())
        return {};
    const VideoClip clip = *document->Clip();
    ImportRequest request;
    request.paths = {clip.path};
    request.trim = TrimOf(clip, cut);
    // A plain trim does not ask for a loop, even when the document has one; a new crop asks again
    // if a loop is in force.
    request.loop = take == ClipTake::FindLoop || (take == ClipTake::Crop && document->Cut().loop);
    request.crop = cut.crop;
    request.keepSequence = true;
    request.settings = document->Design().settings;
    request.frames = FramesToTake(*document);
    auto imported = std::make_shared<ImportedFrames>();
    const QString name = QFileInfo(clip.path).fileName();
    const QString label = take == ClipTake::FindLoop ? tr("Finding the loop in %1…").arg(name)
                          : take == ClipTake::Crop && cut.crop.kind == CropKind::Auto
                              ? tr("Finding what moves in %1…").arg(name)
                              : tr("Taking the frames of %1…").arg(name);
    const WorkOutcome outcome = RunInBackground(parent, label, [imported, request](WorkControl& control) {
        // The captured request is const inside the lambda, and the control is known only once the
        // work runs, so the progress callback goes into a copy.
        ImportRequest reporting = request;
        reporting.progress = [&control](int done, int total) { return control.Report(done, total); };
        *imported = ImportFrames(reporting);
    });
    const QString title = take == ClipTake::FindLoop ? tr("Cannot find a loop")
                          : take == ClipTake::Crop ? tr("Cannot crop") : tr("Cannot trim");
    if (outcome.end == WorkEnd::Failed)
        QMessageBox::warning(parent, title, outcome.error);
    // A cancelled run ends here without a message; a failed one has just shown its own.
    if (outcome.end != WorkEnd::Done)
        return {};
    VideoCut taken = cut;
    taken.loop = imported->loop;
    taken.cropMade = imported->crop;
    const QString what = take == ClipTake::FindLoop ? tr("Find loop")
                         : take == ClipTake::Crop   ? tr("Crop")
                                                    : tr("Trim %1").arg(TrimText(clip, cut));
    // ReplaceFrames returns an empty string when it took the frames, otherwise the problem to
    // show.
    if (const QString problem = document->ReplaceFrames(*imported, taken, what); !problem.isEmpty()) {
        QMessageBox::warning(parent, title, tr("This disc cannot be made: %1").arg(problem));
        return {};
    }
    return {true, Notice(*imported, clip, taken, take)};
}
