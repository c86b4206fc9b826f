/*
 * Builds picture files in memory, many of them with a header that claims a size the few bytes
 * behind it cannot fill. Small helpers append numbers in a format's byte order, and the makers
 * string these together into segments, directories and objects. Lengths, offsets and the PNG
 * checksum are worked out to agree with the bytes written, so that a reader gets as far as the
 * claimed size. The EXIF maker reuses the TIFF entry helper, and the PDF wraps a JPEG from
 * JpegClaiming.
 */
#include "tests/support/CraftedPictures.h"

#include <QBuffer>
#include <QList>
#include <QtEndian>

namespace {

// Keeps the low 16 bits only: 0x1234 is written as 12 34, and 70000 comes out as 4464.
void Word(QByteArray& bytes, int value) // big-endian, as JPEG and PNG write
{
    bytes.append(char(value >> 8)).append(char(value));
}

template <typename T> void Little(QByteArray& bytes, T value) // as a TIFF of Intel's order writes
{
    // Low byte first, by shifts, so the host's own byte order does not matter: 0x0112 is written
    // as 12 01.
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes.append(char(quint64(value) >> (8 * i)));
}

void Segment(QByteArray& jpeg, int marker, const QByteArray& body)
{
    jpeg.append('\xff').append(char(marker));
    // A segment's length counts its own two bytes but not the marker, so a body of 65 bytes is
    // written as 67.
    Word(jpeg, int(body.size()) + 2);
    jpeg.append(body);
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// Appends twelve bytes: tag, type, a count of one and the value. Callers add the tags in rising
// order, as TIFF asks.
void TiffEntry(QByteArray& ifd, quint16 tag, quint16 type, quint32 value)
{
    Little<quint16>(ifd, tag);
    Little<quint16>(ifd, type);
    Little<quint32>(ifd, 1);
    if (type == 3) { // SHORT: the value sits in the first two of four bytes
        Little<quint16>(ifd, quint16(value));
        Little<quint16>(ifd, 0);
    } else {
        Little<quint32>(ifd, value);
    }
}

} // namespace

QByteArray JpegClaiming(QSize size, bool progressive, int components)
{
    QByteArray jpeg("\xff\xd8", 2);
    QByteArray frame;
    // Eight bits a sample, then the height before the width. Each side has 16 bits, so 65535 is
    // the largest that can be claimed.
    frame.append(char(8));
    Word(frame, size.height());
    Word(frame, size.width());
    frame.append(char(components));
    // Each component has its number, a sampling of 1 by 1 and quantisation table 0.
    for (int i = 0; i < components; ++i)
        frame.append(char(i + 1)).append(char(0x11)).append(char(0));
    QByteArray table(65, '\1'); // quantisation table 0, all ones
    // The first byte holds the entries' precision and the table's number; the other 64 are the
    // entries.
    table[0] = 0;
    Segment(jpeg, 0xdb, table);
    Segment(jpeg, progressive ? 0xc2 : 0xc0, frame);
    QByteArray scan;
    scan.append(char(components));
    for (int i = 0; i < components; ++i)
        scan.append(char(i + 1)).append(char(0));
    scan.append(char(0)).append(char(progressive ? 0 : 63)).append(char(0)); // DC only when progressive
    Segment(jpeg, 0xda, scan);
    // A little scan data without any 0xff, so none of it looks like a marker.
    jpeg.append(QByteArray(16, '\x55'));
    return jpeg.append("\xff\xd9", 2);
}

QByteArray TiffClaiming(QSize size, int rowsPerStrip, QSize tile)
{
    // The length is passed because the text holds a zero byte, which would otherwise end it early.
    QByteArray tiff("II*\0", 4);
    Little<quint32>(tiff, 8);
    QByteArray ifd;
    const bool tiled = tile.isValid();
    // Both forms come to ten: six shared entries and four of their own. A new entry must be
    // counted here, as the data's offset follows from it.
    const quint16 entries = 10;
    Little<quint16>(ifd, entries);
    // Header 8, count 2, ten entries of 12 and the closing offset 4: the data starts at byte 134.
    const quint32 data = 8 + 2 + entries * 12 + 4;
    TiffEntry(ifd, 256, 4, quint32(size.width()));
    TiffEntry(ifd, 257, 4, quint32(size.height()));
    TiffEntry(ifd, 258, 3, 8);  // bits per sample
    TiffEntry(ifd, 259, 3, 1);  // no compression
    TiffEntry(ifd, 262, 3, 1);  // black is zero
    if (!tiled)
        TiffEntry(ifd, 273, 4, data); // the strip's offset
    TiffEntry(ifd, 277, 3, 1);  // samples per pixel
    if (tiled) {
        TiffEntry(ifd, 322, 4, quint32(tile.width()));
        TiffEntry(ifd, 323, 4, quint32(tile.height()));
        TiffEntry(ifd, 324, 4, data); // one tile's offset
        TiffEntry(ifd, 325, 4, 16);   // and its bytes
    } else {
        TiffEntry(ifd, 278, 4, quint32(rowsPerStrip));
        TiffEntry(ifd, 279, 4, 16);
        TiffEntry(ifd, 284, 3, 1); // planar: contiguous
    }
    // No further directory follows.
    Little<quint32>(ifd, 0);
    return tiff + ifd + QByteArray(16, '\x80');
}

QByteArray PngClaiming(QSize size)
{
    // A real one-pixel file is saved first and its header then overwritten, so the rest of it is
    // well formed.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    QByteArray sides;
    Word(sides, size.width() >> 16), Word(sides, size.width() & 0xffff);
    Word(sides, size.height() >> 16), Word(sides, size.height() & 0xffff);
    // The sides lie behind 8 bytes of signature, 4 of length and 4 of chunk type, at bytes 16 to
    // 23.
    png.replace(16, 8, sides);
    // The checksum has to follow the new sides, or a reader could reject the header before it
    // looks at them. Type and data are 4 + 13 bytes, which puts the checksum at byte 29.
    const quint32 crc = Crc32(png.mid(12, 17)); // the chunk's type and data
    QByteArray crcBytes;
    Word(crcBytes, int(crc >> 16)), Word(crcBytes, int(crc & 0xffff));
    return png.replace(29, 4, crcBytes);
}

QByteArray GifWithFrame(QSize canvas, QSize frame)
{
    QByteArray gif("GIF89a");
    Little<quint16>(gif, quint16(canvas.width()));
    Little<quint16>(gif, quint16(canvas.height()));
    gif.append(char(0x80)).append(char(0)).append(char(0)); // a global table of two colours
    gif.append(QByteArray("\0\0\0\xff\xff\xff", 6));
    gif.append(char(0x2c));
    Little<quint32>(gif, 0); // at the top left
    Little<quint16>(gif, quint16(frame.width()));
    Little<quint16>(gif, quint16(frame.height()));
    gif.append(char(0));
    // A minimum code size of 2, a block of two bytes and the empty block that ends the data.
    gif.append(QByteArray("\x02\x02\x44\x01\x00", 5)); // a few codes, not nearly all of it
    return gif.append(char(0x3b));
}

QByteArray JpegOf(const QImage& picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return jpeg;
}

QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray exif("Exif\0\0", 6);
    exif.append("II*\0", 4);
    // Counted from the "II", not from the start of the segment.
    Little<quint32>(exif, 8); // the first directory follows the header
    Little<quint16>(exif, 1);
    TiffEntry(exif, 0x0112, 3, quint32(orientation));
    Little<quint32>(exif, 0);
    QByteArray app1;
    Segment(app1, 0xe1, exif);
    // The segment goes right behind the two-byte start mark, so `jpeg` has to begin with one.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray MotionPhoto(const QByteArray& jpeg)
{
    // The start of an MP4 and some of its data: bytes that a search for JPEG
    // markers anywhere in the file would take for a scan that never ended.
    QByteArray movie("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24);
    for (int i = 0; i < 4096; ++i)
        movie.append(char((i * 37) ^ (i >> 3)));
    // A complete scan header for one component, with no end mark after it.
    movie.append("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    return jpeg + movie;
}

QByteArray PdfWithImageClaiming(QSize size)
{
    const QByteArray jpeg = JpegClaiming(size, false);
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    // Notes the offset before it appends. An object's number is the count so far, so the order of
    // the calls must match the references in the bodies, such as 5 0 R for the image.
    const auto object = [&](const QByteArray& body) {
        offsets << pdf.size();
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 14400 14400] /Contents 4 0 R "
           "/Resources << /XObject << /Im 5 0 R >> >> >>");
    // An image fills a unit square, so the matrix stretches it over the whole page.
    const QByteArray draw = "q 14400 0 0 14400 0 0 cm /Im Do Q";
    object("<< /Length " + QByteArray::number(draw.size()) + " >>\nstream\n" + draw + "\nendstream");
    object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(size.width()) + " /Height " +
           QByteArray::number(size.height()) + " /ColorSpace /DeviceGray "
           "/BitsPerComponent 8 /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size()) + " >>\nstream\n" +
           jpeg + "\nendstream");
    const qsizetype table = pdf.size();
    // Entry 0 heads the list of free objects, so five objects make a table of six.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Entries have a fixed 20 bytes, hence the padding and the space before the line end: the
    // first object, at byte 9, gets 0000000009.
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}
