/*
 * Turns files, folders or bytes in memory into a list of reduced pictures for a disc. A single
 * file or a byte array is read as an animation, while a folder or several paths are read as
 * stills, one frame from each file. Both ways check the header before decoding, shrink each
 * picture they keep and pick frames with the same even resampling. Failures and cancelling leave
 * as FrameImportError, so a caller never gets a partial list.
 */
#include "disc/FrameImport.h"
#include "disc/DiscDesign.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Always throws, so the code after a failed check needs no return of its own.
[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    throw FrameImportError(QStringLiteral("%1: %2").arg(name, reason));
}

// Shrinks but never enlarges: 4000 x 3000 becomes 1024 x 768, while 300 x 200 keeps its size.
QImage Kept(const QImage& frame)
{
    QImage picture = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (std::max(picture.width(), picture.height()) > KeptPictureSide)
        picture = picture.scaled(KeptPictureSide, KeptPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

// Checks what the file claims before any picture memory is taken.
void CheckHeader(QImageReader& reader, const QString& name)
{
    if (!reader.canRead())
        Fail(name, QStringLiteral("not a picture this program can read (%1).").arg(reader.errorString()));
    // Some formats do not tell their size in advance; the size is then invalid and the pixel limit
    // is not applied here.
    const QSize size = reader.size();
    // The product is taken in 64 bits because two large int sides would overflow. Exactly 40
    // million pixels, such as 8000 x 5000, still pass.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxDecodedPixels)
        Fail(name, QStringLiteral("%1 x %2 pixels is too large to decode (at most %3 million pixels).")
                       .arg(size.width()).arg(size.height()).arg(MaxDecodedPixels / 1'000'000));
}

// Reads an animation from `device`, keeping only the frames `wanted` asks for.
ImportedFrames ReadAnimation(QIODevice* device, const QString& name, int wanted, const ImportProgress& progress)
{
    QImageReader reader(device);
    // The bytes decide the format, so a file with the wrong extension is still read.
    reader.setDecideFormatFromContent(true);
    CheckHeader(reader, name);
    // Qt's GIF reader stops quietly where a file is cut short; a whole GIF
    // ends with its trailer byte.
    if (reader.format() == "gif" && !device->isSequential()) {
        // The reader goes on from the device's current position, so the position is put back after
        // the look at the last byte.
        const qint64 at = device->pos();
        char last = 0;
        const bool whole = device->seek(device->size() - 1) && device->getChar(&last) && last == 0x3B;
        device->seek(at);
        if (!whole)
            Fail(name, QStringLiteral("the GIF is cut short (it has no end mark)."));
    }
    // Zero or less means the format does not tell the number of frames; the loop below then runs
    // until reading stops.
    const int count = reader.imageCount();
    ImportedFrames result;
    // With a known frame count only the chosen frames are kept; otherwise all
    // are kept (at their reduced size) and chosen from at the end.
    const QList<int> chosen = count > 0 && wanted > 0 ? ResampledIndices(count, wanted) : QList<int>();
    QList<QImage> kept;
    for (int index = 0; count <= 0 || index < count; ++index) {
        // Bounds the loop when the number of frames is unknown, and refuses a known but excessive
        // one on reaching the limit.
        if (index >= MaxDiscFrames * 100)
            Fail(name, QStringLiteral("more than %1 frames.").arg(MaxDiscFrames * 100));
        // Of an animation whose length the format does not say, the frames end
        // where reading stops.
        if (count <= 0 && index > 0 && !reader.canRead())
            break;
        QImage frame;
        if (!reader.read(&frame) || frame.isNull()) {
            // With an unknown length, a failed read after the first frame counts as the end. With
            // a known length it is an error, as is a failure on the first frame.
            if (count <= 0 && index > 0)
                break;
            Fail(name, index == 0 ? QStringLiteral("no frame could be read (%1).").arg(reader.errorString())
                                  : QStringLiteral("frame %1 of %2 could not be read (%3); the file may be cut short.")
                                        .arg(index + 1).arg(count).arg(reader.errorString()));
        }
        // Frames are read in sequence, so unwanted ones are decoded too and then dropped. When
        // more frames are wanted than exist, an index occurs several times in the chosen list and
        // its picture is added that often: 3 frames for 6 sectors give each one twice.
        if (chosen.isEmpty())
            kept << Kept(frame);
        else if (const int n = int(chosen.count(index)); n > 0)
            kept.append(QList<QImage>(n, Kept(frame)));
        ++result.sourceFrameCount;
        // The total is reported as 0 while the length is unknown.
        if (progress && !progress(index + 1, std::max(count, 0)))
            throw FrameImportError(QStringLiteral("Cancelled."));
    }
    if (result.sourceFrameCount == 0)
        Fail(name, QStringLiteral("the animation has no frames."));
    // Reached with a wanted count only when the length was unknown: now that all frames are in,
    // the even choice can be made.
    if (chosen.isEmpty() && wanted > 0)
        for (int index : ResampledIndices(int(kept.size()), wanted))
            result.frames << kept[index];
    else
        result.frames = kept;
    return result;
}

ImportedFrames ReadFile(const QString& path, int wanted, const ImportProgress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString() + u'.');
    return ReadAnimation(&file, path, wanted, progress);
}

} // namespace

bool NaturallyBefore(const QString& a, const QString& b)
{
    // Runs of digits compare as numbers, everything else without regard to case.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Leading zeros go, but the last digit stays: "007" becomes "7" and "000" becomes "0".
            // The longer number is then the larger, and equal lengths compare as text, so no run
            // of digits can overflow an integer.
            const QString numberA = a.mid(i, endA - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            const QString numberB = b.mid(j, endB - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA, j = endB;
            continue;
        }
        const QChar x = a[i].toLower(), y = b[j].toLower();
        if (x != y)
            return x < y;
        ++i, ++j;
    }
    // At least one name is used up here, so the one with nothing left comes first: "frame" before
    // "frame2".
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Names equal so far, such as "frame01" and "frame1", still need a fixed order for the sort;
    // plain comparison puts "frame01" first.
    return a < b;
}

// Rounds i x available / wanted down: 10 frames for 4 sectors give 0, 2, 5, 7, and 3 for 5 give 0,
// 0, 1, 1, 2. The indices never go backwards, which ImportFrames relies on when it reuses a
// picture.
QList<int> ResampledIndices(int available, int wanted)
{
    QList<int> indices;
    for (int i = 0; i < wanted && available > 0; ++i)
        indices << int(qint64(i) * available / wanted);
    return indices;
}

QStringList PicturesInFolder(const QString& folder)
{
    QStringList names;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Readable);
    for (const QString& name : entries)
        if (!QImageReader::imageFormat(QDir(folder).filePath(name)).isEmpty())
            names << name;
    // The bare names are sorted, and the folder is put in front only afterwards.
    std::sort(names.begin(), names.end(), NaturallyBefore);
    QStringList paths;
    for (const QString& name : names)
        paths << QDir(folder).filePath(name);
    return paths;
}

ImportedFrames ImportFrames(const QStringList& paths, int wanted, const ImportProgress& progress)
{
    if (wanted < 0 || wanted > MaxDiscFrames)
        throw FrameImportError(QStringLiteral("A disc has %1 to %2 frames.").arg(MinDiscFrames).arg(MaxDiscFrames));
    QStringList stills = paths;
    // A folder goes the way of the stills even if it holds one file, so an animation inside it
    // gives only its first frame.
    if (paths.size() == 1 && QFileInfo(paths[0]).isDir()) {
        stills = PicturesInFolder(paths[0]);
        if (stills.isEmpty())
            Fail(paths[0], QStringLiteral("the folder holds no pictures."));
    } else if (paths.size() == 1) {
        ImportedFrames one = ReadFile(paths[0], wanted, progress);
        // Can only happen when wanted is 0, since a larger request was refused above.
        if (one.frames.size() > MaxDiscFrames)
            Fail(paths[0], QStringLiteral("%1 frames; a disc has at most %2 (resample with --frames).")
                               .arg(one.frames.size()).arg(MaxDiscFrames));
        return one;
    }
    // With a wanted count, any number of pictures is welcome, as resampling brings it down.
    if (stills.size() > MaxDiscFrames && wanted == 0)
        throw FrameImportError(QStringLiteral("%1 pictures; a disc has at most %2 (resample with --frames).")
                                   .arg(stills.size()).arg(MaxDiscFrames));
    // Several pictures: each is one frame; only the chosen ones are read.
    const QList<int> chosen = ResampledIndices(int(stills.size()), wanted > 0 ? wanted : int(stills.size()));
    ImportedFrames result;
    result.sourceFrameCount = int(stills.size());
    QImage previous;
    int previousIndex = -1;
    for (int i = 0; i < chosen.size(); ++i) {
        // Equal indices are neighbours, so remembering one picture is enough to read no file twice
        // for the same index.
        if (chosen[i] != previousIndex) {
            QFile file(stills[chosen[i]]);
            if (!file.open(QIODevice::ReadOnly))
                Fail(stills[chosen[i]], file.errorString() + u'.');
            QImageReader reader(&file);
            reader.setDecideFormatFromContent(true);
            CheckHeader(reader, stills[chosen[i]]);
            QImage frame;
            if (!reader.read(&frame))
                Fail(stills[chosen[i]], QStringLiteral("the picture could not be read (%1).").arg(reader.errorString()));
            previous = Kept(frame);
            previousIndex = chosen[i];
        }
        result.frames << previous;
        if (progress && !progress(i + 1, int(chosen.size())))
            throw FrameImportError(QStringLiteral("Cancelled."));
    }
    return result;
}

ImportedFrames ImportFramesFromData(const QByteArray& data, const QString& name, int wanted)
{
    QBuffer buffer;
    // The data must be set before opening, because an open QBuffer ignores setData.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadAnimation(&buffer, name, wanted, {});
}
