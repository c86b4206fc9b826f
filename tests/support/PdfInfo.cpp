/*
 * Runs the poppler command-line tools on a PDF and picks the answers out of their printed text.
 * Each call starts its own process, waits up to 30 seconds and reads its standard output. When
 * there is no output, the results are the "(no FIELD)" text, an empty string, zero or an empty
 * list, so a missing tool shows up as a wrong value in the calling test.
 */
#include "tests/support/PdfInfo.h"

#include <QProcess>
#include <QStringList>

QString PdfInfo(const QString& pdf, const QString& field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    // The colon is part of the match, so asking for "Page" finds neither "Pages:" nor "Page
    // size:".
    for (const QString& line : QString::fromUtf8(info.readAll()).split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return QStringLiteral("(no %1)").arg(field);
}

QString PdfText(const QString& pdf, int page)
{
    QProcess text;
    const QString number = QString::number(page);
    // The same first and last page limits the output to one page; the final "-" sends the text to
    // standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                                             QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAll());
}

int PdfImageCount(const QString& pdf, int page)
{
    QProcess images;
    const QString number = QString::number(page);
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), number,
                                               QStringLiteral("-l"), number, pdf});
    images.waitForFinished(30000);
    int count = 0;
    // simplified() shrinks the column padding to single spaces, so section 2 is the type column.
    // Headings and "smask" rows differ there and add 0.
    for (const QString& line : QString::fromUtf8(images.readAll()).split(u'\n'))
        count += line.simplified().section(u' ', 2, 2) == u"image";
    return count;
}

QList<QSize> PdfImagePpi(const QString& pdf, int page)
{
    QProcess images;
    const QString number = QString::number(page);
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), number,
                                               QStringLiteral("-l"), number, pdf});
    images.waitForFinished(30000);
    QList<QSize> ppi;
    // With the columns counted from 0, 12 and 13 are the horizontal and vertical pixels per inch.
    for (const QString& line : QString::fromUtf8(images.readAll()).split(u'\n'))
        if (const QString row = line.simplified(); row.section(u' ', 2, 2) == u"image")
            ppi << QSize(row.section(u' ', 12, 12).toInt(), row.section(u' ', 13, 13).toInt());
    return ppi;
}
