/*
 * Packs a disc design into a zip archive in memory and reads one back. Writing gathers every
 * ring's PNGs and names, describes them in JSON and adds it all to the archive. Reading has two
 * stages: the listing step checks the archive and fills the design with settings, PNG sequences
 * and empty images that only carry the frame counts, and DecodeDesignFrames then replaces those
 * with real pictures. DesignProblem is asked between the stages, so a caller that uses the listing
 * step alone must do both later steps itself.
 */
#include "disc/output/DiscFile.h"
#include "disc/output/DesignEntries.h"
#include "disc/design/DesignGate.h"
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/DrumJson.h"
#include "disc/design/RingGeometry.h"
#include "disc/design/FrameImportError.h"
#include "disc/design/Limits.h"
#include "disc/frames/FrameDecoding.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <memory>
#include <new>
#include <set>
#include <zip.h>

namespace {

const char* const MimeTypeEntry = "mimetype";

// zip_discard closes without writing anything back, which suits an archive opened only for
// reading.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

QJsonObject RingSizeJson(const RingSize& size)
{
    return {{QStringLiteral("outerRadiusMm"), size.outerRadiusMm},
            {QStringLiteral("pictureHeightMm"), size.pictureHeightMm}};
}

} // namespace

// Works in three steps: collect sequences and entry names, build the JSON, then write the zip to
// memory and copy it out. Throws Exception when any part of the packing fails, so a returned array
// is a whole file.
QByteArray EncodeDiscFile(const DiscDesign& design)
{
    // Every ring's sequence and its entries' names, the first ring's in frames/.
    QList<FrameSequence> sequences;
    QList<QJsonArray> names;
    for (int ring = 0; ring < design.RingCount(); ++ring) {
        // Ring 0 lives in the design itself and the others in innerRings, one place lower: ring 1
        // is innerRings[0].
        const InnerRing* inner = ring == 0 ? nullptr : &design.innerRings[ring - 1];
        FrameSequence sequence = inner ? inner->sequence : design.sequence;
        // A design without a stored sequence is packed from its disc frames instead.
        if (sequence.IsEmpty())
            for (const QImage& frame : inner ? inner->frames : design.frames)
                sequence.Append(frame);
        // Folders count rings from 1 while the index counts from 0, so the third frame of
        // innerRings[0] is "rings/2/003.png".
        const QString folder = ring == 0 ? QStringLiteral("frames/") : QStringLiteral("rings/%1/").arg(ring + 1);
        QJsonArray ringNames;
        for (int i = 0; i < sequence.Count(); ++i)
            ringNames << folder + QStringLiteral("%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
        sequences << sequence;
        names << ringNames;
    }
    // A single ring with a size of its own does not count as one here, because "ringSize" is
    // written only in the form for several rings.
    const bool oneRing = design.RingCount() == 1 && design.size.IsAutomatic();
    // The oldest version that holds the design, so that older readers still open what they can.
    const int version = HasDrumJson(design.settings) ? DiscFileVersion
                        : oneRing                    ? OneRingDiscFileVersion
                                                     : RingsDiscFileVersion;
    // "frames" lists the whole sequence and "discFrames" says how many the disc shows; the two may
    // differ.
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
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open it belongs to the archive.
        if (memory)
            zip_source_free(memory);
        throw Exception(QCoreApplication::translate("DiscFile", "The design could not be packed: %1")
                            .arg(zip_error_strerror(&error)));
    }
    // zip_close gives up the archive's hold on the source. This second hold keeps the finished zip
    // in memory to be read below, and must be given back on every path from here.
    zip_source_keep(memory);
    const auto add = [&](const QByteArray& name, const QByteArray& data, bool compress) {
        // libzip does not copy these bytes and reads them only in zip_close, so `json`, `mime` and
        // `sequences` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over a source only when zip_file_add succeeds; otherwise it is
            // still ours to free.
            zip_source_free(source);
            return false;
        }
        return zip_set_file_compression(archive, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
    };
    // The type goes in first and uncompressed, so that it stands as plain bytes near the start of
    // the file. The first add to fail stops all later ones.
    bool packed = add(MimeTypeEntry, mime, false) && add(DesignEntry, json, true);
    for (qsizetype ring = 0; ring < sequences.size(); ++ring)
        for (int i = 0; packed && i < sequences[ring].Count(); ++i) // PNG is compressed already
            packed = add(names[ring][i].toString().toUtf8(), sequences[ring].Png(i), false);
    // A failed zip_close leaves the archive open, so it must be discarded, and the reason is
    // fetched before that because it belongs to the archive. After a successful close the pointer
    // must not be used again.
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
            // A short read empties the array, so that it ends in the same exception as a source
            // that cannot be opened or measured. A packed design has at least two entries and is
            // never empty itself.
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

// Reads everything but the pictures' pixels. The archive reads straight from `bytes` without a
// copy, which holds because it is closed before this returns.
DiscDesign DecodeDiscFileListing(const QByteArray& bytes, const QString& name)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    // ZIP_CHECKCONS asks libzip for stricter checks of the archive's structure, so an inconsistent
    // file fails here and not halfway through its entries.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        if (source)
            zip_source_free(source);
        // A zip's first entry is where ours begins: a file that starts as one is ours, cut short or garbled.
        if (bytes.startsWith(QByteArrayLiteral("PK\x03\x04")))
            FailDesignFile(name,
                QCoreApplication::translate("DiscFile", "the design file is damaged or cut short (%1).")
                           .arg(zip_error_strerror(&error)));
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file (%1).")
                       .arg(zip_error_strerror(&error)));
    }
    // One total for the whole file, passed to every read below, so that the limit covers all
    // entries together.
    zip_uint64_t total = 0;
    // Looked up before it is read, so that an ordinary zip is reported as not being a design, not
    // as a design with an entry missing.
    if (zip_name_locate(archive.get(), MimeTypeEntry, 0) < 0 ||
        ReadEntry(archive.get(), MimeTypeEntry, name, total) != DiscFileMimeType)
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "not a Tessaline design file."));
    const QJsonObject json = ReadDesignJson(archive.get(), name, total);
    DiscDesign design;
    try {
        design.settings = SettingsFromJson(json.value(QStringLiteral("settings")).toObject());
    } catch (const std::invalid_argument& bad) {
        FailDesignFile(name, QCoreApplication::translate("DiscFile", "the design is damaged: %1")
                       .arg(QString::fromStdString(bad.what())));
    }
    std::set<QString> listed;
    design.sequence = ReadSequence(archive.get(), json, name, total, listed);
    // Null images: only the length of the list matters until the frames are decoded. With 30
    // frames listed and "discFrames" 12, the sequence holds 30 and this list 12.
    design.frames = QList<QImage>(DiscFrameCount(json, design.sequence.Count(), name));
    QList<int> ringFrames;
    ReadRings(archive.get(), json, name, total, listed, design, ringFrames);
    for (qsizetype ring = 0; ring < design.innerRings.size(); ++ring)
        design.innerRings[ring].frames = QList<QImage>(ringFrames[ring]);
    return design;
}

// Needs a design from the listing step, whose frame counts it reads before replacing the lists. If
// it throws, rings decoded before the fault keep their pictures, so the design should then be
// dropped.
void DecodeDesignFrames(DiscDesign& design, const QString& name)
{
    try {
        design.frames = DiscFrames(design.sequence, design.FrameCount(), name);
        for (InnerRing& inner : design.innerRings)
            inner.frames = DiscFrames(inner.sequence, inner.FrameCount(), name);
    } catch (const FrameImportError& error) {
        // Turned into the error type the rest of the reading throws, so callers need to catch only
        // one for a bad frame or a damaged archive.
        throw DiscFileError(error.Message);
    } catch (const std::bad_alloc&) {
        FailDesignFile(name,
            QCoreApplication::translate("DiscFile", "there is not enough memory to decode its frames."));
    }
}

DiscDesign DecodeDiscFile(const QByteArray& bytes, const QString& name)
{
    DiscDesign design = DecodeDiscFileListing(bytes, name);
    // Refused before any frame is decoded for it.
    if (const QString problem = DesignProblem(design); !problem.isEmpty())
        FailDesignFile(name, problem);
    DecodeDesignFrames(design, name);
    return design;
}

void WriteDiscFile(const QString& path, const DiscDesign& design)
{
    // The design is packed completely before the path is handed on, so a failure in packing throws
    // before any writing begins.
    WriteFileSafely(path, EncodeDiscFile(design));
}

DiscDesign ReadDiscFileListing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FailDesignFile(path, file.errorString() + u'.');
    // Size is checked before readAll, so an oversized file is never loaded. The same limit applies
    // again to the unpacked total.
    if (file.size() > qint64(MaxDesignFileBytes))
        FailDesignFile(path, QCoreApplication::translate("DiscFile", "too large for a design file."));
    if (file.size() == 0)
        FailDesignFile(path, QCoreApplication::translate("DiscFile", "the file is empty."));
    return DecodeDiscFileListing(file.readAll(), path);
}

// Takes the same steps as DecodeDiscFile, but the file's packed bytes are released when the
// listing returns, before the pictures need their memory.
DiscDesign ReadDiscFile(const QString& path)
{
    DiscDesign design = ReadDiscFileListing(path);
    if (const QString problem = DesignProblem(design); !problem.isEmpty())
        FailDesignFile(path, problem);
    DecodeDesignFrames(design, path);
    return design;
}
