#pragma once
// A video's loop: within a stretch of the clip, the part whose last frame
// leads back into its first most smoothly. The stretch is decoded once into
// small grey thumbnails (a bounded number of them, evenly in time), and the
// search compares those; only the loop found is then decoded at full size.
#include "disc/frames/VideoFrames.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

// Shortest loop looked for: a shorter one is over before the eye sees a motion.
inline constexpr double MinLoopSeconds = 0.5;
// At most this many thumbnails of a stretch are compared; a longer stretch is sampled sparser.
inline constexpr int MaxLoopThumbnails = 1200;
// Thumbnails are this many pixels on their longer side.
inline constexpr int LoopThumbnailSide = 48;

// One frame reduced to grey levels, all of the same size.
using GreyThumbnail = QByteArray;

// A frame's grey levels, row by row, at `size`; an empty `size` becomes the
// frame's own, so a stretch's first frame sets the size of the rest.
GreyThumbnail GreyThumbnailOf(const QImage& frame, QSize& size);

// The part found among thumbnails: `first` is where it starts, `steps` how
// many thumbnails it spans, so thumbnail first + steps is the one that should
// look like the first again; `apart` is how unlike the two are, 0 to 1 (the
// mean difference of their grey levels over white).
struct ThumbnailLoop {
    int first = 0, steps = 0;
    double apart = 0;
};

// The loop of at least `minSteps` among `thumbnails` whose ends are most alike,
// among those with something moving between them (a still stretch matches
// itself at any length); of loops about as good, the shortest, so a motion's
// own period wins over twice it. Needs more than `minSteps` thumbnails.
ThumbnailLoop FindThumbnailLoop(const std::vector<GreyThumbnail>& thumbnails, int minSteps);

// A clip's loop in its own frames (counted from 0) and in seconds.
struct VideoLoop {
    int firstFrame = 0, frameCount = 0;
    double startSeconds = 0, seconds = 0;
    double apart = 0; // 0 to 1, as ThumbnailLoop's
};

// "a loop of 1.04 s from 0:02.30, its ends 2 % apart"
QString LoopText(const VideoLoop& loop);

// Called as thumbnails are decoded: (done, total); returning false stops the search.
using LoopProgress = std::function<bool(int done, int total)>;

struct LoopSearch {
    VideoLoop loop;
    QString problem; // a reason when none could be looked for
    bool stopped = false;
};

// The loop within frames [first, last] (counted from 0) of the clip at `path`.
LoopSearch FindVideoLoop(const QString& path, const VideoFacts& facts, int first, int last,
                         const LoopProgress& progress = {});
