#include "disc/output/DiscFile.h"
#include "disc/design/DesignGate.h"
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/DrumJson.h"
#include "disc/design/RingGeometry.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/FrameDecoding.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <memory>
#include <new>
#include <set>
#include <zip.h>

namespace {

// A file that claims more than these is refused before anything is unpacked.
constexpr zip_uint64_t MaxEntryBytes = MaxDesignEntryBytes;
constexpr zip_uint64_t MaxTotalBytes = MaxDesignFileBytes;

const char* const DesignEntry = "design.json";
const char* const MimeTypeEntry = "mimetype";

[[noreturn]] void Fail(const QString& name, const QString& reason)
{
    throw DiscFileError(QStringLiteral("%1: %2").arg(name, reason));
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

// One entry whole, within the bounds above.
QByteArray ReadEntry(zip_t* archive, const char* entry, const QString& name, zip_uint64_t& total)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry, 0, &stat) != 0)
        Fail(name, QCoreApplication::translate("DiscFile", "\"%1\" is missing from the design file.")
                       .arg(QString::fromUtf8(entry)));
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > MaxEntryBytes || (total += stat.size) > MaxTotalBytes)
        Fail(name, QCoreApplication::translate("DiscFile", "\"%1\" is too large.").arg(QString::fromUtf8(entry)));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, entry, 0), zip_fclose);
    if (!file)
        Fail(name, QCoreApplication::translate("DiscFile", "\"%1\" cannot be unpacked (%2).")
                       .arg(QString::fromUtf8(entry), QString::fromUtf8(zip_strerror(archive))));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), stat.size);
    if (read < 0 || zip_uint64_t(read) != stat.size)
        Fail(name, QCoreApplication::translate("DiscFile", "\"%1\" is damaged.").arg(QString::fromUtf8(entry)));
    return bytes;
}

// Checks a frame's PNG header; nothing is decoded until the frame is on the disc.
void CheckFrame(const QByteArray& png, const QString& entry, const QString& name)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > KeptPictureSide || size.height() > KeptPictureSide)
        Fail(name,
             QCoreApplication::translate("DiscFile", "frame \"%1\" is not a PNG picture of at most %2 pixels a side.")
                 .arg(entry)
                 .arg(KeptPictureSide));
}

QJsonObject ReadDesignJson(zip_t* archive, const QString& name, zip_uint64_t& total)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(ReadEntry(archive, DesignEntry, name, total), &error);
    if (!json.isObject())
        Fail(name,
             error.error == QJsonParseError::NoError
                 ? QCoreApplication::translate("DiscFile", "the design is damaged (design.json holds no object).")
                 : QCoreApplication::translate("DiscFile", "the design is damaged (%1).").arg(error.errorString()));
    const QJsonObject design = json.object();
    if (design.value(QStringLiteral("format")).toString() != u"tessaline-disc")
        Fail(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file."));
    const QJsonValue version = design.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        Fail(name, QCoreApplication::translate("DiscFile", "the design's version is damaged."));
    if (version.toDouble() > DiscFileVersion)
        Fail(name, QCoreApplication::translate(
                       "DiscFile", "made by a newer Tessaline (design version %1; this one reads up to %2).")
                       .arg(version.toDouble())
                       .arg(DiscFileVersion));
    return design;
}

// How many of the sequence's frames the disc shows.
int DiscFrameCount(const QJsonObject& json, int listed, const QString& name)
{
    const QJsonValue count = json.value(QStringLiteral("discFrames"));
    if (count.isUndefined() && json.value(QStringLiteral("version")).toInt() == 1)
        return listed;
    const double n = count.toDouble(-1);
    if (!count.isDouble() || n != std::floor(n) || n < MinDiscFrames || n > MaxDiscFrames)
        Fail(name, QCoreApplication::translate(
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
        Fail(name, QCoreApplication::translate("DiscFile", "the design must list 1 to %1 frames.").arg(MaxDiscFrames));
    FrameSequence sequence;
    for (const QJsonValue& entry : frames.toArray()) {
        if (!entry.isString())
            Fail(name, QCoreApplication::translate("DiscFile", "the design's list of frames is damaged."));
        const QString frame = entry.toString();
        if (!listed.insert(frame).second)
            Fail(name, QCoreApplication::translate("DiscFile", "frame \"%1\" is listed twice.").arg(frame));
        QByteArray png = ReadEntry(archive, frame.toUtf8().constData(), name, total);
        CheckFrame(png, frame, name);
        sequence.Append(std::move(png));
    }
    return sequence;
}

QJsonObject RingSizeJson(const RingSize& size)
{
    return {{QStringLiteral("outerRadiusMm"), size.outerRadiusMm},
            {QStringLiteral("pictureHeightMm"), size.pictureHeightMm}};
}

// A length of 0 (automatic) to the largest disc's diameter; absent is 0.
double RingLength(const QJsonObject& json, const char* key, const QString& name)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined())
        return 0;
    const double mm = value.toDouble(-1);
    if (!value.isDouble() || !std::isfinite(mm) || mm < 0 || mm > MaxDiscDiameterMm)
        Fail(name, QCoreApplication::translate("DiscFile", "the design is damaged: a ring's \"%1\" must be 0 to %2 mm.")
                       .arg(QLatin1String(key))
                       .arg(MaxDiscDiameterMm));
    return mm;
}

RingSize ReadRingSize(const QJsonObject& json, const QString& name)
{
    return {RingLength(json, "outerRadiusMm", name), RingLength(json, "pictureHeightMm", name)};
}

// The first ring's size and the rings inside it; nothing in a one-ring design.
void ReadRings(zip_t* archive, const QJsonObject& json, const QString& name, zip_uint64_t& total,
               std::set<QString>& listed, DiscDesign& design, QList<int>& ringFrames)
{
    const QJsonValue size = json.value(QStringLiteral("ringSize"));
    if (!size.isUndefined() && !size.isObject())
        Fail(name, QCoreApplication::translate("DiscFile", "the design is damaged: \"ringSize\" holds no object."));
    design.size = ReadRingSize(size.toObject(), name);
    const QJsonValue rings = json.value(QStringLiteral("rings"));
    if (rings.isUndefined())
        return;
    if (!rings.isArray() || rings.toArray().size() >= MaxPictureRings)
        Fail(name, QCoreApplication::translate(
                       "DiscFile", "the design is damaged: \"rings\" must list at most %1 rings inside the first.")
                       .arg(MaxPictureRings - 1));
    for (const QJsonValue& entry : rings.toArray()) {
        if (!entry.isObject())
            Fail(name, QCoreApplication::translate("DiscFile", "the design is damaged: a ring holds no object."));
        const QJsonObject ring = entry.toObject();
        InnerRing inner;
        inner.size = ReadRingSize(ring, name);
        inner.sequence = ReadSequence(archive, ring, name, total, listed);
        ringFrames << DiscFrameCount(ring, inner.sequence.Count(), name);
        design.innerRings << inner;
    }
}

} // namespace

QByteArray EncodeDiscFile(const DiscDesign& design)
{
    // Every ring's sequence and its entries' names, the first ring's in frames/.
    QList<FrameSequence> sequences;
    QList<QJsonArray> names;
    for (int ring = 0; ring < design.RingCount(); ++ring) {
        const InnerRing* inner = ring == 0 ? nullptr : &design.innerRings[ring - 1];
        FrameSequence sequence = inner ? inner->sequence : design.sequence;
        if (sequence.IsEmpty())
            for (const QImage& frame : inner ? inner->frames : design.frames)
                sequence.Append(frame);
        const QString folder = ring == 0 ? QStringLiteral("frames/") : QStringLiteral("rings/%1/").arg(ring + 1);
        QJsonArray ringNames;
        for (int i = 0; i < sequence.Count(); ++i)
            ringNames << folder + QStringLiteral("%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
        sequences << sequence;
        names << ringNames;
    }
    const bool oneRing = design.RingCount() == 1 && design.size.IsAutomatic();
    // The oldest version that holds the design, so that older readers still open what they can.
    const int version = HasDrumJson(design.settings) ? DiscFileVersion
                        : oneRing                    ? OneRingDiscFileVersion
                                                     : RingsDiscFileVersion;
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("tessaline-disc")},
                     {QStringLiteral("version"), version},
                     {QStringLiteral("settings"), SettingsToJson(design.settings)},
                     {QStringLiteral("frames"), names[0]},
                     {QStringLiteral("discFrames"), design.FrameCount()}};
    if (!oneRing) {
        root.insert(QStringLiteral("ringSize"), RingSizeJson(design.size));
        QJsonArray rings;
        for (int ring = 1; ring < design.RingCount(); ++ring) {
            QJsonObject entry = RingSizeJson(design.innerRings[ring - 1].size);
            entry.insert(QStringLiteral("frames"), names[ring]);
            entry.insert(QStringLiteral("discFrames"), design.innerRings[ring - 1].FrameCount());
            rings << entry;
        }
        root.insert(QStringLiteral("rings"), rings);
    }
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const QByteArray mime(DiscFileMimeType);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = memory ? zip_open_from_source(memory, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        if (memory)
            zip_source_free(memory);
        throw Exception(QCoreApplication::translate("DiscFile", "The design could not be packed: %1")
                            .arg(zip_error_strerror(&error)));
    }
    zip_source_keep(memory);
    const auto add = [&](const QByteArray& name, const QByteArray& data, bool compress) {
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        return zip_set_file_compression(archive, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
    };
    bool packed = add(MimeTypeEntry, mime, false) && add(DesignEntry, json, true);
    for (qsizetype ring = 0; ring < sequences.size(); ++ring)
        for (int i = 0; packed && i < sequences[ring].Count(); ++i) // PNG is compressed already
            packed = add(names[ring][i].toString().toUtf8(), sequences[ring].Png(i), false);
    if (!packed || zip_close(archive) != 0) {
        const QString reason = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(memory);
        throw Exception(QCoreApplication::translate("DiscFile", "The design could not be packed: %1").arg(reason));
    }
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_source_open(memory) == 0) {
        if (zip_source_stat(memory, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            bytes.resize(qsizetype(stat.size));
            if (zip_source_read(memory, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
        }
        zip_source_close(memory);
    }
    zip_source_free(memory);
    if (bytes.isEmpty())
        throw Exception(QCoreApplication::translate("DiscFile", "The design could not be packed."));
    return bytes;
}

DiscDesign DecodeDiscFileListing(const QByteArray& bytes, const QString& name)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        if (source)
            zip_source_free(source);
        // A zip's first entry is where ours begins: a file that starts as one is ours, cut short or garbled.
        if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04")))
            Fail(name, QCoreApplication::translate("DiscFile", "the design file is damaged or cut short (%1).")
                           .arg(zip_error_strerror(&error)));
        Fail(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file (%1).")
                       .arg(zip_error_strerror(&error)));
    }
    zip_uint64_t total = 0;
    if (zip_name_locate(archive.get(), MimeTypeEntry, 0) < 0 ||
        ReadEntry(archive.get(), MimeTypeEntry, name, total) != DiscFileMimeType)
        Fail(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file."));
    const QJsonObject json = ReadDesignJson(archive.get(), name, total);
    DiscDesign design;
    try {
        design.settings = SettingsFromJson(json.value(QStringLiteral("settings")).toObject());
    } catch (const std::invalid_argument& bad) {
        Fail(name, QCoreApplication::translate("DiscFile", "the design is damaged: %1")
                       .arg(QString::fromStdString(bad.what())));
    }
    std::set<QString> listed;
    design.sequence = ReadSequence(archive.get(), json, name, total, listed);
    design.frames = QList<QImage>(DiscFrameCount(json, design.sequence.Count(), name));
    QList<int> ringFrames;
    ReadRings(archive.get(), json, name, total, listed, design, ringFrames);
    for (qsizetype ring = 0; ring < design.innerRings.size(); ++ring)
        design.innerRings[ring].frames = QList<QImage>(ringFrames[ring]);
    return design;
}

void DecodeDesignFrames(DiscDesign& design, const QString& name)
{
    try {
        design.frames = DiscFrames(design.sequence, design.FrameCount(), name);
        for (InnerRing& inner : design.innerRings)
            inner.frames = DiscFrames(inner.sequence, inner.FrameCount(), name);
    } catch (const FrameImportError& error) {
        throw DiscFileError(error.Message);
    } catch (const std::bad_alloc&) {
        Fail(name, QCoreApplication::translate("DiscFile", "there is not enough memory to decode its frames."));
    }
}

DiscDesign DecodeDiscFile(const QByteArray& bytes, const QString& name)
{
    DiscDesign design = DecodeDiscFileListing(bytes, name);
    // Refused before any frame is decoded for it.
    if (const QString problem = DesignProblem(design); !problem.isEmpty())
        Fail(name, problem);
    DecodeDesignFrames(design, name);
    return design;
}

void WriteDiscFile(const QString& path, const DiscDesign& design)
{
    WriteFileSafely(path, EncodeDiscFile(design));
}

DiscDesign ReadDiscFileListing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString() + u'.');
    if (file.size() > qint64(MaxTotalBytes))
        Fail(path, QCoreApplication::translate("DiscFile", "too large for a design file."));
    if (file.size() == 0)
        Fail(path, QCoreApplication::translate("DiscFile", "the file is empty."));
    return DecodeDiscFileListing(file.readAll(), path);
}

DiscDesign ReadDiscFile(const QString& path)
{
    DiscDesign design = ReadDiscFileListing(path);
    if (const QString problem = DesignProblem(design); !problem.isEmpty())
        Fail(path, problem);
    DecodeDesignFrames(design, path);
    return design;
}
