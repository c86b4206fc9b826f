// Frame import from any bytes: frames within the kept size and count, or a
// FrameImportError naming the input; nothing else escapes.
#include "disc/design/Limits.h"
#include "disc/frames/FrameImport.h"
#include "fuzz/ArtifactsOutside.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte asks for a frame count (0 keeps the input's).
    const int wanted = data[0] % 40;
    try {
        const ImportedFrames frames = ImportFramesFromData(
            QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), QStringLiteral("f"), wanted);
        if (frames.frames.isEmpty() || (wanted > 0 && frames.frames.size() != wanted))
            std::abort();
        for (const QImage& frame : frames.frames)
            if (frame.isNull() || frame.width() > KeptPictureSide || frame.height() > KeptPictureSide)
                std::abort();
    } catch (const FrameImportError& error) {
        if (!error.Message.startsWith(QStringLiteral("f: ")))
            std::abort();
    }
    return 0;
}
