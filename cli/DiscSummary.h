#pragma once
// tessaline-render's one line about a disc made: its frames, slits and size,
// the pictures a second, how the figure walks, how its speed compares with
// the animation's own, and the turntable's and the view's words; and --rps
// source, the turns a second that play the animation at its own speed.
#include "cli/DiscRequest.h"

// What the disc's frames came from: how many, how long they play by their
// delays (0: no timing, as stills and designs), and whether from a video.
struct SourceTiming {
    int sourceFrames = 0;
    double sourceSeconds = 0;
    bool video = false;
};

QString DiscSummary(const DiscOptions& options, const DiscDesign& design, const SourceTiming& source);

// Sets the design's turns a second for --rps source; the reason in one line when it cannot.
QString ApplySourceSpeed(const DiscOptions& options, DiscDesign& design, const SourceTiming& source);
