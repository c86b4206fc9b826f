#include "disc/frames/VideoSettling.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/ImportPlan.h"
#include "disc/frames/VideoFrames.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A trim in seconds as the frames it keeps: those shown from its start to before its end.
FrameRange TrimmedRange(const std::vector<Input>& inputs, TimeTrim trim, const QString& name)
{
    if (inputs.size() != 1 || !inputs[0].IsVideo())
        FailInput(name, QCoreApplication::translate("VideoSettling", "only a video is trimmed in seconds."));
    const Input& input = inputs[0];
    const double rate = input.video.framesPerSecond, length = input.video.seconds;
    const double end = trim.end < 0 ? length : trim.end;
    // Each end named on its own: a trim that runs past the clip is mended by its end alone.
    if (trim.start >= length)
        FailInput(name, QCoreApplication::translate("VideoSettling", "the trim starts at %1, after the clip's end (it "
                                                                     "is %2 long).")
                       .arg(ClockText(trim.start), ClockText(length)));
    if (end > length + 0.5 / rate)
        FailInput(name, QCoreApplication::translate("VideoSettling", "the trim ends at %1, after the clip's end (it is "
                                                                     "%2 long).")
                       .arg(ClockText(end), ClockText(length)));
    if (trim.start < 0 || end <= trim.start)
        FailInput(name, QCoreApplication::translate("VideoSettling", "the trim %1 to %2 holds nothing of the clip.")
                       .arg(ClockText(trim.start), ClockText(end)));
    const int first = std::clamp(int(std::floor(trim.start * rate + 1e-6)) + 1, 1, input.frames);
    return FrameRange{first, std::clamp(int(std::ceil(end * rate - 1e-6)), first, input.frames)};
}

// The one video a search works on, and the stretch of it the request keeps (0-based, inclusive).
struct VideoStretch {
    Input& input;
    int first = 0, last = 0;
};

VideoStretch StretchToSearch(std::vector<Input>& inputs, const ImportRequest& request, const QString& name,
                             const QString& onlyForVideo)
{
    if (inputs.size() != 1 || !inputs[0].IsVideo())
        FailInput(name, onlyForVideo);
    Input& input = inputs[0];
    const FrameRange range = request.range.IsAll() ? FrameRange{1, input.frames} : request.range;
    if (range.first < 1 || range.last < range.first || range.last > input.frames)
        MakePlan(request, input.frames, name); // says what is wrong with the range
    return VideoStretch{input, range.first - 1, range.last - 1};
}

// A search's end: its problem said with the input's name, or its Cancel.
void EndOfSearch(const QString& problem, bool stopped, const QString& name)
{
    if (!problem.isEmpty())
        FailInput(name, problem);
    if (stopped)
        throw FrameImportError(QCoreApplication::translate("VideoSettling", "Cancelled."));
}

// The loop within the request's stretch of a video, as the range it keeps.
VideoLoop LoopWithin(std::vector<Input>& inputs, ImportRequest& request, const QString& name)
{
    const QString notVideo = QCoreApplication::translate("VideoSettling", "only a video's loop is looked for.");
    const VideoStretch stretch = StretchToSearch(inputs, request, name, notVideo);
    const LoopSearch search = FindVideoLoop(stretch.input.path, stretch.input.video, stretch.first, stretch.last,
                                            request.progress);
    EndOfSearch(search.problem, search.stopped, name);
    request.range = FrameRange{search.loop.firstFrame + 1, search.loop.firstFrame + search.loop.frameCount};
    return search.loop;
}

// The crop asked of a video, within the stretch kept: its part of the picture becomes the input's size.
CropChoice CropWithin(std::vector<Input>& inputs, const ImportRequest& request, const QString& name)
{
    const QString notVideo = QCoreApplication::translate("VideoSettling", "only a video is cropped.");
    const VideoStretch stretch = StretchToSearch(inputs, request, name, notVideo);
    const CropSearch search = ChooseVideoCrop(stretch.input.path, stretch.input.video, stretch.first, stretch.last,
                                              request.crop, request.progress);
    EndOfSearch(search.problem, search.stopped, name);
    stretch.input.crop = search.crop.rectangle;
    stretch.input.size = search.crop.rectangle.size();
    return search.crop;
}

// One progress bar over the passes a video's import makes (loop search, crop search, decoding),
// each its share in turn, so that the bar never runs back when the next pass starts.
ImportProgress PassOf(const ImportProgress& whole, int pass, int passes)
{
    if (!whole)
        return {};
    constexpr int Steps = 1000; // per pass
    return [=](int done, int total) {
        const int within = total > 0 ? int(qint64(std::clamp(done, 0, total)) * Steps / total) : 0;
        return whole(pass * Steps + within, passes * Steps);
    };
}

// Every check that can refuse, before any search runs: the disc's count, the
// range, the frames kept (the trimmed part's, not the whole clip's) and a
// crop's rectangle.
void CheckBeforeSearches(const std::vector<Input>& inputs, const ImportRequest& request, const QString& name)
{
    if (request.frames < 0 || request.frames > MaxDiscFrames)
        throw FrameImportError(QCoreApplication::translate("VideoSettling", "A disc has %1 to %2 frames.")
            .arg(MinDiscFrames).arg(MaxDiscFrames));
    qint64 total = 0;
    for (const Input& input : inputs)
        total += input.frames;
    if (request.range.IsAll() && total > MaxAnimationFrames)
        FailInput(name, QCoreApplication::translate("VideoSettling", "more than %1 frames.").arg(MaxAnimationFrames));
    if (total > std::numeric_limits<int>::max())
        FailInput(name, QCoreApplication::translate("VideoSettling", "more than %1 frames in all.")
            .arg(std::numeric_limits<int>::max()));
    MakePlan(request, int(total), name); // says what is wrong with the range
    if (!request.range.IsAll() && request.range.last - request.range.first + 1 > MaxAnimationFrames)
        FailInput(name, QCoreApplication::translate("VideoSettling", "the part kept has more than %1 frames.")
            .arg(MaxAnimationFrames));
    if (request.crop.kind == CropKind::Rectangle && inputs.size() == 1 && inputs[0].IsVideo()) {
        const CropSearch rectangle = ChooseVideoCrop(inputs[0].path, inputs[0].video, 0, 0, request.crop, {});
        EndOfSearch(rectangle.problem, rectangle.stopped, name);
    }
}

} // namespace

Settled Settle(std::vector<Input>& inputs, const ImportRequest& given, const QString& name)
{
    Settled settled{given, std::nullopt, std::nullopt};
    ImportRequest& request = settled.request;
    const int passes = 1 + int(request.loop) + int(!request.crop.IsNone());
    int pass = 0;
    if (!request.trim.IsAll())
        request.range = TrimmedRange(inputs, request.trim, name);
    CheckBeforeSearches(inputs, request, name);
    if (request.loop) {
        request.progress = PassOf(given.progress, pass++, passes);
        settled.loop = LoopWithin(inputs, request, name);
    }
    if (!request.crop.IsNone()) {
        request.progress = PassOf(given.progress, pass++, passes);
        settled.crop = CropWithin(inputs, request, name);
    }
    request.progress = pass > 0 ? PassOf(given.progress, pass, passes) : given.progress;
    return settled;
}
