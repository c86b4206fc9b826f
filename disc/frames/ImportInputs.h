#pragma once
// FrameImport's inputs: each file (or bytes in memory) identified, its frames
// counted and its size learnt, then closed, and opened again one at a time
// while its frames are decoded. For FrameImport only.
#include "disc/frames/AnimationDecoder.h"
#include "disc/frames/VideoFrames.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Throws FrameImportError: "<name>: <reason>".
[[noreturn]] void FailInput(const QString& name, const QString& reason);

// One input, identified and counted, then closed: it is opened again only
// while its frames are decoded, so a folder of many frames holds one file open.
struct Input {
    QString name;
    QString path;     // read again when decoded; empty for bytes given in memory
    QByteArray bytes; // only for bytes given in memory
    QSize size;       // as shown, after any turn its EXIF orientation asks for
    int frames = 1;
    bool animated = false;
    QList<int> delaysMs; // an animation's own, frame by frame; none kept for a video, whose rate gives them
    VideoFacts video;    // a video's, when its frame rate is above 0
    QRect crop;          // a video's part kept, in its upright pixels; empty: the whole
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
            FailInput(input.name, File.errorString() + u'.');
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

// The input's animation decoder; throws naming the input when it is none.
std::unique_ptr<AnimationDecoder> OpenAnimation(const QByteArray& bytes, const QString& name);
// A still picture, decoded within the budgets, upright as its EXIF says.
QImage ReadStill(const QByteArray& bytes, const QString& name);
// Counts the input's frames and learns its size; decodes nothing unless a
// still's size is not in its header.
void Identify(Input& input, const QByteArray& bytes);
// Each path identified in turn (a folder's pictures in natural order), in the
// order given when `asGiven`, else in natural order.
std::vector<Input> OpenInputs(const QStringList& paths, bool asGiven);
