#pragma once
// The toy and its drum in a design file: optional keys of the settings,
// "toy" ("zoetrope" or "praxinoscope") and "drum" ({"diameterMm",
// "heightMm", "slitHeightMm", "slitWidthMm", "widened"}, null for an
// automatic length), written only for a design that has them, so that a
// disc's file stays as it was. Every value read is range-checked.
#include "disc/design/DiscDesign.h"

#include <QJsonObject>

// Whether these settings need the keys (and so the file version that has them).
bool HasDrumJson(const DiscSettings& settings);
void InsertDrumJson(QJsonObject& json, const DiscSettings& settings);
// Throws std::invalid_argument naming the key and the reason.
void ReadDrumJson(const QJsonObject& json, DiscSettings& settings);
