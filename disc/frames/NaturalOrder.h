#pragma once
// Pictures in the order a person numbers them: "frame2" before "frame10".
#include <QString>
#include <QStringList>

// File names in natural order: runs of digits compare as numbers, case aside.
bool NaturallyBefore(const QString& a, const QString& b);

// A folder's files in natural order, hidden ones (".DS_Store") aside: each
// is read as an input, and one that is no picture is refused by its name
// rather than left out without a word.
QStringList FilesInFolder(const QString& folder);
