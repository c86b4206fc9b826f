/*
 * Turns the given paths into Input records holding size, frame count and timing, and later decodes
 * stills from the same bytes. OpenInputs expands a lone folder and opens the files in turn;
 * Identify then tries the formats in a fixed order, and the first that claims the bytes settles
 * how the input is treated. ReadStill repeats that order for stills, so the reader that measured a
 * picture also decodes it. Failures leave as a FrameImportError that begins with the input's name.
 */
#include "disc/frames/ImportInputs.h"
#include "disc/frames/FrameImport.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/DecoderBudget.h"
#include "disc/frames/HeifPicture.h"
#include "disc/frames/NaturalOrder.h"
#include "disc/frames/PngPicture.h"
#include "disc/frames/QuietDecoding.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

void FailInput(const QString& name, const QString& reason)
{
    //: A file's name, then why it cannot be used ("the file is cut short.").
    throw FrameImportError(QCoreApplication::translate("ImportInputs", "%1: %2").arg(name, reason));
}

namespace {

// The reader keeps a pointer to `buffer`, so the caller must keep the buffer alive as long as the
// reader; callers declare it first so that it is destroyed last.
std::unique_ptr<QImageReader> StillReader(const QByteArray& bytes, QBuffer& buffer)
{
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&buffer);
    reader->setDecideFormatFromContent(true);
    reader->setAutoTransform(true); // a phone's photo stands as it was taken
    return reader;
}

// Multiplied in 64 bits, as 65536 x 65536 would overflow an int. An invalid QSize is -1 x -1,
// which gives 1 and passes; Identify relies on this when a header states no size.
void CheckPixels(const QString& name, QSize size)
{
    if (qint64(size.width()) * size.height() > MaxDecodedPixels)
        FailInput(name, QCoreApplication::translate("ImportInputs", "%1 x %2 pixels is too large to decode (at most %3 "
                                                                    "million pixels).")
                       .arg(size.width()).arg(size.height()).arg(MaxDecodedPixels / 1'000'000));
}

void IdentifyVideo(Input& input)
{
    // Bytes handed over from memory have no path, and the video functions open the file by path
    // themselves.
    if (input.path.isEmpty())
        FailInput(input.name, QCoreApplication::translate("ImportInputs", "a video is read from a file only."));
    input.video = ReadVideoFacts(input.path);
    if (!input.video.problem.isEmpty())
        FailInput(input.name, input.video.problem);
    input.animated = true;
    input.size = input.video.size;
    input.frames = input.video.frameCount;
}

Input OpenFile(const QString& path)
{
    Input input;
    input.name = path;
    input.path = path;
    // OpenInputs has already expanded a folder given alone, so one met here stood among several
    // paths.
    if (QFileInfo(path).isDir())
        FailInput(path, QCoreApplication::translate("ImportInputs", "a folder can only be given alone."));
    const OpenedInput opened(input);
    Identify(input, opened.Bytes);
    return input;
}

} // namespace

// Null means that neither decoder claims the bytes, which Identify takes as "try the next format".
// A damaged GIF throws instead of giving null, so it is reported as a GIF and never offered to the
// WebP decoder.
std::unique_ptr<AnimationDecoder> OpenAnimation(const QByteArray& bytes, const QString& name)
{
    std::unique_ptr<AnimationDecoder> animation = OpenGifAnimation(bytes, name);
    return animation ? std::move(animation) : OpenWebPAnimation(bytes, name);
}

QImage ReadStill(const QByteArray& bytes, const QString& name)
{
    if (IsHeif(bytes)) {
        HeifPicture photo = ReadHeif(bytes, MaxDecodedPixels);
        if (!photo.problem.isEmpty())
            FailInput(name, photo.problem);
        return std::move(photo.image);
    }
    if (IsPng(bytes)) {
        PngPicture png = ReadPng(bytes);
        if (!png.problem.isEmpty())
            FailInput(name, QCoreApplication::translate("ImportInputs", "the picture could not be read (%1).")
                .arg(png.problem));
        return std::move(png.image);
    }
    QBuffer buffer;
    const auto reader = StillReader(bytes, buffer);
    QImage picture;
    const QuietDecoding quiet; // libpng's own lines would name no file, or another
    if (!reader->read(&picture) || picture.isNull())
        FailInput(name, QCoreApplication::translate("ImportInputs", "the picture could not be read (%1).")
            .arg(reader->errorString()));
    return picture;
}

// Counts the input's frames and learns its size; decodes nothing unless a
// still's size is not in its header. Pictures are told by their decoders
// first; what none of them knows is a video when FFmpeg's own probe knows it.
void Identify(Input& input, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        FailInput(input.name, QCoreApplication::translate("ImportInputs", "the file is empty."));
    // Must come before the IsPng branch, which would take an animated PNG for a single still.
    if (LooksLikeVideo(bytes.left(16), input.name) || IsAnimatedPng(bytes)) { // APNG: FFmpeg's apng demuxer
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
    if (IsHeif(bytes)) { // its size from its boxes, turned as the photo was taken
        const HeifPicture header = ReadHeifHeader(bytes);
        if (!header.problem.isEmpty())
            FailInput(input.name, header.problem);
        input.size = header.size;
        CheckPixels(input.name, input.size);
        return;
    }
    if (IsPng(bytes)) {
        const PngPicture png = ReadPngHeader(bytes);
        if (!png.problem.isEmpty())
            FailInput(input.name, QCoreApplication::translate("ImportInputs", "the picture could not be read (%1).")
                .arg(png.problem));
        input.size = png.size;
        CheckPixels(input.name, input.size);
        return;
    }
    QBuffer buffer;
    const auto reader = StillReader(bytes, buffer);
    const QuietDecoding quiet;
    if (!reader->canRead()) {
        if (ProbedAsVideo(bytes)) {
            IdentifyVideo(input);
            return;
        }
        FailInput(input.name, QCoreApplication::translate("ImportInputs", "not a picture this program can read (%1).")
            .arg(reader->errorString()));
    }
    input.size = reader->size();
    CheckPixels(input.name, input.size);
    // Asked before the fallback below, which decodes the whole picture to learn its size.
    if (const QString problem = DecoderProblem(bytes); !problem.isEmpty())
        FailInput(input.name, problem);
    // ReadStill's picture is already turned, but the size from the header is not, so only the
    // second branch swaps the sides. Qt's quarter turns all contain the Rotate90 bit (4): a 4000 x
    // 3000 photo marked Rotate270 (7) becomes 3000 x 4000, while Rotate180 (3) leaves it as it is.
    if (!input.size.isValid())
        input.size = ReadStill(bytes, input.name).size();
    else if (reader->transformation() & QImageIOHandler::TransformationRotate90)
        input.size.transpose();
}

// Follows Identify's order of tests on the first VideoProbeBytes of the file only, so a change to
// the order there belongs here too. A file that cannot be opened gives false, not an error.
bool ReadAsVideo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(VideoProbeBytes);
    if (LooksLikeVideo(start.left(16), path) || IsAnimatedPng(start)) // its acTL comes before its pixels
        return true;
    if (start.isEmpty() || IsPng(start) || IsHeif(start))
        return false;
    QBuffer buffer;
    const auto reader = StillReader(start, buffer);
    const QuietDecoding quiet;
    return !reader->canRead() && ProbedAsVideo(start);
}

// The order returned here numbers the frames: DecodePlanned counts positions through the inputs
// one after another, so sorting has to be finished before a plan is made.
std::vector<Input> OpenInputs(const QStringList& paths, bool asGiven)
{
    QStringList files = paths;
    if (paths.size() == 1 && QFileInfo(paths[0]).isDir()) {
        files = FilesInFolder(paths[0]);
        if (files.isEmpty())
            FailInput(paths[0], QCoreApplication::translate("ImportInputs", "the folder holds no pictures."));
    }
    std::vector<Input> inputs;
    for (const QString& path : files)
        inputs.push_back(OpenFile(path));
    // Judged by frame count, not by `animated`, so a GIF of one frame is sorted among the stills.
    // A single longer input leaves the whole list in the order given.
    const bool allStills = std::all_of(inputs.begin(), inputs.end(), [](const Input& i) { return i.frames == 1; });
    // The lists differ only when a folder was expanded above; `asGiven` does not hold back the
    // sorting of a folder's files.
    const bool folder = files != paths;
    if (allStills && (folder || !asGiven)) // whatever order a shell pattern gave them in
        std::stable_sort(inputs.begin(), inputs.end(),
                         [](const Input& a, const Input& b) { return NaturallyBefore(a.name, b.name); });
    return inputs;
}
