#include "cli/ScanRender.h"
#include "cli/DiscRender.h"
#include "cli/ScanOptions.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <new>

namespace {

int Fail(std::FILE* err, const QString& message)
{
    std::fprintf(err, "tessaline-render: %s\n", qPrintable(message));
    return 2;
}

// Two scans named alike would write the same output: said before any is read.
QString SameOutputs(const DiscOptions& o)
{
    QHash<QString, QString> scanOf;
    for (const QString& scan : o.inputs) {
        const QString output = QFileInfo(ScanOutputName(o, scan)).absoluteFilePath();
        if (scanOf.contains(output))
            return QStringLiteral("%1 and %2 would both be written to %3: give them different names")
                .arg(scanOf[output], scan, ScanOutputName(o, scan));
        scanOf.insert(output, scan);
    }
    return QString();
}

// The output of disc `k` (from 0) of `count` in one scan: the scan's own
// output when it holds one disc, else numbered from the left: photo-1.tessaline...
QString Numbered(const QString& output, int k, int count)
{
    if (count == 1 || output.isEmpty() || output == u"-")
        return output;
    const QFileInfo info(output);
    const QString folder = output.left(output.size() - info.fileName().size());
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return QStringLiteral("%1%2-%3%4").arg(folder, info.completeBaseName()).arg(k + 1).arg(suffix);
}

// One disc found in a scan to its output; the status as RenderDisc's.
int WriteScannedDisc(const DiscOptions& o, const QImage& image, const FoundDisc& found, const QString& where,
                     std::FILE* out, std::FILE* err)
{
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return Fail(err, clash);
    ScanQuality quality;
    DiscDesign design = ScanToDesign(image, found, &quality);
    for (const auto& apply : o.overrides)
        apply(design.settings);
    QString note = QStringLiteral("; from %1, the marks fit within %2 mm").arg(where).arg(found.largestResidualMm, 0, 'f', 2);
    if (!found.hiddenMarks.isEmpty())
        note += QStringLiteral("; ") + HiddenMarksWords(found.hiddenMarks);
    for (const QString& warning : ScanWarnings(quality))
        note += QStringLiteral("; ") + warning;
    return WriteDisc(o, design, design.FrameCount(), note, out, err);
}

// One scan to its discs, each to its own output; the status as RenderDisc's,
// the worst of them.
int RenderScan(const DiscOptions& options, const QString& scan, std::FILE* out, std::FILE* err)
{
    DiscOptions o = options;
    o.inputs = {scan};
    o.output = ScanOutputName(options, scan);
    if (const QString clash = OutputClash(o); !clash.isEmpty())
        return Fail(err, clash);
    // Said before the scan is read, in the words writing it would fail with.
    if (const QString unwritable = o.output == u"-" ? QString() : WhyNotWritable(o.output); !unwritable.isEmpty()) {
        Fail(err, unwritable);
        return 1;
    }
    try {
        LoadedScan loaded = LoadScan(scan);
        if (loaded.image.isNull())
            return Fail(err, loaded.problem);
        const QList<FindDiscResult> pages = FindDiscs(loaded.image);
        const int count = int(pages.size());
        if (count > 1 && o.output == u"-")
            return Fail(err, QStringLiteral("%1: it holds %2 discs: give -o a file or a folder for them").arg(scan).arg(count));
        const QString name = QFileInfo(scan).fileName();
        int status = 0;
        for (int k = 0; k < count; ++k) {
            // Every page seen is said, read or not, so that none is dropped without a word.
            const QString which = count == 1 ? QString() : QStringLiteral(" (disc %1 of %2, from the left)").arg(k + 1).arg(count);
            if (!pages[k].found) {
                status = std::max(status, Fail(err, QStringLiteral("%1%2: %3").arg(scan, which, pages[k].problem)));
                continue;
            }
            DiscOptions one = o;
            one.output = Numbered(o.output, k, count);
            one.view = Numbered(o.view, k, count);
            status = std::max(status, WriteScannedDisc(one, loaded.image, *pages[k].found, name + which, out, err));
        }
        return status;
    } catch (const std::bad_alloc&) {
        return Fail(err, QStringLiteral("%1: not enough memory to read it").arg(scan));
    }
}

} // namespace

int RenderScans(const DiscOptions& o, std::FILE* out, std::FILE* err)
{
    if (const QString same = SameOutputs(o); !same.isEmpty())
        return Fail(err, same);
    // Made before any scan is read; a folder that cannot be made is a failure to write, as a file's.
    if (o.outputIsFolder && !QDir().mkpath(o.output)) {
        Fail(err, QStringLiteral("%1: the folder cannot be made").arg(o.output));
        return 1;
    }
    int status = 0;
    for (const QString& scan : o.inputs)
        status = std::max(status, RenderScan(o, scan, out, err));
    return status;
}
