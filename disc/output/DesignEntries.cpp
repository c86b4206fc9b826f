/*
 * Unpacks and checks the parts of a design archive, turning any fault it finds into a
 * DiscFileError through FailDesignFile. ReadEntry is the one way bytes leave the archive; the JSON
 * and every frame pass through it, and it adds their sizes to a running total that the caller
 * keeps for the whole file. ReadDesignJson comes first, since its object tells ReadSequence and
 * ReadRings which entries to fetch. The set of names already listed is likewise shared by all
 * rings. Frames stay PNG bytes here.
 */
#include "disc/output/DesignEntries.h"
#include "disc/design/Limits.h"
#include "disc/output/DiscFileFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <memory>

namespace {

// Checks a frame's PNG header; nothing is decoded until the frame is on the disc.
void CheckFrame(const QByteArray& png, const QString& entry, const QString& name)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    // An unreadable header gives a size of -1 by -1, which would pass both upper limits, hence the
    // test for validity first. A side of exactly KeptPictureSide is accepted.
    if (!size.isValid() || size.width() > KeptPictureSide || size.height() > KeptPictureSide)
        FailDesignFile(name,
             QCoreApplication::translate("DiscFile", "frame \"%1\" is not a PNG picture of at most %2 pixels a side.")
                 .arg(entry)
                 .arg(KeptPictureSide));
}

// A length of 0 (automatic) to the largest disc's diameter; absent is 0.
double RingLength(const QJsonObject& json, const char* key, const QString& name)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined())
        return 0;
    // A value that is present but no number, such as "40" in quotes or null, becomes -1 and is
    // refused; only a key that is absent counts as automatic.
    const double mm = value.toDouble(-1);
    if (!value.isDouble() || !std::isfinite(mm) || mm < 0 || mm > MaxDiscDiameterMm)
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "the design is damaged: a ring's \"%1\" must be 0 to %2 mm.")
                       .arg(QLatin1String(key))
                       .arg(MaxDiscDiameterMm));
    return mm;
}

RingSize ReadRingSize(const QJsonObject& json, const QString& name)
{
    return {RingLength(json, "outerRadiusMm", name), RingLength(json, "pictureHeightMm", name)};
}

} // namespace

// Never returns, so callers carry on after it without an else or a return, relying on the
// condition they tested.
void FailDesignFile(const QString& name, const QString& reason)
{
    throw DiscFileError(QStringLiteral("%1: %2").arg(name, reason));
}

// Within the design file's bounds: a file that claims more is refused before anything is unpacked.
QByteArray ReadEntry(zip_t* archive, const char* entry, const QString& name, zip_uint64_t& total)
{
    // The size is taken from the archive's directory, before any memory is set aside for the
    // entry.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry, 0, &stat) != 0)
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "\"%1\" is missing from the design file.")
                       .arg(QString::fromUtf8(entry)));
    // The order matters: the size must be known before it is compared, and an entry over its own
    // limit is refused before it is added to the total. The sum spans all calls that share
    // `total`, so many entries that are each small enough can still exceed the file's limit
    // together.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > MaxDesignEntryBytes || (total += stat.size) > MaxDesignFileBytes)
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "\"%1\" is too large.").arg(QString::fromUtf8(entry)));
    // Closes the entry on every way out, including the throws below; a null handle is not passed
    // to zip_fclose.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, entry, 0), zip_fclose);
    if (!file)
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "\"%1\" cannot be unpacked (%2).")
                       .arg(QString::fromUtf8(entry), QString::fromUtf8(zip_strerror(archive))));
    // Left unfilled because the bytes are returned only when the read has delivered all of them; a
    // short read is treated as damage.
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    if (read < 0 || zip_uint64_t(read) != stat.size)
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "\"%1\" is damaged.").arg(QString::fromUtf8(entry)));
    return bytes;
}

QJsonObject ReadDesignJson(zip_t* archive, const QString& name, zip_uint64_t& total)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(ReadEntry(archive, DesignEntry, name, total), &error);
    // Valid JSON can still be an array at its top, and then the parser reports no error; the two
    // messages tell that from a syntax fault.
    if (!json.isObject())
        FailDesignFile(name,
             error.error == QJsonParseError::NoError
                 ? QCoreApplication::translate("DiscFile", "the design is damaged (design.json holds no object).")
                 : QCoreApplication::translate("DiscFile", "the design is damaged (%1).").arg(error.errorString()));
    const QJsonObject design = json.object();
    if (design.value(QStringLiteral("format")).toString() != u"tessaline-disc")
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file."));
    const QJsonValue version = design.value(QStringLiteral("version"));
    // Compared as a double, so that 2.5 is refused and a huge number reaches the test below
    // without first being squeezed into an int.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "the design's version is damaged."));
    // A newer version is refused outright, even if the parts known here could be read.
    if (version.toDouble() > DiscFileVersion)
        FailDesignFile(name, QCoreApplication::translate(
                       "DiscFile", "made by a newer Tessaline (design version %1; this one reads up to %2).")
                       .arg(version.toDouble())
                       .arg(DiscFileVersion));
    return design;
}

// How many of the sequence's frames the disc shows.
int DiscFrameCount(const QJsonObject& json, int listed, const QString& name)
{
    const QJsonValue count = json.value(QStringLiteral("discFrames"));
    // Only a version 1 design may leave the count out, and then every listed frame is shown. A
    // ring's own object is written without a version, which reads as 0 here, so each inner ring
    // must give its count.
    if (count.isUndefined() && json.value(QStringLiteral("version")).toInt() == 1)
        return listed;
    const double n = count.toDouble(-1);
    if (!count.isDouble() || n != std::floor(n) || n < MinDiscFrames || n > MaxDiscFrames)
        FailDesignFile(name, QCoreApplication::translate(
                       "DiscFile", "the design is damaged: \"discFrames\" must be a whole number from %1 to %2.")
                       .arg(MinDiscFrames)
                       .arg(MaxDiscFrames));
    return int(n);
}

// A ring's frames: the entries listed under "frames", each read once.
FrameSequence ReadSequence(zip_t* archive, const QJsonObject& json, const QString& name, zip_uint64_t& total,
                           std::set<QString>& listed)
{
    const QJsonValue frames = json.value(QStringLiteral("frames"));
    if (!frames.isArray() || frames.toArray().isEmpty() || frames.toArray().size() > MaxDiscFrames)
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "the design must list 1 to %1 frames.").arg(MaxDiscFrames));
    FrameSequence sequence;
    for (const QJsonValue& entry : frames.toArray()) {
        if (!entry.isString())
            FailDesignFile(name, QCoreApplication::translate("DiscFile", "the design's list of frames is damaged."));
        const QString frame = entry.toString();
        // Tested before unpacking, so a repeated name costs no further read. As the set is shared,
        // a frame that two rings both list is refused too.
        if (!listed.insert(frame).second)
            FailDesignFile(name, QCoreApplication::translate("DiscFile", "frame \"%1\" is listed twice.").arg(frame));
        QByteArray png = ReadEntry(archive, frame.toUtf8().constData(), name, total);
        CheckFrame(png, frame, name);
        // The order of the JSON list is the order of the sequence; the entries' names play no part
        // in it.
        sequence.Append(std::move(png));
    }
    return sequence;
}

// The first ring's size and the rings inside it; nothing in a one-ring design.
void ReadRings(zip_t* archive, const QJsonObject& json, const QString& name, zip_uint64_t& total,
               std::set<QString>& listed, DiscDesign& design, QList<int>& ringFrames)
{
    const QJsonValue size = json.value(QStringLiteral("ringSize"));
    if (!size.isUndefined() && !size.isObject())
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "the design is damaged: \"ringSize\" holds no object."));
    // Without "ringSize" this reads an empty object, so both lengths are 0, automatic. It is read
    // before the test for inner rings, since a design with one ring may still have a set size.
    design.size = ReadRingSize(size.toObject(), name);
    const QJsonValue rings = json.value(QStringLiteral("rings"));
    if (rings.isUndefined())
        return;
    // The list leaves out the first ring, so it must be shorter than MaxPictureRings; an empty
    // list passes.
    if (!rings.isArray() || rings.toArray().size() >= MaxPictureRings)
        FailDesignFile(name, QCoreApplication::translate(
                       "DiscFile", "the design is damaged: \"rings\" must list at most %1 rings inside the first.")
                       .arg(MaxPictureRings - 1));
    for (const QJsonValue& entry : rings.toArray()) {
        if (!entry.isObject())
            FailDesignFile(name,
                QCoreApplication::translate("DiscFile", "the design is damaged: a ring holds no object."));
        const QJsonObject ring = entry.toObject();
        InnerRing inner;
        inner.size = ReadRingSize(ring, name);
        inner.sequence = ReadSequence(archive, ring, name, total, listed);
        // Appended in step with innerRings, so the same index in both lists means the same ring;
        // the caller relies on this to size each ring's frames.
        ringFrames << DiscFrameCount(ring, inner.sequence.Count(), name);
        design.innerRings << inner;
    }
}
