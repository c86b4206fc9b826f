#include "disc/frames/FrameImport.h"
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

[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    throw FrameImportError(QStringLiteral("%1: %2").arg(name, reason));
}

// One input, identified and counted, then closed: it is opened again only
// while its frames are decoded, so a folder of many frames holds one file open.
struct Input {
    QString name;
    QString path;     // read again when decoded; empty for bytes given in memory
    QByteArray bytes; // only for bytes given in memory
    QSize size;       // as shown, after any turn its EXIF orientation asks for
    int frames = 1;
    bool animated = false;
    QList<int> delaysMs; // an animation's own, frame by frame
    VideoFacts video;    // a video's, when its frame rate is above 0
    bool IsVideo() const { return video.framesPerSecond > 0; }
};

// An input's bytes while it is read: the file mapped, not copied, and closed
// (unmapped) again when this object ends.
class OpenedInput {
public:
    explicit OpenedInput(const Input& input)
    {
        if (input.path.isEmpty()) {
            Bytes = input.bytes;
            return;
        }
        File.setFileName(input.path);
        if (!File.open(QIODevice::ReadOnly))
            Fail(input.name, File.errorString() + u'.');
        const qint64 size = File.size();
        if (const uchar* mapped = size > 0 ? File.map(0, size) : nullptr)
            Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size));
        else
            Bytes = File.readAll(); // not a plain file: a pipe or a device
    }
    QByteArray Bytes;

private:
    QFile File;
};

std::unique_ptr<AnimationDecoder> OpenAnimation(const QByteArray& bytes, const QString& name)
{
    std::unique_ptr<AnimationDecoder> animation = OpenGifAnimation(bytes, name);
    return animation ? std::move(animation) : OpenWebPAnimation(bytes, name);
}

std::unique_ptr<QImageReader> StillReader(const QByteArray& bytes, QBuffer& buffer)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&buffer);
    reader->setDecideFormatFromContent(true);
    reader->setAutoTransform(true); // a phone's photo stands as it was taken
    return reader;
}

void CheckPixels(const QString& name, QSize size)
{
    if (qint64(size.width()) * size.height() > MaxDecodedPixels)
        Fail(name, QStringLiteral("%1 x %2 pixels is too large to decode (at most %3 million pixels).")
                       .arg(size.width()).arg(size.height()).arg(MaxDecodedPixels / 1'000'000));
}

QImage ReadStill(const QByteArray& bytes, const QString& name)
{
    if (IsPng(bytes)) {
        PngPicture png = ReadPng(bytes);
        if (!png.problem.isEmpty())
            Fail(name, QStringLiteral("the picture could not be read (%1).").arg(png.problem));
        return std::move(png.image);
    }
    QBuffer buffer;
    const auto reader = StillReader(bytes, buffer);
    QImage picture;
    const QuietDecoding quiet; // libpng's own lines would name no file, or another
    if (!reader->read(&picture) || picture.isNull())
        Fail(name, QStringLiteral("the picture could not be read (%1).").arg(reader->errorString()));
    return picture;
}

// Frame by frame delays that add up to the clip's length at its rate.
QList<int> VideoDelays(const VideoFacts& video)
{
    QList<int> delays;
    const int frames = std::min(video.frameCount, MaxAnimationFrames + 1);
    for (int i = 0; i < frames; ++i)
        delays << int(std::lround((i + 1) * 1000 / video.framesPerSecond) - std::lround(i * 1000 / video.framesPerSecond));
    return delays;
}

void IdentifyVideo(Input& input)
{
    if (input.path.isEmpty())
        Fail(input.name, QStringLiteral("a video is read from a file only."));
    input.video = ReadVideoFacts(input.path);
    if (!input.video.problem.isEmpty())
        Fail(input.name, input.video.problem);
    input.animated = true;
    input.size = input.video.size;
    input.frames = input.video.frameCount;
    input.delaysMs = VideoDelays(input.video);
}

// Counts the input's frames and learns its size; decodes nothing unless a
// still's size is not in its header.
void Identify(Input& input, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        Fail(input.name, QStringLiteral("the file is empty."));
    if (LooksLikeVideo(bytes.left(16), input.name)) {
        IdentifyVideo(input);
        return;
    }
    if (const auto animation = OpenAnimation(bytes, input.name)) {
        input.animated = true;
        input.size = animation->CanvasSize();
        input.frames = animation->FrameCount();
        input.delaysMs = animation->FrameDelaysMs();
        return;
    }
    if (IsPng(bytes)) {
        const PngPicture png = ReadPngHeader(bytes);
        if (!png.problem.isEmpty())
            Fail(input.name, QStringLiteral("the picture could not be read (%1).").arg(png.problem));
        input.size = png.size;
        CheckPixels(input.name, input.size);
        return;
    }
    QBuffer buffer;
    const auto reader = StillReader(bytes, buffer);
    const QuietDecoding quiet;
    if (!reader->canRead())
        Fail(input.name, QStringLiteral("not a picture this program can read (%1).").arg(reader->errorString()));
    input.size = reader->size();
    CheckPixels(input.name, input.size);
    if (const QString problem = DecoderProblem(bytes); !problem.isEmpty())
        Fail(input.name, problem);
    if (!input.size.isValid())
        input.size = ReadStill(bytes, input.name).size();
    else if (reader->transformation() & QImageIOHandler::TransformationRotate90)
        input.size.transpose();
}

Input OpenFile(const QString& path)
{
    Input input;
    input.name = path;
    input.path = path;
    if (QFileInfo(path).isDir())
        Fail(path, QStringLiteral("a folder can only be given alone."));
    const OpenedInput opened(input);
    Identify(input, opened.Bytes);
    return input;
}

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

// A frame on the common canvas, centred, at the kept scale.
QImage Kept(const QImage& frame, const CommonCanvas& common)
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
            const QSizeF placed = QSizeF(frame.size()) * common.scale;
            painter.drawImage(QRectF(QPointF((size.width() - placed.width()) / 2, (size.height() - placed.height()) / 2),
                                     placed), frame);
        }
    }
    if (kept.isNull())
        throw std::bad_alloc();
    return kept;
}

std::vector<Input> OpenInputs(const QStringList& paths, bool asGiven)
{
    QStringList files = paths;
    if (paths.size() == 1 && QFileInfo(paths[0]).isDir()) {
        files = PicturesInFolder(paths[0]);
        if (files.isEmpty())
            Fail(paths[0], QStringLiteral("the folder holds no pictures."));
    }
    std::vector<Input> inputs;
    for (const QString& path : files)
        inputs.push_back(OpenFile(path));
    const bool allStills = std::all_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.frames == 1; });
    const bool folder = files != paths;
    if (allStills && (folder || !asGiven)) // whatever order a shell pattern gave them in
        std::stable_sort(inputs.begin(), inputs.end(),
                         [](const Input& a, const Input& b) { return NaturallyBefore(a.name, b.name); });
    return inputs;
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
            Fail(name, QStringLiteral("frames %1 to %2 were asked for, but %3 %4.")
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
        const QImage kept = FitInside(Kept(frame, *common), sequenceSide);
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
                DecodeVideoFrames(input.path, seconds, KeptPictureSide, [&](int, const QImage& frame) {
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
                Fail(input.name, decoding.problem);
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
            Fail(input.name, QStringLiteral("the file changed while it was read."));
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
        Fail(name, QStringLiteral("only a video is trimmed in seconds."));
    const Input& input = inputs[0];
    const double rate = input.video.framesPerSecond, length = input.video.seconds;
    const double end = trim.end < 0 ? length : trim.end;
    if (trim.start < 0 || trim.start >= length || end <= trim.start || end > length + 0.5 / rate)
        Fail(name, QStringLiteral("the trim %1 to %2 lies outside the clip, which is %3 long.")
                       .arg(ClockText(trim.start), ClockText(end), ClockText(length)));
    const int first = std::clamp(int(std::floor(trim.start * rate + 1e-6)) + 1, 1, input.frames);
    return FrameRange{first, std::clamp(int(std::ceil(end * rate - 1e-6)), first, input.frames)};
}

ImportedFrames Import(std::vector<Input> inputs, const ImportRequest& given, const QString& name)
{
    ImportRequest request = given;
    if (!request.trim.IsAll())
        request.range = TrimmedRange(inputs, request.trim, name);
    if (request.frames < 0 || request.frames > MaxDiscFrames)
        throw FrameImportError(QStringLiteral("A disc has %1 to %2 frames.").arg(MinDiscFrames).arg(MaxDiscFrames));
    qint64 total = 0;
    for (const Input& input : inputs)
        total += input.frames;
    if (total > MaxAnimationFrames)
        Fail(name, QStringLiteral("more than %1 frames.").arg(MaxAnimationFrames));
    const Plan plan = MakePlan(request, int(total), name);
    ImportedFrames result = Decode(inputs, plan, request.progress, request.oneScale);
    result.sourceFrameCount = int(total);
    result.rangeFrameCount = request.range.IsAll() ? int(total) : request.range.last - request.range.first + 1;
    result.delaysMs = RangeDelays(inputs, request.range);
    result.video = std::any_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.IsVideo(); });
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
