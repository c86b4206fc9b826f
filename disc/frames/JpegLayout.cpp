#include "disc/frames/JpegLayout.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int MaxComponents = 10; // libjpeg's own bound

struct JpegComponent {
    int horizontal = 1, vertical = 1; // sampling factors
};

bool IsFrameHeader(uchar marker)
{
    // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool IsProgressive(uchar marker)
{
    return marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
}

int Word(const uchar* bytes)
{
    return bytes[0] << 8 | bytes[1];
}

// libjpeg's whole-image coefficient buffer: every component's 8 x 8 blocks,
// rounded up to whole MCUs, 64 coefficients of 2 bytes each.
qint64 CoefficientBytes(QSize size, const JpegComponent* components, int count)
{
    int maxH = 1, maxV = 1;
    for (int i = 0; i < count; ++i)
        maxH = std::max(maxH, components[i].horizontal), maxV = std::max(maxV, components[i].vertical);
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        const JpegComponent& c = components[i];
        const qint64 width = (qint64(size.width()) * c.horizontal + maxH - 1) / maxH;
        const qint64 height = (qint64(size.height()) * c.vertical + maxV - 1) / maxV;
        const qint64 blocksWide = ((width + 7) / 8 + c.horizontal - 1) / c.horizontal * c.horizontal;
        const qint64 blocksHigh = ((height + 7) / 8 + c.vertical - 1) / c.vertical * c.vertical;
        bytes += blocksWide * blocksHigh * 64 * 2;
    }
    return bytes;
}

// The offset of the next marker after entropy-coded data starting at `at`:
// there 0xff is followed by 0x00 (an escaped byte) or a restart marker.
qint64 AfterScanData(const uchar* bytes, qint64 size, qint64 at)
{
    while (at + 1 < size) {
        const void* found = std::memchr(bytes + at, 0xff, size_t(size - at - 1));
        if (!found)
            return -1;
        at = static_cast<const uchar*>(found) - bytes;
        const uchar next = bytes[at + 1];
        if (next != 0x00 && next != 0xff && !(next >= 0xd0 && next <= 0xd7))
            return at;
        at += next == 0xff ? 1 : 2;
    }
    return -1;
}

JpegLayout Walk(const QByteArray& data, JpegComponent* components)
{
    JpegLayout layout;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 size = data.size();
    if (size < 2 || bytes[0] != 0xff || bytes[1] != 0xd8)
        return layout;
    layout.isJpeg = true;
    int scans = 0;
    qint64 at = 2;
    while (true) {
        // libjpeg skips stray bytes before a marker, with a warning; so do we.
        while (at < size && bytes[at] != 0xff)
            ++at;
        while (at + 1 < size && bytes[at + 1] == 0xff) // fill bytes
            ++at;
        if (at + 1 >= size)
            break;
        const uchar marker = bytes[at + 1];
        at += 2;
        if (marker == 0xd9) {
            layout.end = at;
            return layout;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue; // markers without a length
        if (at + 2 > size)
            break;
        const int length = Word(bytes + at);
        if (length < 2 || at + length > size)
            break;
        const uchar* segment = bytes + at + 2;
        if (IsFrameHeader(marker) && length >= 8 && !layout.size.isValid()) {
            layout.size = QSize(Word(segment + 3), Word(segment + 1));
            layout.components = std::min<int>(segment[5], MaxComponents);
            layout.progressive = IsProgressive(marker);
            for (int i = 0; i < layout.components && 8 + 3 * i + 1 < length; ++i) {
                components[i].horizontal = std::clamp(segment[6 + 3 * i + 1] >> 4, 1, 4);
                components[i].vertical = std::clamp(segment[6 + 3 * i + 1] & 15, 1, 4);
            }
            layout.wholeImageBuffer = layout.progressive;
        }
        at += length;
        if (marker == 0xda) {
            // libjpeg decides at the first scan whether it needs every coefficient at once.
            if (scans++ == 0 && length >= 3)
                layout.wholeImageBuffer = layout.progressive || segment[0] < layout.components;
            at = AfterScanData(bytes, size, at);
            if (at < 0)
                break;
        }
    }
    layout.cutShort = true;
    return layout;
}

} // namespace

JpegLayout WalkJpeg(const QByteArray& data)
{
    JpegComponent components[MaxComponents];
    JpegLayout layout = Walk(data, components);
    if (layout.wholeImageBuffer && layout.size.isValid())
        layout.coefficientBytes = CoefficientBytes(layout.size, components, layout.components);
    return layout;
}
