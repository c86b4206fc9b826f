/*
 * Scans the raw bytes for image names, cuts out the text around each hit and reads width and
 * height from it with regular expressions. The text is limited to about 4096 bytes on either side,
 * so a damaged file cannot make each hit costly.
 */
#include "disc/frames/PdfImages.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace {

// A whole number after `key` in the dictionary, or 0 (also when it is given by reference).
qint64 Number(const QString& dictionary, const QRegularExpression& key)
{
    const QRegularExpressionMatch match = key.match(dictionary);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

QSize LargestPdfImage(const QByteArray& pdf)
{
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\b"));
    // The lookahead rejects decimals and references: "/Width 12 0 R" points to object 12 and is
    // not a width of 12.
    static const QRegularExpression widthKey(QStringLiteral("/Width\\s+(\\d{1,12})(?![\\d.]|\\s+\\d+\\s+R)"));
    static const QRegularExpression heightKey(QStringLiteral("/Height\\s+(\\d{1,12})(?![\\d.]|\\s+\\d+\\s+R)"));
    QSize largest;
    qint64 largestPixels = 0;
    for (qsizetype at = pdf.indexOf("/Image"); at >= 0; at = pdf.indexOf("/Image", at + 6)) {
        // The dictionary runs from its object's start to its stream.
        const qsizetype begin = std::max<qsizetype>(pdf.lastIndexOf(" obj", at), at - 4096);
        qsizetype end = pdf.indexOf("stream", at);
        if (end < 0 || end - at > 4096)
            end = std::min(pdf.size(), at + 4096);
        const QString dictionary = QString::fromLatin1(pdf.mid(begin, end - begin));
        if (!image.match(dictionary).hasMatch())
            continue;
        // Capped at INT_MAX, each side fits QSize and the product fits 64 bits. A missing side is
        // 0, so that image never becomes the largest.
        const qint64 width = std::min<qint64>(Number(dictionary, widthKey), INT_MAX);
        const qint64 height = std::min<qint64>(Number(dictionary, heightKey), INT_MAX);
        if (width * height > largestPixels)
            largestPixels = width * height, largest = QSize(int(width), int(height));
    }
    return largest;
}
