// The design file reader: any bytes either give a design that passes every
// check, or a DiscFileError naming the file; nothing else escapes.
#include "disc/design/DiscProblem.h"
#include "disc/output/DiscFile.h"
#include "fuzz/ArtifactsOutside.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const DiscDesign design =
            DecodeDiscFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("f"));
        if (!DiscProblem(design.settings, design.FrameCount()).isEmpty() || design.frames.isEmpty())
            std::abort();
        for (const QImage& frame : design.frames)
            if (frame.isNull())
                std::abort();
    } catch (const DiscFileError& error) {
        if (!error.Message.startsWith(QStringLiteral("f: ")))
            std::abort();
    }
    return 0;
}
