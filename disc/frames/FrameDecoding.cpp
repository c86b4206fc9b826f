/*
 * Decodes the stored PNG frames a disc shows and brings them to the size and pixel format in which
 * pictures are kept. DiscFrames reads each distinct frame once, checks its size before decoding,
 * then passes it through FitInside and Compact. Unreadable frames throw FrameImportError, while a
 * picture that comes back null from scaling or converting is treated as out of memory.
 */
#include "disc/frames/FrameDecoding.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/QuietDecoding.h"
#include "disc/frames/SameThreadImages.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageReader>
#include <QMap>
#include <algorithm>
#include <new>

QImage FitInside(const QImage& picture, int side)
{
    if (std::max(picture.width(), picture.height()) <= side)
        return picture;
    // A very long, thin picture would lose its short side: 10000 x 3 fitted to 500 gives 500 x 0,
    // so each side is held to at least 1 pixel.
    const QSize size = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage scaled = ScaledHere(picture, size); // never waiting on threads that may not start
    if (scaled.isNull())
        throw std::bad_alloc();
    return scaled;
}

QImage Compact(const QImage& picture)
{
    // The scan below reads whole QRgb values, so the picture must be in a 32-bit layout first,
    // whatever it came in.
    QImage compact = ConvertedHere(picture, QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    // Stops at the first row with a pixel that is not fully opaque, so only opaque pictures are
    // scanned to the end.
    for (int y = 0; y < compact.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(compact.constScanLine(y));
        opaque = std::all_of(line, line + compact.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    // At alpha 255 premultiplied colours equal the plain ones, so dropping the alpha loses
    // nothing: 500 x 500 pixels go from 1,000,000 bytes to 750,000.
    if (opaque)
        compact = ConvertedHere(compact, QImage::Format_RGB888);
    if (compact.isNull())
        throw std::bad_alloc();
    return compact;
}

QList<QImage> DiscFrames(const FrameSequence& sequence, int frames, const QString& name)
{
    const int side = DiscPictureSide(frames);
    // Keyed by frame index. QImage shares its pixels between copies, so a frame repeated on the
    // disc takes memory once.
    QMap<int, QImage> decoded;
    QList<QImage> pictures;
    for (int index : sequence.DiscIndices(frames)) {
        if (!decoded.contains(index)) {
            // Declared before the reader, which only points to it, so that it is destroyed after
            // the reader.
            QBuffer buffer;
            buffer.setData(sequence.Png(index));
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            // Comes from the header, so an oversized picture is refused before memory is taken for
            // its pixels; data that is not a PNG gives an invalid size.
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > KeptPictureSide || size.height() > KeptPictureSide)
                throw FrameImportError(QCoreApplication::translate("FrameDecoding", "%1: frame %2 is not a PNG picture "
                                                                                    "of at most %3 pixels a side.")
                                           .arg(name).arg(index + 1).arg(KeptPictureSide));
            QImage picture;
            const QuietDecoding quiet; // libpng's own lines would not name the design
            if (!reader.read(&picture))
                throw FrameImportError(QCoreApplication::translate("FrameDecoding", "%1: frame %2 is damaged (%3).")
                                           .arg(name).arg(index + 1).arg(reader.errorString()));
            // Shrinking first leaves Compact fewer pixels to convert and scan. Only the small
            // result is kept, so full-size pictures do not pile up.
            picture = Compact(FitInside(picture, side));
            decoded.insert(index, picture);
        }
        // Runs for repeated frames too, so the list has one picture per disc position, in disc
        // order.
        pictures << decoded.value(index);
    }
    return pictures;
}
