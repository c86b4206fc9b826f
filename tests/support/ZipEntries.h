#pragma once
// A zip archive's (a design file's) entries, name and bytes in turn: the same
// for two archives with the same contents, whatever time each was made at.
#include <QByteArray>
#include <QString>

QByteArray ZipEntries(const QString& path);
