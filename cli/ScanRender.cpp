#include "cli/ScanRender.h"
#include "cli/DiscRender.h"
#include "cli/ScanOptions.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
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

// One scan to its disc; the status as RenderDisc's.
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
    DiscDesign design;
    double residualMm = 0;
    QList<int> hidden;
    try {
        LoadedScan loaded = LoadScan(scan);
        if (loaded.image.isNull())
            return Fail(err, loaded.problem);
        const FindDiscResult result = FindDisc(loaded.image);
        if (!result.found)
            return Fail(err, QStringLiteral("%1: %2").arg(scan, result.problem));
        design = ScanToDesign(loaded.image, *result.found);
        residualMm = result.found->largestResidualMm;
        hidden = result.found->hiddenMarks;
    } catch (const std::bad_alloc&) {
        return Fail(err, QStringLiteral("%1: not enough memory to read it").arg(scan));
    }
    for (const auto& apply : o.overrides)
        apply(design.settings);
    QString note = QStringLiteral("; from %1, the marks fit within %2 mm")
                       .arg(QFileInfo(scan).fileName()).arg(residualMm, 0, 'f', 2);
    if (!hidden.isEmpty())
        note += QStringLiteral("; ") + HiddenMarksWords(hidden);
    return WriteDisc(o, design, design.FrameCount(), note, out, err);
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
