#include "disc/frames/FrameImport.h"
#include "disc/frames/ImportInputs.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Limits.h"
#include "disc/frames/DecoderBudget.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/NaturalOrder.h"
#include "disc/frames/PngPicture.h"
#include "disc/frames/QuietDecoding.h"
#include "disc/frames/VideoFrames.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <set>

namespace {

// The largest width and height among the inputs, and the scale that keeps
// that within KeptPictureSide.
struct CommonCanvas {
    QSize size;
    double scale = 1;
};

// Each input's canvas: the stills share one, so a figure keeps its size from
// picture to picture, and each animation has its own, so a small one beside a
// large one still fills its pictures; with `oneScale` all share one.
std::vector<CommonCanvas> CanvasesOf(const std::vector<Input>& inputs, bool oneScale)
{
    const auto group = [&](size_t i) { return oneScale || inputs[i].frames < 2 ? -1 : int(i); };
    std::vector<CommonCanvas> canvases(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i) {
        QSize size;
        for (size_t j = 0; j < inputs.size(); ++j)
            if (group(j) == group(i))
                size = size.expandedTo(inputs[j].size);
        canvases[i].size = size;
        canvases[i].scale = std::min(1.0, double(KeptPictureSide) / std::max({size.width(), size.height(), 1}));
    }
    return canvases;
}

// A frame on the common canvas, centred, at the kept scale. `shown` is the
// frame's size at its input's own scale: a video's frames come decoded within
// KeptPictureSide already, and are not made smaller a second time.
QImage Kept(const QImage& frame, QSize shown, const CommonCanvas& common)
{
    QImage kept;
    if (frame.size() == common.size && common.scale == 1) {
        kept = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (kept.constBits() == frame.constBits())
            kept = frame.copy(); // the decoder's canvas is reused for the next frame
    } else {
        const QSize size(std::max(1, int(std::lround(common.size.width() * common.scale))),
                         std::max(1, int(std::lround(common.size.height() * common.scale))));
        kept = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (!kept.isNull()) {
            kept.fill(Qt::transparent);
            QPainter painter(&kept);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF placed = QSizeF(shown) * common.scale;
            painter.drawImage(QRectF(QPointF((size.width() - placed.width()) / 2, (size.height() - placed.height()) / 2),
                                     placed), frame);
        }
    }
    if (kept.isNull())
        throw std::bad_alloc();
    return kept;
}


QString InputsName(const std::vector<Input>& inputs, const QStringList& paths)
{
    return paths.size() == 1 ? paths[0] : inputs.size() == 1 ? inputs[0].name : QStringLiteral("the inputs");
}

// Which frames of the whole sequence are decoded, and what becomes of each.
struct Plan {
    QList<int> sequence; // indices into all the inputs' frames, ascending
    QList<int> disc;     // positions in `sequence` shown on the disc
    bool keepSequence = false;
};

Plan MakePlan(const ImportRequest& request, int total, const QString& name)
{
    int first = 0, count = total;
    if (!request.range.IsAll()) {
        const FrameRange& r = request.range;
        if (r.first < 1 || r.last < r.first || r.last > total)
            FailInput(name, QStringLiteral("frames %1 to %2 were asked for, but %3 %4.")
                           .arg(r.first).arg(r.last)
                           .arg(request.paths.size() > 1 ? QStringLiteral("they have") : QStringLiteral("it has"))
                           .arg(Counted(total, QStringLiteral("frame"), QStringLiteral("frames"))));
        first = r.first - 1, count = r.last - r.first + 1;
    }
    Plan plan;
    for (int index : ResampledIndices(count, std::min(count, MaxDiscFrames)))
        plan.sequence << first + index;
    const int frames = request.frames > 0 ? request.frames : AutomaticFrameCount(request.settings, count);
    plan.disc = ResampledIndices(int(plan.sequence.size()), frames);
    plan.keepSequence = request.keepSequence;
    if (!plan.keepSequence) { // only what the disc shows is decoded
        const std::set<int> positions(plan.disc.begin(), plan.disc.end()); // a loop going round comes back
        QList<int> shown;
        for (int position : positions)
            shown << plan.sequence[position];
        for (int& position : plan.disc)
            position = int(std::lower_bound(shown.begin(), shown.end(), plan.sequence[position]) - shown.begin());
        plan.sequence = shown;
    }
    return plan;
}

// Decodes the planned frames of every input in one pass each.
ImportedFrames Decode(std::vector<Input>& inputs, const Plan& plan, const ImportProgress& progress, bool oneScale)
{
    const std::vector<CommonCanvas> canvases = CanvasesOf(inputs, oneScale);
    const CommonCanvas* common = &canvases[0];
    QSize videoSize; // the video's upright (or cropped) size while one is decoded
    const int side = DiscPictureSide(int(plan.disc.size()));
    // A long sequence is kept smaller, so that all of it stays within the
    // decoded-pixel budget however many of its frames a disc shows later.
    const int sequenceSide = plan.keepSequence ? DiscPictureSide(int(plan.sequence.size())) : KeptPictureSide;
    const std::set<int> onDisc = [&] {
        std::set<int> positions(plan.disc.begin(), plan.disc.end());
        return positions;
    }();
    QList<QImage> decoded(plan.sequence.size()); // disc pictures, by position in the sequence
    ImportedFrames result;
    int total = 0, done = 0, offset = 0;
    for (const Input& input : inputs) {
        const auto first = std::lower_bound(plan.sequence.begin(), plan.sequence.end(), offset);
        const auto last = std::lower_bound(plan.sequence.begin(), plan.sequence.end(), offset + input.frames);
        if (input.IsVideo()) // only the kept frames are told: the rest are passed over, not decoded one by one
            total += int(last - first);
        else
            total += last == plan.sequence.begin() || *(last - 1) < offset ? 0 : *(last - 1) - offset + 1;
        offset += input.frames;
    }
    qsizetype next = 0; // the next planned position
    const auto keep = [&](const QImage& frame) {
        const QSize shown = videoSize.isValid() ? videoSize : frame.size();
        const QImage kept = FitInside(Kept(frame, shown, *common), sequenceSide);
        if (plan.keepSequence)
            result.sequence.Append(Compact(kept));
        if (onDisc.count(int(next)))
            decoded[next] = Compact(FitInside(kept, side));
        ++next;
    };
    const auto tick = [&] {
        ++done;
        return !progress || progress(done, total);
    };
    offset = 0;
    for (const Input& input : inputs) {
        common = &canvases[size_t(&input - inputs.data())];
        videoSize = input.IsVideo() ? input.size : QSize();
        const int begin = offset;
        offset += input.frames;
        if (next >= plan.sequence.size() || plan.sequence[next] >= offset)
            continue;
        if (input.IsVideo()) {
            QList<double> seconds; // the middle of each kept frame's time, so a frame's own start is never missed
            for (qsizetype i = next; i < plan.sequence.size() && plan.sequence[i] < offset; ++i)
                seconds << (plan.sequence[i] - begin + 0.5) / input.video.framesPerSecond;
            std::exception_ptr failure; // kept back while FFmpeg's state is freed, then thrown on
            const VideoDecoding decoding =
                DecodeVideoFrames(input.path, seconds, KeptPictureSide, input.crop, [&](int, const QImage& frame) {
                    try {
                        keep(frame);
                        return tick();
                    } catch (...) {
                        failure = std::current_exception();
                        return false;
                    }
                });
            if (failure)
                std::rethrow_exception(failure);
            if (!decoding.problem.isEmpty())
                FailInput(input.name, decoding.problem);
            if (decoding.stopped)
                throw FrameImportError(QStringLiteral("Cancelled."));
            continue;
        }
        const OpenedInput opened(input);
        if (!input.animated) {
            keep(ReadStill(opened.Bytes, input.name));
            if (!tick())
                throw FrameImportError(QStringLiteral("Cancelled."));
            continue;
        }
        const auto animation = OpenAnimation(opened.Bytes, input.name);
        if (!animation || animation->FrameCount() != input.frames || animation->CanvasSize() != input.size)
            FailInput(input.name, QStringLiteral("the file changed while it was read."));
        const auto lastWanted = std::lower_bound(plan.sequence.begin(), plan.sequence.end(), offset) - 1;
        const bool finished = animation->Decode(
            *lastWanted - begin, [&](int index) { return plan.sequence.value(next, -1) == begin + index; },
            [&](int, const QImage* canvas) {
                if (canvas)
                    keep(*canvas);
                return tick();
            });
        if (!finished)
            throw FrameImportError(QStringLiteral("Cancelled."));
    }
    for (int position : plan.disc)
        result.frames << decoded[position];
    return result;
}

// The delays of the range's frames; empty unless every input is an animation
// of two frames or more.
QList<int> RangeDelays(const std::vector<Input>& inputs, FrameRange range)
{
    QList<int> delays;
    for (const Input& input : inputs) {
        if (!input.animated || input.frames < 2)
            return {};
        const QList<int>& own = input.delaysMs;
        if (own.size() != input.frames)
            return {};
        delays += own;
    }
    return range.IsAll() ? delays : delays.mid(range.first - 1, range.last - range.first + 1);
}

// A trim in seconds as the frames it keeps: those shown from its start to before its end.
FrameRange TrimmedRange(const std::vector<Input>& inputs, TimeTrim trim, const QString& name)
{
    if (inputs.size() != 1 || !inputs[0].IsVideo())
        FailInput(name, QStringLiteral("only a video is trimmed in seconds."));
    const Input& input = inputs[0];
    const double rate = input.video.framesPerSecond, length = input.video.seconds;
    const double end = trim.end < 0 ? length : trim.end;
    // Each end named on its own: a trim that runs past the clip is mended by its end alone.
    if (trim.start >= length)
        FailInput(name, QStringLiteral("the trim starts at %1, after the clip's end (it is %2 long).")
                       .arg(ClockText(trim.start), ClockText(length)));
    if (end > length + 0.5 / rate)
        FailInput(name, QStringLiteral("the trim ends at %1, after the clip's end (it is %2 long).")
                       .arg(ClockText(end), ClockText(length)));
    if (trim.start < 0 || end <= trim.start)
        FailInput(name, QStringLiteral("the trim %1 to %2 holds nothing of the clip.")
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
        throw FrameImportError(QStringLiteral("Cancelled."));
}

// The loop within the request's stretch of a video, as the range it keeps.
VideoLoop LoopWithin(std::vector<Input>& inputs, ImportRequest& request, const QString& name)
{
    const VideoStretch stretch =
        StretchToSearch(inputs, request, name, QStringLiteral("only a video's loop is looked for."));
    const LoopSearch search = FindVideoLoop(stretch.input.path, stretch.input.video, stretch.first, stretch.last,
                                            request.progress);
    EndOfSearch(search.problem, search.stopped, name);
    request.range = FrameRange{search.loop.firstFrame + 1, search.loop.firstFrame + search.loop.frameCount};
    return search.loop;
}

// The crop asked of a video, within the stretch kept: its part of the picture becomes the input's size.
CropChoice CropWithin(std::vector<Input>& inputs, const ImportRequest& request, const QString& name)
{
    const VideoStretch stretch = StretchToSearch(inputs, request, name, QStringLiteral("only a video is cropped."));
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

// The trim, loop and crop asked for, settled in that order: each works within the one before.
struct Settled {
    ImportRequest request;
    std::optional<VideoLoop> loop;
    std::optional<CropChoice> crop;
};

Settled Settle(std::vector<Input>& inputs, const ImportRequest& given, const QString& name)
{
    Settled settled{given, std::nullopt, std::nullopt};
    ImportRequest& request = settled.request;
    const int passes = 1 + int(request.loop) + int(!request.crop.IsNone());
    int pass = 0;
    if (!request.trim.IsAll())
        request.range = TrimmedRange(inputs, request.trim, name);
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

ImportedFrames Import(std::vector<Input> inputs, const ImportRequest& given, const QString& name)
{
    const Settled settled = Settle(inputs, given, name);
    const ImportRequest& request = settled.request;
    if (request.frames < 0 || request.frames > MaxDiscFrames)
        throw FrameImportError(QStringLiteral("A disc has %1 to %2 frames.").arg(MinDiscFrames).arg(MaxDiscFrames));
    qint64 total = 0;
    for (const Input& input : inputs)
        total += input.frames;
    if (total > MaxAnimationFrames)
        FailInput(name, QStringLiteral("more than %1 frames.").arg(MaxAnimationFrames));
    const Plan plan = MakePlan(request, int(total), name);
    ImportedFrames result = Decode(inputs, plan, request.progress, request.oneScale);
    result.sourceFrameCount = int(total);
    result.rangeFrameCount = request.range.IsAll() ? int(total) : request.range.last - request.range.first + 1;
    result.delaysMs = RangeDelays(inputs, request.range);
    result.video = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.IsVideo(); });
    result.loop = settled.loop;
    result.crop = settled.crop;
    return result;
}

} // namespace

double TotalSeconds(const QList<int>& delaysMs)
{
    qint64 total = 0;
    for (int delay : delaysMs)
        total += delay;
    return total / 1000.0;
}

ImportedFrames ImportFrames(const ImportRequest& request)
{
    if (request.paths.isEmpty())
        throw FrameImportError(QStringLiteral("No pictures were given."));
    std::vector<Input> inputs = OpenInputs(request.paths, request.asGiven);
    const QString name = InputsName(inputs, request.paths);
    return Import(std::move(inputs), request, name);
}

CropChoice ChooseCrop(const ImportRequest& request)
{
    if (request.paths.isEmpty())
        throw FrameImportError(QStringLiteral("No pictures were given."));
    std::vector<Input> inputs = OpenInputs(request.paths, request.asGiven);
    const QString name = InputsName(inputs, request.paths);
    const Settled settled = Settle(inputs, request, name);
    if (settled.crop)
        return *settled.crop;
    CropChoice whole; // nothing asked: the whole of the first input
    whole.rectangle = inputs.empty() ? QRect() : QRect(QPoint(0, 0), inputs.front().size);
    return whole;
}

ImportedFrames ImportFrames(const QStringList& paths, int wanted, const ImportProgress& progress)
{
    ImportRequest request;
    request.paths = paths;
    request.frames = wanted;
    request.progress = progress;
    return ImportFrames(request);
}

ImportedFrames ImportFramesFromData(const QByteArray& data, const QString& name, int wanted)
{
    Input input;
    input.name = name;
    input.bytes = data;
    Identify(input, data);
    std::vector<Input> inputs;
    inputs.push_back(std::move(input));
    ImportRequest request;
    request.frames = wanted;
    return Import(std::move(inputs), request, name);
}
