#pragma once
// What tessaline-render is asked to make of a disc, once its command line is
// read: the parser fills it in (DiscOptions.h), the checks and the rendering read it.
#include "cli/DiscFormats.h"
#include "cli/RingOptions.h"
#include "cli/TurntableOptions.h"
#include "disc/design/DiscDesign.h"
#include "disc/frames/FrameImport.h"
#include "disc/output/PageLayout.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What the disc is made from: pictures (or a design file), nothing (a blank
// to draw on), or scans and photos of printed discs.
enum class DiscSource { Pictures, Blank, Scans };

struct DiscOptions {
    DiscSource source = DiscSource::Pictures;
    QStringList inputs;
    // The settings given on the command line, applied over the defaults or
    // over a design file's own settings.
    std::vector<std::function<void(DiscSettings&)>> overrides;
    int frames = 0;   // resample to this many; 0: all that fit (AutomaticFrameCount)
    FrameRange range; // a stretch of the input's frames, kept before any resampling
    TimeTrim trim;    // --start and --end: a video's stretch in seconds
    bool loop = false; // --loop: keep the video's smoothest loop within the stretch
    CropRequest crop;  // --crop: the part of the video's picture kept
    Paper paper = Paper::A4;
    int dpi = 300;
    QString output; // named after the first input when not given
    DiscFormat format = DiscFormat::Pdf;
    QString view;   // an animated GIF of the simulated view, when given
    TurntableRequest turntable; // record players, cameras and strobes
    bool outputIsFolder = false; // scans: one output each in this folder, named after the scan
    bool oneOutputForSeveral = false; // scans: several into one file (or with one view), as a strip blank's pages are
    bool asGiven = false;        // --as-given: pictures in the order named, not natural order
    bool oneScale = false;       // --one-scale: several animations at one scale
    bool rpsFromSource = false;  // --rps source: the turns a second that play the animation at its own speed
    // The first (outermost) ring's place and drift; its inputs and animation options are those above.
    RingSize ringSize;
    std::optional<int> drift;
    QList<RingRequest> innerRings; // the rings inside the first, outermost first (--ring)
    int ringGroups = 0;            // --ring groups given; 0: a disc of one ring as always
    QStringList named;             // the options named before any --ring, for refusing those that do not apply

    // The first ring's request, from the fields above.
    RingRequest FirstRing() const
    {
        return {inputs, frames, range, trim, loop, asGiven, oneScale, crop, ringSize, drift};
    }
};
