#pragma once
// Frames in: an animated GIF or WebP, several still pictures in the order
// given, or a folder of numbered pictures in natural order (frame2 before
// frame10). Only the frames the disc shows are kept, each at most
// KeptPictureSide pixels a side, so a long animation never sits in memory whole.
#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <stdexcept>

constexpr int KeptPictureSide = 1024;
// A picture that claims more pixels than this is refused before it is decoded.
constexpr long long MaxDecodedPixels = 40'000'000;

// Bad input, with a message that names the file and the reason.
class FrameImportError : public std::runtime_error {
public:
    explicit FrameImportError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    const QString Message;
};

struct ImportedFrames {
    QList<QImage> frames;
    int sourceFrameCount = 0; // frames in the input before resampling
};

// Called as frames are read: (done, total); returning false cancels the import
// (FrameImportError "Cancelled.").
using ImportProgress = std::function<bool(int done, int total)>;

// `wanted` resamples the animation evenly to that many frames; 0 keeps them all.
ImportedFrames ImportFrames(const QStringList& paths, int wanted, const ImportProgress& progress = {});

// The files of a folder that Qt can read as pictures, in natural order.
QStringList PicturesInFolder(const QString& folder);

// File names in natural order: "frame2" before "frame10", case aside.
bool NaturallyBefore(const QString& a, const QString& b);

// The source frame shown in each of `wanted` sectors, for `available` frames.
QList<int> ResampledIndices(int available, int wanted);

// Frames from a file already in memory (the fuzzer's way in); `name` is for messages.
ImportedFrames ImportFramesFromData(const QByteArray& data, const QString& name, int wanted);
