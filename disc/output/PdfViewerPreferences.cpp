/*
 * Marks a finished PDF to print unscaled by appending an incremental update: a copy of the catalog
 * with the preference added, a cross-reference section for that one object, and a trailer. The way
 * there leads from the last startxref to the trailer, which gives the catalog's number, and
 * through the cross-reference tables to its bytes. All of this is text search, so it needs plain
 * tables, not cross-reference streams. A structure these steps cannot follow throws Exception.
 */
#include "disc/output/PdfViewerPreferences.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

[[noreturn]] void Unreadable(const char* what)
{
    throw Exception(
        QCoreApplication::translate("PdfViewerPreferences", "The PDF could not be marked for printing at 100 %: %1.")
            .arg(QLatin1String(what)));
}

// The byte offset after the file's last "startxref".
qsizetype LastXref(const QByteArray& pdf)
{
    const qsizetype at = pdf.lastIndexOf("startxref");
    if (at < 0)
        Unreadable("no startxref");
    bool ok = false;
    const qsizetype offset = pdf.mid(at + 9, 24).replace("%%EOF", "").trimmed().toLongLong(&ok);
    // The table must lie before the keyword that points to it, so an offset at or past the keyword
    // is refused.
    if (!ok || offset <= 0 || offset >= at)
        Unreadable("a bad startxref");
    return offset;
}

// The trailer's dictionary that follows the cross-reference section at `xref`.
QString TrailerAt(const QByteArray& pdf, qsizetype xref)
{
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    const qsizetype end = pdf.indexOf("startxref", trailer);
    if (trailer < 0 || end < 0)
        Unreadable("no trailer");
    return QString::fromLatin1(pdf.mid(trailer + 7, end - trailer - 7));
}

// One entry's value in a dictionary's text, such as "/Root 1 0 R" or "/Size 12".
QString Entry(const QString& dictionary, const QString& key, const QString& valuePattern)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/%1\\s+(%2)").arg(key, valuePattern)).match(dictionary);
    return match.hasMatch() ? match.captured(1) : QString();
}

const QString Reference = QStringLiteral("\\d+\\s+\\d+\\s+R");

// Where object `number` starts: looked up in the cross-reference section at
// `xref` and, when it is not there, in the earlier ones.
qsizetype ObjectOffset(const QByteArray& pdf, qsizetype xref, int number)
{
    // A trailer without /Prev gives an empty text, which reads as 0 and ends the search; the limit
    // of 64 stops a chain of /Prev that loops.
    for (int sections = 0; sections < 64 && xref > 0; ++sections) {
        const qsizetype trailer = pdf.indexOf("trailer", xref);
        if (!pdf.mid(xref, 4).startsWith("xref") || trailer < 0)
            Unreadable("no cross-reference table");
        const QStringList lines = QString::fromLatin1(pdf.mid(xref + 4, trailer - xref - 4)).split(
            QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < lines.size();) {
            const QStringList head = lines[i].split(u' ', Qt::SkipEmptyParts);
            if (head.size() != 2)
                Unreadable("a bad cross-reference section");
            const int first = head[0].toInt(), count = head[1].toInt();
            if (number >= first && number < first + count && i + 1 + number - first < lines.size()) {
                const QString entry = lines[i + 1 + number - first].trimmed();
                if (entry.endsWith(u'n'))
                    return entry.left(10).toLongLong();
            }
            i += 1 + count;
        }
        xref = Entry(TrailerAt(pdf, xref), QStringLiteral("Prev"), QStringLiteral("\\d+")).toLongLong();
    }
    Unreadable("the catalog is not in the cross-reference table");
}

// The dictionary of the object at `offset`: "<< ... >>".
QByteArray DictionaryAt(const QByteArray& pdf, qsizetype offset)
{
    const qsizetype start = pdf.indexOf("obj", offset), end = pdf.indexOf("endobj", offset);
    if (start < 0 || end < start)
        Unreadable("no catalog object");
    const QByteArray body = pdf.mid(start + 3, end - start - 3).trimmed();
    // The closing >> must be the last two bytes, since WithPrintScalingNone cuts them off to add
    // its entry.
    if (!body.startsWith("<<") || !body.endsWith(">>"))
        Unreadable("the catalog is not a dictionary");
    return body;
}

} // namespace

QByteArray WithPrintScalingNone(const QByteArray& pdf)
{
    const qsizetype xref = LastXref(pdf);
    const QString trailer = TrailerAt(pdf, xref);
    const QString root = Entry(trailer, QStringLiteral("Root"), Reference);
    const QString size = Entry(trailer, QStringLiteral("Size"), QStringLiteral("\\d+"));
    if (root.isEmpty() || size.isEmpty())
        Unreadable("no /Root or /Size in the trailer");
    const QStringList rootParts = root.split(u' ', Qt::SkipEmptyParts);
    const int number = rootParts[0].toInt();

    QByteArray catalog = DictionaryAt(pdf, ObjectOffset(pdf, xref, number));
    // The key may stand only once in a dictionary, so a PDF that has it is refused, as is the
    // result of an earlier call.
    if (catalog.contains("/ViewerPreferences"))
        Unreadable("it has viewer preferences already");
    catalog.chop(2);
    catalog += "/ViewerPreferences << /PrintScaling /None >>\n>>";

    // The old bytes stay in place, so the offsets in the earlier tables remain right. The new
    // object's and table's positions are each taken just before that part is appended.
    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    const qsizetype objectAt = update.size();
    // The number and generation are the old ones, so references to the catalog now reach this
    // copy.
    update += rootParts[0].toLatin1() + ' ' + rootParts[1].toLatin1() + " obj\n" + catalog + "\nendobj\n";
    const qsizetype newXref = update.size();
    // Entries are exactly 20 bytes: offset, generation, type, and a two-byte end of line.
    update += "xref\n" + QByteArray::number(number) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + ' ' +
              rootParts[1].toLatin1().rightJustified(5, '0') + " n \n";
    // No new object number is used, so /Size stays the same. Readers go by the newest trailer, so
    // /Info and /ID are carried over when present.
    QByteArray entries = "/Size " + size.toLatin1() + " /Root " + root.toLatin1();
    const QString info = Entry(trailer, QStringLiteral("Info"), Reference);
    if (!info.isEmpty())
        entries += " /Info " + info.toLatin1();
    const QString id = Entry(trailer, QStringLiteral("ID"), QStringLiteral("\\[[^\\]]*\\]"));
    if (!id.isEmpty())
        entries += " /ID " + id.toLatin1();
    // /Prev leads readers to the old table for all the other objects.
    update += "trailer\n<< " + entries + " /Prev " + QByteArray::number(xref) + " >>\nstartxref\n" +
              QByteArray::number(newXref) + "\n%%EOF\n";
    return update;
}
