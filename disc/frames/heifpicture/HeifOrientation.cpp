/*
 * Finds out which way up a photo stands from the raw bytes of its container or its EXIF block, and
 * turns the decoded picture to match. The two readers check each offset against the data before
 * following it, and fall back to "no turn" (false or 1) when something does not fit. The number
 * from the EXIF block is what the two functions at the end take.
 */
#include "disc/frames/heifpicture/HeifOrientation.h"

#include <QTransform>

namespace {

// The caller makes sure that four bytes are there. Each goes through quint8 first, or a byte above
// 127 could be sign-extended over the higher ones.
quint32 BigEndian32(const QByteArray& data, qsizetype at)
{
    return quint32(quint8(data[at])) << 24 | quint32(quint8(data[at + 1])) << 16 | quint32(quint8(data[at + 2])) << 8 |
           quint8(data[at + 3]);
}

// A TIFF header's numbers, in its own byte order.
struct TiffReader {
    const QByteArray& data;
    // Offsets given to Has and Get count from here, the start of the TIFF header, as those stored
    // in the block do.
    qsizetype base;
    bool little;
    bool Has(qsizetype at, qsizetype count) const { return at >= 0 && base + at + count <= data.size(); }
    // Checks no bounds, so Has comes first. The most significant byte is taken first: 12 01 in
    // little order is read from its end and gives 0x0112.
    quint32 Get(qsizetype at, int bytes) const
    {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const quint32 byte = quint8(data[base + at + (little ? bytes - 1 - i : i)]);
            value = value << 8 | byte;
        }
        return value;
    }
};

} // namespace

bool HasHeifTurn(const QByteArray& file)
{
    // Top-level boxes: a 32-bit size (1: a 64-bit one follows; 0: to the end), then the type.
    for (qsizetype at = 0; at + 8 <= file.size();) {
        quint64 size = BigEndian32(file, at);
        qsizetype header = 8;
        if (size == 1 && at + 16 <= file.size())
            size = quint64(BigEndian32(file, at + 8)) << 32 | BigEndian32(file, at + 12), header = 16;
        else if (size == 0)
            size = quint64(file.size() - at);
        // A box smaller than its own header would keep the walk from moving on, and one larger
        // than the rest would lead past the end.
        if (size < quint64(header) || size > quint64(file.size() - at))
            return false;
        if (file.mid(at + 4, 4) == "meta") {
            const QByteArray meta = QByteArray::fromRawData(file.constData() + at, qsizetype(size));
            return meta.contains("irot") || meta.contains("imir");
        }
        at += qsizetype(size);
    }
    return false;
}

int ExifOrientation(const QByteArray& block)
{
    if (block.size() < 4)
        return 1;
    // The offset counts from the end of its own four bytes: 0 puts the TIFF header at 4, and 6
    // puts it at 10.
    const qsizetype base = 4 + qsizetype(BigEndian32(block, 0));
    if (base < 4 || base + 8 > block.size())
        return 1;
    const QByteArray order = block.mid(base, 2);
    if (order != "II" && order != "MM")
        return 1;
    const TiffReader tiff{block, base, order == "II"};
    const qsizetype directory = qsizetype(tiff.Get(4, 4));
    if (!tiff.Has(directory, 2))
        return 1;
    const int entries = int(tiff.Get(directory, 2));
    for (int e = 0; e < entries; ++e) {
        // Entries of 12 bytes follow the two-byte count, so the second starts at directory + 14.
        const qsizetype entry = directory + 2 + qsizetype(e) * 12;
        if (!tiff.Has(entry, 12))
            return 1;
        if (tiff.Get(entry, 2) == 0x0112) { // Orientation, a SHORT
            // A SHORT fills the first two bytes of the four-byte value field in either byte order.
            const int value = int(tiff.Get(entry + 8, 2));
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

bool TurnsAQuarter(int orientation)
{
    // These are the orientations with 90 or 270 degrees in the table of Oriented; the two must
    // agree.
    return orientation >= 5 && orientation <= 8;
}

QImage Oriented(QImage picture, int orientation)
{
    // As EXIF numbers them: mirrored across, then turned clockwise.
    static constexpr struct { bool mirror; int degrees; } turns[] = {
        {false, 0}, {false, 0}, {true, 0}, {false, 180}, {true, 180}, {true, 270}, {false, 90}, {true, 90}, {false, 270},
    };
    // Index 0 is only a filler, as anything outside 1 to 8 is taken as 1. The mirror has to come
    // before the turn: orientation 5 done the other way round would come out as 7.
    const auto& turn = turns[orientation >= 1 && orientation <= 8 ? orientation : 1];
    if (turn.mirror)
        picture = std::move(picture).mirrored(true, false);
    if (turn.degrees != 0)
        picture = picture.transformed(QTransform().rotate(turn.degrees));
    return picture;
}
