#pragma once
// tessaline-render's rings of pictures: each --ring starts one ring's group
// of inputs and options, outermost ring first; what comes before the first
// --ring is the disc's. The options a ring may carry are its animation's
// (--frames, --range, --start, --end, --loop, --crop, --as-given, --one-scale) and
// its place (--radius, --picture-height, --drift); where the outputs go may
// be said anywhere; everything else shapes the one disc and its shared slits,
// so it belongs before the first --ring.
#include "disc/design/InnerRing.h"
#include "disc/frames/FrameImport.h"

#include <QStringList>
#include <optional>

// One ring as the command line asks for it.
struct RingRequest {
    QStringList inputs;
    int frames = 0;   // 0: all that fit (AutomaticFrameCount), or on a turntable the rate's count
    FrameRange range;
    TimeTrim trim;
    bool loop = false;
    bool asGiven = false;
    bool oneScale = false;
    CropRequest crop;           // --crop: the part of a video's picture kept
    RingSize size;              // --radius and --picture-height; 0: placed inward automatically
    std::optional<int> drift;   // --drift D: D pictures more than stand in place (fewer below 0)
};

// The command line with its rings sorted out: `first` is what the parser
// reads as a one-ring disc (the disc's options, every output option and the
// first ring's group); `inner` are the other rings' groups, outermost first.
struct RingGroups {
    QStringList first;
    QList<QStringList> inner;
    int count = 0; // --ring groups given; 0: none (a one-ring disc as always)
    QString error; // one line; empty when the groups are good
};

// Splits `arguments` at each --ring. `valueOptions`: the names whose value is
// the next argument; `knownOptions`: every option's names (others are left
// for the parser to refuse).
RingGroups SplitRingGroups(const QStringList& arguments, const QStringList& valueOptions,
                           const QStringList& knownOptions);

// The options a ring's group may carry, and those that may come anywhere.
bool IsRingOption(const QString& name);
bool IsOutputOption(const QString& name);

// "--drift 1", "--drift -2": a signed count of pictures.
std::optional<int> SignedPictures(const QString& text);
