#pragma once
// Pictures in the order a person numbers them: "frame2" before "frame10".
#include <QString>
#include <QStringList>

// File names in natural order: runs of digits compare as numbers, case aside.
bool NaturallyBefore(const QString& a, const QString& b);

// The files of a folder that Qt can read as pictures, in natural order.
QStringList PicturesInFolder(const QString& folder);
