#pragma once
// The turntable's settings and "no slits" in a design file: optional keys,
// written only when they differ from the defaults, so that files without
// them (older ones) read as before. Every value read is range-checked.
#include "disc/design/DiscDesign.h"

#include <QJsonObject>

void InsertTurntableJson(QJsonObject& json, const DiscSettings& settings);
// Throws std::invalid_argument naming the key and the reason.
void ReadTurntableJson(const QJsonObject& json, DiscSettings& settings);
