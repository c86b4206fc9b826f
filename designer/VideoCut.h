#pragma once
// A design's clip, while the design came from a video this session, and the
// part of it the frames were taken from. The frames themselves stay the model
// (a design file holds them as PNGs, not the clip), so the cut lives with the
// open document only.
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoCrop.h"
#include "disc/frames/VideoFrames.h"
#include "disc/frames/VideoLoop.h"

#include <QString>
#include <optional>

struct VideoClip {
    QString path;
    VideoFacts facts;
};

// In the clip's own frames, counted from 0: from `first` to before `end`.
struct VideoCut {
    int first = 0, end = 0;
    std::optional<VideoLoop> loop; // the loop the frames were kept from, found within the trim
    CropRequest crop;              // the crop asked for
    std::optional<CropChoice> cropMade; // and the part of the picture it kept

    bool SameTrim(const VideoCut& other) const { return first == other.first && end == other.end; }
};

// The whole clip.
VideoCut WholeClip(const VideoClip& clip);
// The trim as the import takes it: seconds from the clip's start, the clip's end as its end.
TimeTrim TrimOf(const VideoClip& clip, const VideoCut& cut);
// The crop choices, in the order a menu lists them.
inline constexpr CropKind CropKinds[] = {CropKind::None, CropKind::Center, CropKind::Auto, CropKind::Rectangle};
// "0:00.40 to 0:01.60 (1.20 s)"
QString TrimText(const VideoClip& clip, const VideoCut& cut);
