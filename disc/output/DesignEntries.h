#pragma once
// A design file's entries read back, each checked before it is used: every
// entry within the file's bounds, design.json's format and version, each
// ring's frames (their PNG headers only) and sizes.
#include "disc/design/DiscDesign.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <set>
#include <zip.h>

inline const char* const DesignEntry = "design.json";

// Throws DiscFileError "name: reason".
[[noreturn]] void FailDesignFile(const QString& name, const QString& reason);

// One entry whole; `total` counts what the file has unpacked so far.
QByteArray ReadEntry(zip_t* archive, const char* entry, const QString& name, zip_uint64_t& total);
QJsonObject ReadDesignJson(zip_t* archive, const QString& name, zip_uint64_t& total);
// How many of the sequence's frames the disc shows.
int DiscFrameCount(const QJsonObject& json, int listed, const QString& name);
// A ring's frames: the entries listed under "frames", each read once.
FrameSequence ReadSequence(zip_t* archive, const QJsonObject& json, const QString& name, zip_uint64_t& total,
                           std::set<QString>& listed);
// The first ring's size and the rings inside it; nothing in a one-ring design.
void ReadRings(zip_t* archive, const QJsonObject& json, const QString& name, zip_uint64_t& total,
               std::set<QString>& listed, DiscDesign& design, QList<int>& ringFrames);
