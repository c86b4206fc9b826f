// The mark finder on any pixels: the first two bytes give the width (1 to
// 1024), the rest are grey pixels row by row. Input that starts as a JPEG,
// PNG, TIFF or HEIC file does is read as a scan file first (its header's claims
// bounded before decoding), and what comes back is searched the same way. Either
// way it finds a disc whose map is finite and whose code passed its check and
// asks for a disc (or a strip blank's page) that can be made (PrintedDiscProblem),
// or names a problem; nothing else.
#include "disc/design/DiscProblem.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "fuzz/ArtifactsOutside.h"
#include "disc/paint/PrintedDiscRules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A disc found has a finite map and a code that asks for a disc that can be
// made; anything else is named as a problem.
void CheckFound(const FindDiscResult& result)
{
    if (result.found.has_value() == !result.problem.isEmpty())
        std::abort();
    if (!result.found)
        return;
    const QTransform& t = result.found->discToScan;
    for (const double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        if (!std::isfinite(v))
            std::abort();
    const PrintedDisc& disc = result.found->disc;
    if (!(result.found->largestResidualMm >= 0) ||
        !PrintedDiscProblem(disc).isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith("\xff\xd8") || bytes.startsWith("\x89PNG") || bytes.startsWith("II*") ||
        bytes.startsWith("MM") || bytes.mid(4, 4) == "ftyp") {
        const LoadedScan scan = LoadScanFromData(bytes, QStringLiteral("fuzz"));
        if (scan.image.isNull() == scan.problem.isEmpty())
            std::abort();
        if (!scan.image.isNull())
            CheckFound(FindDisc(scan.image));
        return 0;
    }
    const int width = 1 + (data[0] | data[1] << 8) % 1024;
    const int height = int((size - 2) / size_t(width));
    if (height < 1)
        return 0;
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), data + 2 + size_t(y) * size_t(width), size_t(width));
    CheckFound(FindDisc(image));
    return 0;
}
