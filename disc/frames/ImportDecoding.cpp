#include "disc/frames/ImportDecoding.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/FrameDecoding.h"
#include "disc/frames/SameThreadImages.h"
#include "disc/frames/VideoFrames.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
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
    const auto scaled = [&](QSize from) {
        return QSize(std::max(1, int(std::lround(from.width() * common.scale))),
                     std::max(1, int(std::lround(from.height() * common.scale))));
    };
    const QSize size = scaled(common.size), placed = scaled(shown).boundedTo(size);
    // Converted and scaled in this thread: Qt's painter would wait on threads that might never start.
    QImage picture = placed == frame.size() ? ConvertedHere(frame, QImage::Format_ARGB32_Premultiplied)
                                            : ScaledHere(frame, placed);
    if (picture.isNull())
        throw std::bad_alloc();
    if (picture.size() == size)
        return picture.constBits() == frame.constBits() ? picture.copy() : picture; // the decoder reuses its canvas
    QImage kept(size, QImage::Format_ARGB32_Premultiplied);
    if (kept.isNull())
        throw std::bad_alloc();
    kept.fill(Qt::transparent);
    const QPoint at((size.width() - placed.width()) / 2, (size.height() - placed.height()) / 2);
    for (int y = 0; y < placed.height(); ++y)
        std::memcpy(kept.scanLine(at.y() + y) + qsizetype(at.x()) * 4, picture.constScanLine(y),
                    size_t(placed.width()) * 4);
    return kept;
}

} // namespace

// Each input's planned frames decoded in one pass.
ImportedFrames DecodePlanned(std::vector<Input>& inputs, const Plan& plan, const ImportProgress& progress,
                             bool oneScale)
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
            const auto visit = [&](int, const QImage& frame) {
                try {
                    keep(frame);
                    return tick();
                } catch (...) {
                    failure = std::current_exception();
                    return false;
                }
            };
            const VideoDecoding decoding =
                DecodeVideoFrames(input.path, input.video, seconds, KeptPictureSide, input.crop, visit);
            if (failure)
                std::rethrow_exception(failure);
            if (!decoding.problem.isEmpty())
                FailInput(input.name, decoding.problem);
            if (decoding.stopped)
                throw FrameImportError(QCoreApplication::translate("ImportDecoding", "Cancelled."));
            continue;
        }
        const OpenedInput opened(input);
        if (!input.animated) {
            keep(ReadStill(opened.Bytes, input.name));
            if (!tick())
                throw FrameImportError(QCoreApplication::translate("ImportDecoding", "Cancelled."));
            continue;
        }
        const auto animation = OpenAnimation(opened.Bytes, input.name);
        if (!animation || animation->FrameCount() != input.frames || animation->CanvasSize() != input.size)
            FailInput(input.name, QCoreApplication::translate("ImportDecoding", "the file changed while it was read."));
        const auto lastWanted = std::lower_bound(plan.sequence.begin(), plan.sequence.end(), offset) - 1;
        const bool finished = animation->Decode(
            *lastWanted - begin, [&](int index) { return plan.sequence.value(next, -1) == begin + index; },
            [&](int, const QImage* canvas) {
                if (canvas)
                    keep(*canvas);
                return tick();
            });
        if (!finished)
            throw FrameImportError(QCoreApplication::translate("ImportDecoding", "Cancelled."));
    }
    for (int position : plan.disc)
        result.frames << decoded[position];
    return result;
}
