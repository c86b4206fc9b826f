/*
 * Compares two names piece by piece, digit runs by value and other characters in lower case, and
 * uses that order to sort a folder's names before they are made into paths.
 */
#include "disc/frames/NaturalOrder.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

bool NaturallyBefore(const QString& a, const QString& b)
{
    // Runs of digits compare as numbers, everything else without regard to case.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // The lookahead spares the last digit: "007" becomes "7" and "000" becomes "0", not an
            // empty string.
            const QString numberA = a.mid(i, endA - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            const QString numberB = b.mid(j, endB - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
            // Without leading zeros the longer run is the larger number, so no run is too long to
            // compare: "2" comes before "10".
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            i = endA, j = endB;
            continue;
        }
        const QChar x = a[i].toLower(), y = b[j].toLower();
        if (x != y)
            return x < y;
        ++i, ++j;
    }
    // At least one name is used up here, and the one with nothing left goes first: "frame" before
    // "frame2".
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Names equal but for case or leading zeros still get a fixed order.
    return a < b;
}

QStringList FilesInFolder(const QString& folder)
{
    // Unreadable files are listed too, so that opening them says why rather than nothing at all.
    QStringList names = QDir(folder).entryList(QDir::Files);
    std::sort(names.begin(), names.end(), NaturallyBefore);
    QStringList paths;
    for (const QString& name : names)
        paths << QDir(folder).filePath(name);
    return paths;
}
