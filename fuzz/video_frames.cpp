// The video module from any container bytes, read through an I/O context of
// its own: facts within bounds and frames within the side asked for, or a
// problem in words; nothing else escapes.
#include "disc/design/Limits.h"
#include "disc/frames/VideoFrames.h"
#include "fuzz/ArtifactsOutside.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte asks for a count of frames (1 to 8) and the side they are scaled within.
    const int count = data[0] % 8 + 1, side = 16 << (data[0] / 8 % 4);
    VideoFacts facts;
    int given = 0;
    const VideoDecoding decoding = DecodeVideoBytes(
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), count, side, facts,
        [&](int index, const QImage& frame) {
            if (index != given++ || frame.isNull() || frame.width() > side || frame.height() > side)
                std::abort();
            return true;
        });
    if (facts.problem.isEmpty() &&
        (facts.frameCount < 1 || facts.size.isEmpty() || !(facts.framesPerSecond > 0) || !(facts.seconds > 0) ||
         qint64(facts.stored.width()) * facts.stored.height() > MaxDecodedPixels))
        std::abort();
    if (decoding.problem.isEmpty() && !decoding.stopped && given != count)
        std::abort();
    return 0;
}
