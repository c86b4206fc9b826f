// tessaline-render's argument parsers (template and disc): any argument list
// either gives a one-line error or options within the documented ranges.
#include "cli/DiscOptions.h"
#include "cli/RenderOptions.h"
#include "fuzz/ArtifactsOutside.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments are separated by NUL bytes, as in argv.
    QStringList arguments;
    const char* start = reinterpret_cast<const char*>(data);
    const char* end = start + size;
    for (const char* p = start; p <= end; ++p)
        if (p == end || *p == '\0') {
            arguments << QString::fromUtf8(start, p - start);
            start = p + 1;
        }
    // With inputs, the disc's parser: a one-line error, or options in range.
    const ParsedDiscArguments disc = ParseDiscArguments(arguments);
    if (disc.isDisc) {
        if (disc.error.contains(u'\n') && !arguments.join(QString()).contains(u'\n'))
            std::abort();
        const DiscOptions& d = disc.options;
        if (disc.error.isEmpty() && ((d.inputs.isEmpty() && d.source == DiscSource::Pictures) || d.output.isEmpty() ||
                                     d.frames < 0 || d.frames > MaxDiscFrames || d.dpi < 1 || d.dpi > 10000))
            std::abort();
        // Every ring of a disc of rings has its inputs (or is a blank's) and a count in range.
        for (const RingRequest& ring : d.innerRings)
            if (disc.error.isEmpty() && ((ring.inputs.isEmpty() && d.source == DiscSource::Pictures) ||
                                         ring.frames < 0 || ring.frames > MaxDiscFrames))
                std::abort();
        if (disc.error.isEmpty() && d.innerRings.size() >= MaxPictureRings)
            std::abort();
        return 0;
    }
    const ParsedArguments parsed = ParseRenderArguments(arguments);
    if (!parsed.Error.isEmpty()) {
        if (parsed.Error.contains(u'\n') && !arguments.join(QString()).contains(u'\n'))
            std::abort(); // errors are one line
        return 0;
    }
    const RenderOptions& o = parsed.Options;
    if (o.Help || o.Version)
        return 0;
    const bool raster = o.Format == TemplateFormat::Bmp || o.Format == TemplateFormat::Png;
    if (o.Frames < 1 || o.Frames > MaxFrames || o.Width < 1 || o.Width > MaxSide || o.Height < 1 ||
        o.Height > MaxSide || o.Dpi < 1 || o.Dpi > 10000 || o.Output.isEmpty() ||
        (raster && static_cast<long long>(o.Width) * o.Height > MaxRasterPixels))
        std::abort();
    return 0;
}
