#include "cli/DiscOutputName.h"
#include "cli/ScanOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Named after the input: "ball.gif" gives "ball.pdf", the folder "frames/"
// (or ".", or "frames/.") gives "frames.pdf", in the working folder.
QString DefaultOutputName(const QString& input)
{
    const QFileInfo info(input);
    // absoluteFilePath gives "." a real folder name, and cleanPath drops the trailing slash that
    // would leave fileName empty.
    const QString base = info.isDir() ? QFileInfo(QDir::cleanPath(info.absoluteFilePath())).fileName()
                                      : info.completeBaseName();
    return (base.isEmpty() ? QStringLiteral("disc") : base) + QStringLiteral(".pdf");
}

} // namespace

// The output's format: from --format, else from the file's extension.
QString SettleFormat(DiscOptions& o, const QString& format)
{
    if (o.source == DiscSource::Scans) {
        const bool folder = o.output.endsWith(u'/') || (!o.output.isEmpty() && QFileInfo(o.output).isDir());
        // Several scans into one file are the pages of a strip blank: said of each disc found instead.
        o.oneOutputForSeveral = o.inputs.size() > 1 && ((!folder && !o.output.isEmpty()) || !o.view.isEmpty());
        if (folder || o.output.isEmpty())
            return SettleScanOutputs(o, format);
    }
    if (o.output.isEmpty())
        o.output = o.source == DiscSource::Blank ? QStringLiteral("blank.pdf") : DefaultOutputName(o.inputs[0]);
    const QString extension = o.output.contains(u'.') ? o.output.section(u'.', -1) : QString();
    const auto named = DiscFormatNamed(extension);
    if (!format.isEmpty()) {
        const auto asked = DiscFormatNamed(format);
        if (!asked)
            return QCoreApplication::translate(
                "DiscOutputName", "--format %1: give pdf, svg, png or tessaline for a disc").arg(format);
        if (named && *named != *asked)
            return QCoreApplication::translate(
                "DiscOutputName", "--output %1 names a .%2 file, but --format asks for %3")
                .arg(o.output, extension, format.toLower());
        o.format = *asked;
    } else if (named) {
        o.format = *named;
    } else if (o.output == u"-") {
        o.format = DiscFormat::Pdf; // as without -o
    } else {
        return QCoreApplication::translate(
            "DiscOutputName", "--output %1: name a .pdf, .svg, .png or .tessaline file, or give --format").arg(o.output);
    }
    return QString();
}
