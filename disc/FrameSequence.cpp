/*
 * Chooses which stored frames go on a disc and decodes them at a size that suits their number.
 * Frames are held as PNG bytes; on request the indices are worked out, each different index is
 * decoded once, shrunk and packed tightly, and repeats reuse the result. Damaged or oversized
 * pictures raise FrameImportError, and failed conversions raise std::bad_alloc.
 */
#include "disc/FrameSequence.h"
#include "disc/FrameImportError.h"
#include "disc/Limits.h"
#include "disc/QuietDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <new>

// Spreads wanted positions over whole rounds of the loop and wraps with the remainder: 3 frames on
// 7 pictures make 2 rounds, giving 0, 0, 1, 2, 0, 1, 2. With no more pictures than frames it is
// one round, and frames are skipped evenly.
QList<int> ResampledIndices(int available, int wanted)
{
    // With more pictures than frames the whole loop goes round as often as it
    // fits; the pictures left over are spread evenly as frames shown twice.
    const qint64 rounds = available > 0 && wanted > available ? wanted / available : 1;
    QList<int> indices;
    for (int i = 0; i < wanted && available > 0; ++i)
        indices << int(qint64(i) * available * rounds / wanted % available);
    return indices;
}

QString RoundsText(int available, int wanted)
{
    if (available <= 0 || wanted <= available)
        return QString();
    if (available == 1)
        return QStringLiteral("the one frame on all %1 pictures").arg(wanted);
    // For 12 frames on 30 pictures this is 2 rounds with 6 left over.
    const int rounds = wanted / available, twice = wanted - rounds * available;
    QString text = rounds == 1 ? QStringLiteral("the %1 frames go round once").arg(available)
                               : QStringLiteral("the %1 frames go round %2 times").arg(available).arg(rounds);
    if (twice > 0)
        text += QStringLiteral(", %1 of them shown twice, spread evenly")
                    .arg(twice == 1 ? QStringLiteral("one") : QString::number(twice));
    return text;
}

// Shares the pixel budget among the frames as squares: a budget of 1,000,000 pixels would give 4
// frames 500 a side. KeptPictureSide caps the result when there are few frames.
int DiscPictureSide(int frames)
{
    const double side = std::sqrt(double(DecodedPixelBudget) / std::max(frames, 1));
    return std::min(KeptPictureSide, int(side));
}

QImage FitInside(const QImage& picture, int side)
{
    if (std::max(picture.width(), picture.height()) <= side)
        return picture;
    QImage scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        throw std::bad_alloc();
    return scaled;
}

QImage Compact(const QImage& picture)
{
    QImage compact = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    // One pixel that is not fully opaque settles the matter, so the scan stops after that row.
    for (int y = 0; y < compact.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(compact.constScanLine(y));
        opaque = std::all_of(line, line + compact.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    // Without alpha a pixel takes three bytes instead of four.
    if (opaque)
        compact = compact.convertToFormat(QImage::Format_RGB888);
    // Covers both conversions: a null first result has no rows, so it passes as opaque and stays
    // null.
    if (compact.isNull())
        throw std::bad_alloc();
    return compact;
}

QByteArray FrameSequence::EncodePng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // zlib's fast levels: a long animation is kept in moments, and small
    if (!writer.write(picture))
        throw std::bad_alloc(); // a picture in memory fails to encode only for lack of memory
    return bytes;
}

QList<int> FrameSequence::DiscIndices(int frames) const
{
    return ResampledIndices(Count(), frames);
}

QList<QImage> FrameSequence::DiscFrames(int frames, const QString& name) const
{
    const int side = DiscPictureSide(frames);
    // Keyed by source index, so a frame shown in several rounds is decoded once and its copies
    // share their pixels.
    QMap<int, QImage> decoded;
    QList<QImage> pictures;
    for (int index : DiscIndices(frames)) {
        if (!decoded.contains(index)) {
            QBuffer buffer;
            buffer.setData(Pngs[index]);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            // The size comes from the header, so an oversized picture is refused before its pixels
            // are decoded.
            const QSize size = reader.size();
            if (!size.isValid() || size.width() > KeptPictureSide || size.height() > KeptPictureSide)
                throw FrameImportError(QStringLiteral("%1: frame %2 is not a PNG picture of at most %3 pixels a side.")
                                           .arg(name).arg(index + 1).arg(KeptPictureSide));
            QImage picture;
            const QuietDecoding quiet; // libpng's own lines would not name the design
            if (!reader.read(&picture))
                throw FrameImportError(QStringLiteral("%1: frame %2 is damaged (%3).")
                                           .arg(name).arg(index + 1).arg(reader.errorString()));
            picture = Compact(FitInside(picture, side));
            decoded.insert(index, picture);
        }
        pictures << decoded.value(index);
    }
    return pictures;
}
