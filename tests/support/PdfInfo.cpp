#include "tests/support/PdfInfo.h"

#include <QProcess>
#include <QStringList>

QString PdfInfo(const QString& pdf, const QString& field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(info.readAll()).split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return QStringLiteral("(no %1)").arg(field);
}
