/*
 * Runs qpdf and pdfinfo on a file and hands their findings back as text for a test to compare.
 * Both functions go through Tool, which gathers exit code, output and error stream.
 */
#include "tests/support/PdfCatalog.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

// A program that does not start, crashes or takes over a minute leaves the status at -1, so
// callers see it as a failure and not as an empty answer.
Run Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

} // namespace

QString PdfCatalog(const QString& pdf)
{
    const Run trailer = Tool(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), pdf});
    // A trailer with "/Root 1 0 R" leads to a second call with --show-object=1,0.
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral("/Root (\\d+) (\\d+) R")).match(trailer.out);
    if (trailer.status != 0 || !root.hasMatch())
        return QStringLiteral("(no catalog)");
    const Run catalog = Tool(QStringLiteral("qpdf"),
                             {QStringLiteral("--show-object=%1,%2").arg(root.captured(1), root.captured(2)), pdf});
    return catalog.status == 0 ? catalog.out : QStringLiteral("(no catalog)");
}

QString PdfComplaints(const QString& pdf)
{
    QString complaints;
    const Run check = Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    // Text on the error stream counts even when the exit code is 0, so warnings are reported too.
    if (check.status != 0 || !check.err.isEmpty())
        complaints += QStringLiteral("qpdf --check (%1): %2 %3\n").arg(check.status).arg(check.out, check.err);
    const Run info = Tool(QStringLiteral("pdfinfo"), {pdf});
    if (info.status != 0 || !info.err.isEmpty())
        complaints += QStringLiteral("pdfinfo (%1): %2\n").arg(info.status).arg(info.err);
    return complaints;
}
