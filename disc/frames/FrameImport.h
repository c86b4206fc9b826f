#pragma once
// Frames in: animated GIFs and WebPs, videos (through VideoFrames), still pictures, or a folder of numbered
// pictures. Every input is opened, its frames counted and its header checked
// against the decoding budgets, and closed again, before any is decoded; it is
// reopened while its frames are decoded, so one file is open at a time. Stills
// stand as their EXIF orientation says; several animations play one after another, several stills go round in
// natural order (frame2 before frame10). Only the frames that are kept are
// decoded, onto one common canvas so a figure keeps its size from frame to
// frame, so memory follows what is kept, never the animation's length.
#include "disc/design/DiscDesign.h"
#include "disc/design/FrameSequence.h"
#include "disc/frames/AnimationDecoder.h"
#include "disc/frames/NaturalOrder.h"
#include "disc/frames/VideoCrop.h"
#include "disc/frames/VideoLoop.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// Called as frames are read: (done, total); returning false cancels the import
// (FrameImportError "Cancelled.").
using ImportProgress = std::function<bool(int done, int total)>;

// A stretch of the frames, 1-based and inclusive as a person counts them; 0 - 0 is all.
struct FrameRange {
    int first = 0, last = 0;
    bool IsAll() const { return first == 0 && last == 0; }
};

// A video's trim in seconds from its start, [start, end); a negative end is the clip's end.
struct TimeTrim {
    double start = 0, end = -1;
    bool IsAll() const { return start == 0 && end < 0; }
};

struct ImportRequest {
    QStringList paths;
    FrameRange range;
    TimeTrim trim; // a video's, as an alternative to `range`
    bool loop = false; // a video's: keep only the loop found within the range or trim (VideoLoop)
    CropRequest crop;  // a video's: the part of its picture kept, cut before scaling (VideoCrop)
    int frames = 0;            // pictures on the disc; 0: AutomaticFrameCount for `settings`
    DiscSettings settings;     // what the automatic count must fit
    bool keepSequence = false; // also keep the sequence a design carries
    bool asGiven = false;      // pictures keep the order of `paths` (a folder's stay in natural order)
    bool oneScale = false;     // several animations at one scale, not each filling its pictures
    ImportProgress progress;
};

struct ImportedFrames {
    QList<QImage> frames;    // the pictures on the disc
    FrameSequence sequence;  // when asked for: the range, at most MaxDiscFrames of it
    int sourceFrameCount = 0; // frames in all the inputs
    int rangeFrameCount = 0;  // frames in the range
    // How long each frame of the range is shown, in ms, as browsers play it;
    // empty when the inputs are not all animations and so have no timing.
    QList<int> delaysMs;
    bool video = false; // the frames came from a video
    std::optional<VideoLoop> loop; // the loop kept, when one was asked for
    std::optional<CropChoice> crop; // the crop made, when one was asked for
};

// The seconds `delaysMs` add up to.
double TotalSeconds(const QList<int>& delaysMs);

ImportedFrames ImportFrames(const ImportRequest& request);
// All frames that fit, or `wanted` of them, with the default settings.
ImportedFrames ImportFrames(const QStringList& paths, int wanted, const ImportProgress& progress = {});

// The crop `request` would make of its video, settled as ImportFrames settles
// it (after the trim and any loop) without decoding the pictures: for a
// window to show the crop on a frame. Throws FrameImportError as ImportFrames does.
CropChoice ChooseCrop(const ImportRequest& request);

// Whether the import reads the file at `path` as a video, as it tells one:
// a container's own marks or an animated PNG, else FFmpeg's probe of what no
// picture decoder knows.
bool ReadAsVideo(const QString& path);

// Frames from a file already in memory (the fuzzer's way in); `name` is for messages.
ImportedFrames ImportFramesFromData(const QByteArray& data, const QString& name, int wanted);
