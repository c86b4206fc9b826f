#pragma once
// The settings of a design as JSON, and back with every value checked.
#include "disc/design/DiscDesign.h"

#include <QJsonObject>

QJsonObject SettingsToJson(const DiscSettings& settings);
// Throws std::invalid_argument with a sentence naming the bad value.
DiscSettings SettingsFromJson(const QJsonObject& json);
