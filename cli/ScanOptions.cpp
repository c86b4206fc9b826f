/*
 * Holds the rules that --scan puts on a command line and works out where each design is written.
 * The table entry sets the source, ScanSourceProblem checks the options beside it, and
 * SettleScanOutputs then fixes folder, format and name. ScanOutputName serves both that step and
 * the later rendering, so the two agree on the path.
 */
#include "cli/ScanOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const QList<OptionEntry<DiscOptions>>& ScanTable()
{
    static const QList<OptionEntry<DiscOptions>> table = {
        {QStringLiteral("--scan"), {}, {},
         QT_TRANSLATE_NOOP("RenderHelp", "the inputs are scans or photos of discs printed with --blank\n"
                                         "or --marks: each disc becomes a design (default -o: the\n"
                                         "scan's name as .tessaline, numbered -1, -2... from the left\n"
                                         "when a photo holds several; several scans: -o a folder)"),
         [](DiscOptions& o, const QString&) { o.source = DiscSource::Scans; return QString(); }},
    };
    return table;
}

QString ScanSourceProblem(const DiscOptions& o)
{
    if (o.source != DiscSource::Scans)
        return QString();
    if (o.inputs.isEmpty())
        return QCoreApplication::translate(
            "ScanOptions", "--scan needs a scan or photo to read, such as --scan scan.jpg");
    if (!o.range.IsAll())
        return QCoreApplication::translate("ScanOptions", "--range is for animations, not for --scan");
    if (o.frames > 0)
        return QCoreApplication::translate(
            "ScanOptions", "--frames is read from the scan's code; leave it out with --scan");
    return QString();
}

QString SettleScanOutputs(DiscOptions& o, const QString& format)
{
    o.outputIsFolder = !o.output.isEmpty() || o.inputs.size() > 1; // -o named a folder, or there is none
    if (o.output.isEmpty() && o.outputIsFolder)
        o.output = QStringLiteral(".");
    const auto asked = format.isEmpty() ? std::optional(DiscFormat::Design) : DiscFormatNamed(format);
    if (!asked)
        return QCoreApplication::translate(
            "ScanOptions", "--format %1: give pdf, svg, png or tessaline for a disc").arg(format);
    o.format = *asked;
    // No folder means a single input here, provided ScanSourceProblem has already refused an empty
    // list; without that check inputs[0] would read past the end. The format has to be set before
    // this, since it gives the extension.
    if (!o.outputIsFolder)
        o.output = ScanOutputName(o, o.inputs[0]);
    return QString();
}

QString ScanOutputName(const DiscOptions& o, const QString& scan)
{
    if (!o.outputIsFolder && !o.output.isEmpty())
        return o.output;
    // Only the last suffix goes, and the scan's own folder is dropped: a/disc.v2.jpg becomes
    // disc.v2 plus the new extension. Scans from two folders can therefore meet at one path, which
    // RenderScans refuses for a batch before reading any.
    const QString name = QFileInfo(scan).completeBaseName() + u'.' + DiscFormatExtension(o.format);
    return o.outputIsFolder && o.output != u"." ? QDir(o.output).filePath(name) : name;
}
