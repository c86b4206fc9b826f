#pragma once
// A video's loop: within a stretch of the clip, the part whose end leads on
// into its start as the motion itself goes on. The stretch is decoded once
// into small grey thumbnails (a bounded number of them, evenly in time), and
// the search compares those; only the loop found is then decoded at full size.
//
// The join is judged by the motion on both sides of it, not only by its two
// end frames: the frames that follow the loop's end are compared with those
// that follow its start (and those before them likewise), over a stretch of
// JoinWindowSeconds. A ball that turns at the bottom looks the same just
// before and just after the turn, but the frames after them part at once.
#include "disc/frames/VideoThumbnails.h"

#include <QList>
#include <QString>
#include <vector>

// Shortest loop looked for: a shorter one is over before the eye sees a motion.
inline constexpr double MinLoopSeconds = 0.5;
// At most this many thumbnails of a stretch are compared; a longer stretch is sampled sparser.
inline constexpr int MaxLoopThumbnails = 1200;
// Thumbnails are this many pixels on their longer side.
inline constexpr int LoopThumbnailSide = 48;
// How far on either side of a join the motion is compared.
inline constexpr double JoinWindowSeconds = 0.25;
// How many loops the search offers, best first.
inline constexpr int LoopsOffered = 3;

// The part found among thumbnails: `first` is where it starts, `steps` how
// many thumbnails it spans, so thumbnail first + steps is the one that should
// look like the first again; `apart` is how unlike the motion is across the
// join, 0 to 1 (the mean difference of grey levels over white between the
// frames round the start and those round the end); `step` the mean
// difference between one thumbnail and the next, what an ordinary step of
// the motion is, to judge `apart` against.
struct ThumbnailLoop {
    int first = 0, steps = 0;
    double apart = 0, step = 0;
};

// The loops of at least `minSteps` among `thumbnails` with something moving
// between their ends (a still stretch matches itself at any length), the
// motion compared over `window` thumbnails on either side of the join: each
// length whose best join is better than its neighbours', at most `most` of
// them, the best first. Of the joins about as good as the best, the longest
// cycle comes first, unless it is a shorter clean cycle over again (a swing
// twice is the swing: a disc shows one turn of it better). Empty with no more
// than `minSteps` + 1 thumbnails.
std::vector<ThumbnailLoop> FindThumbnailLoops(const std::vector<GreyThumbnail>& thumbnails, int minSteps, int window,
                                              int most = LoopsOffered);
// The first of those, or an empty loop.
ThumbnailLoop FindThumbnailLoop(const std::vector<GreyThumbnail>& thumbnails, int minSteps, int window = 1);

// How well a loop's motion carries on over its join.
enum class JoinQuality { Clean, SlightJump, Jump };

// A clip's loop in its own frames (counted from 0) and in seconds.
struct VideoLoop {
    int firstFrame = 0, frameCount = 0;
    double startSeconds = 0, seconds = 0;
    double apart = 0; // 0 to 1, as ThumbnailLoop's
    JoinQuality quality = JoinQuality::Clean;
    std::vector<VideoLoop> others{}; // the next best found with it, best first, for a maker to choose
};

// "a loop of 2.00 s from 0:00.25, clean: the motion carries on over the join (0 % apart)"
QString LoopText(const VideoLoop& loop);

// Called as thumbnails are decoded: (done, total); returning false stops the search.
using LoopProgress = ThumbnailProgress;

struct LoopSearch {
    VideoLoop loop;          // the best
    QList<VideoLoop> offers; // the best few, the best first
    QString problem;         // a reason when none could be looked for
    bool stopped = false;
};

// The loops within frames [first, last] (counted from 0) of the clip at `path`.
LoopSearch FindVideoLoop(const QString& path, const VideoFacts& facts, int first, int last,
                         const LoopProgress& progress = {});
