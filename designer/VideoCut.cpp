/*
 * Turns a cut counted in frames into seconds, for the import and for reading, through the clip's
 * frame rate.
 */
#include "designer/VideoCut.h"
#include "designer/numbers/ShownNumber.h"

#include <QCoreApplication>

VideoCut WholeClip(const VideoClip& clip)
{
    VideoCut whole;
    whole.end = clip.facts.frameCount;
    return whole;
}

TimeTrim TrimOf(const VideoClip& clip, const VideoCut& cut)
{
    const double rate = clip.facts.framesPerSecond;
    TimeTrim trim;
    trim.start = cut.first / rate;
    // -1 means the clip's end: at 25 fps and 100 frames, end 40 gives 1.6 and end 100 gives -1.
    trim.end = cut.end >= clip.facts.frameCount ? -1 : cut.end / rate;
    return trim;
}

QString TrimText(const VideoClip& clip, const VideoCut& cut)
{
    const double rate = clip.facts.framesPerSecond;
    return QCoreApplication::translate("VideoCut", "%1 to %2 (%3 s)")
        .arg(ClockText(cut.first / rate), ClockText(cut.end / rate))
        .arg(ShownNumber((cut.end - cut.first) / rate, 'f', 2));
}
