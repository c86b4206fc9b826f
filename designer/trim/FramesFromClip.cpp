/*
 * Turns a wanted cut of the design's clip into an import request, runs it and hands the frames to
 * the document. The request is worked out by comparing the wanted cut with the one in force, so
 * the document's cut has to be read before ReplaceFrames changes it. What the import found, a loop
 * or a crop rectangle, is then written into a copy of the wanted cut, and that copy is stored with
 * the frames. The line for the status bar is worded last, from the same copy.
 */
#include "designer/trim/FramesFromClip.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "disc/design/DiscProblem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <memory>

namespace {

// A disc that shows the count that fits its range gets the count that fits the
// new one; a count the maker chose stays. A clip's design keeps only the frames
// its disc shows, so the count that fits is the range's.
int FramesToTake(const DesignDocument& document)
{
    const DiscDesign& design = document.Design();
    // A count the maker chose that equals the automatic one cannot be told from it, so it too
    // follows the new range.
    const bool automatic = design.FrameCount() == AutomaticFrameCount(design.settings, document.WholeCount());
    return automatic ? 0 : design.FrameCount();
}

// What is searched again and what is kept as it was found: a loop or a crop
// already found stays, as the frames and rectangle it found, so that only the
// search asked for runs (the command line runs each once, too).
void AskFor(ImportRequest& request, const VideoClip& clip, const VideoCut& cut, ClipTake take, const VideoCut& before)
{
    // The trim is the starting point; the loop branches below clear it and give a frame range
    // instead, so a request is limited by one or the other.
    request.trim = TrimOf(clip, cut);
    // A loop in force is kept for a new crop or count, and only while the trim is the one it was
    // found in.
    const bool keepLoop = take != ClipTake::Trim && take != ClipTake::FindLoop && cut.SameTrim(before) && before.loop;
    if (take == ClipTake::FindLoop)
        request.loop = true;
    else if (take == ClipTake::Loop && cut.loop) {
        request.trim = TimeTrim{};
        // The loop counts frames from 0, the range from 1 with both ends included: a loop of 24
        // frames from frame 10 gives 11 to 34.
        request.range = FrameRange{cut.loop->firstFrame + 1, cut.loop->firstFrame + cut.loop->frameCount};
    } else if (keepLoop) {
        request.trim = TimeTrim{};
        request.range = FrameRange{before.loop->firstFrame + 1, before.loop->firstFrame + before.loop->frameCount};
    }
    request.crop = cut.crop;
    // With a new count, the rectangle made before stands in for the kind of crop asked, so "round
    // what moves" is not searched for again.
    if (take == ClipTake::Count && before.cropMade && cut.crop.kind != CropKind::None)
        request.crop = CropRequest{CropKind::Rectangle, before.cropMade->rectangle};
}

// When the range held more frames than were kept, both numbers are told: 48 in the range and 12
// kept reads "48 frame(s), kept 12 evenly".
QString Notice(const ImportedFrames& imported, const VideoClip& clip, const VideoCut& cut, ClipTake take)
{
    const int kept = int(imported.frames.size());
    const QString frames =
        imported.rangeFrameCount > kept
            ? QCoreApplication::translate("FramesFromClip", "%n frame(s), kept %1 evenly", nullptr,
                                          imported.rangeFrameCount).arg(kept)
            : QCoreApplication::translate("FramesFromClip", "%n frame(s)", nullptr, kept);
    if (take == ClipTake::Crop) {
        const QString crop =
            cut.cropMade ? CropText(*cut.cropMade) : QCoreApplication::translate("FramesFromClip", "not cropped");
        return QStringLiteral("%1; %2").arg(crop.left(1).toUpper() + crop.mid(1), frames);
    }
    if (take == ClipTake::FindLoop && cut.loop)
        return QCoreApplication::translate("FramesFromClip", "Found %1; %2").arg(LoopText(*cut.loop), frames);
    if (take == ClipTake::Loop && cut.loop)
        return QCoreApplication::translate("FramesFromClip", "Took %1; %2").arg(LoopText(*cut.loop), frames);
    const QString name = QFileInfo(clip.path).fileName();
    // The count is made a string so that it and the name go in through one arg call; a file name
    // that itself holds "%1" is then left as it stands.
    if (take == ClipTake::Count)
        return imported.rangeFrameCount > kept
                   ? QCoreApplication::translate("FramesFromClip", "Took %1 of the %n frame(s) of %2", nullptr,
                                                 imported.rangeFrameCount).arg(QString::number(kept), name)
                   : QCoreApplication::translate("FramesFromClip", "Took the %n frame(s) of %1", nullptr, kept).arg(name);
    return QCoreApplication::translate("FramesFromClip", "Trimmed: %1; %2").arg(TrimText(clip, cut), frames);
}

} // namespace

// Returns with ok false, and without a message, when the document has no clip or the work was
// cancelled. ClipTake::Loop needs cut.loop to be set, as the undo step's name reads its seconds.
TakenFrames TakeFramesFromClip(QWidget* parent, DesignDocument* document, const VideoCut& cut, ClipTake take,
                               int frames)
{
    if (!document->Clip())
        return {};
    // A copy, as the clip is still needed for the notice after ReplaceFrames has changed the
    // document.
    const VideoClip clip = *document->Clip();
    ImportRequest request;
    request.paths = {clip.path};
    AskFor(request, clip, cut, take, document->Cut());
    request.settings = document->Design().settings;
    request.frames = frames > 0 ? frames : FramesToTake(*document);
    // Shared with the work below, which captures by copy but must fill the very object that is
    // read here afterwards.
    auto imported = std::make_shared<ImportedFrames>();
    const QString name = QFileInfo(clip.path).fileName();
    const QString label =
        take == ClipTake::FindLoop ? QCoreApplication::translate("FramesFromClip", "Finding the loop in %1…").arg(name)
        : take == ClipTake::Crop && cut.crop.kind == CropKind::Auto
            ? QCoreApplication::translate("FramesFromClip", "Finding what moves in %1…").arg(name)
            : QCoreApplication::translate("FramesFromClip", "Taking the frames of %1…").arg(name);
    const WorkOutcome outcome = RunInBackground(parent, label, [imported, request](WorkControl& control) {
        // The captured request is const inside the lambda, so the progress callback goes on a
        // local copy; it refers to `control` and must not outlive the work.
        ImportRequest reporting = request;
        reporting.progress = [&control](int done, int total) { return control.Report(done, total); };
        *imported = ImportFrames(reporting);
        // Made here if the import left it empty, so that this cost too falls outside the window's
        // thread.
        if (imported->sequence.IsEmpty())
            imported->sequence = SequenceOf(imported->frames);
    });
    const QString title =
        take == ClipTake::FindLoop || take == ClipTake::Loop
            ? QCoreApplication::translate("FramesFromClip", "Cannot find a loop")
        : take == ClipTake::Crop  ? QCoreApplication::translate("FramesFromClip", "Cannot crop")
        : take == ClipTake::Count ? QCoreApplication::translate("FramesFromClip", "Cannot take the frames")
                                  : QCoreApplication::translate("FramesFromClip", "Cannot trim");
    if (outcome.end == WorkEnd::Failed)
        QMessageBox::warning(parent, title, outcome.error);
    if (outcome.end != WorkEnd::Done)
        return {};
    VideoCut taken = cut;
    const VideoCut before = document->Cut();
    // A search gives its own result, and a request for the whole range has no loop. A range set
    // without a search came from the loop in force, so that one is carried over: a new crop of
    // frames 11 to 34 keeps its loop.
    taken.loop = take == ClipTake::Loop ? cut.loop
                 : request.loop         ? imported->loop
                 : request.range.IsAll() ? std::nullopt
                                         : before.loop;
    // The kinds differ when a new count used the rectangle found earlier in place of the search.
    // The earlier crop is then kept, and the cut still names the kind the maker chose.
    taken.cropMade = request.crop.kind == cut.crop.kind ? imported->crop : before.cropMade;
    // The names of the steps Undo takes back.
    const QString what =
        take == ClipTake::FindLoop ? QCoreApplication::translate("FramesFromClip", "Find loop", "an undo step")
        : take == ClipTake::Crop   ? QCoreApplication::translate("FramesFromClip", "Crop", "an undo step")
        : take == ClipTake::Count
            ? QCoreApplication::translate("FramesFromClip", "Frame count %1", "an undo step").arg(imported->frames.size())
        : take == ClipTake::Loop
            ? QCoreApplication::translate("FramesFromClip", "Loop of %1 s", "an undo step").arg(ShownNumber(cut.loop->seconds, 'f', 2))
            : QCoreApplication::translate("FramesFromClip", "Trim %1", "an undo step").arg(TrimText(clip, cut));
    // An empty answer means the frames were put in; otherwise it says why not, and the caller gets
    // ok false.
    if (const QString problem = document->ReplaceFrames(*imported, taken, what); !problem.isEmpty()) {
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("FramesFromClip", "This disc cannot be made: %1").arg(problem));
        return {};
    }
    // Worded from `taken`, not `cut`, because a loop or crop just found is only in the former.
    return {true, Notice(*imported, clip, taken, take)};
}
