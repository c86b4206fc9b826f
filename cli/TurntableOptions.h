#pragma once
// tessaline-render's options for record-player discs: the speed, the camera
// or strobe rate, the shutter, the rings, and the camera's film, in a table of
// their own. Each reads its value, says what is wrong in one line, and either
// changes the design's settings (through `overrides`) or the request below.
#include "cli/OptionTable.h"
#include "disc/design/DiscDesign.h"

#include <QString>
#include <functional>
#include <vector>

struct TurntableRequest {
    double rpm = 0;             // --turntable; 0: not asked
    double fps = 0;             // --fps; 0: not given (the design's, 30 by default)
    QString camera;             // --camera FILE.gif
    int cameraSide = 600;       // --camera-size
    double rpmErrorPercent = 0; // --rpm-error
};

using SettingsOverrides = std::vector<std::function<void(DiscSettings&)>>;

// What the turntable's options change: the request, and the design's settings.
struct TurntableArguments {
    TurntableRequest& request;
    SettingsOverrides& overrides;
};

// The turntable's options, in the order --help lists them.
const QList<OptionEntry<TurntableArguments>>& TurntableTable();

// A record's size by name ("12in": 302 mm), else a length as --diameter reads it.
std::optional<double> DiameterInMm(const QString& value);

// The frame count a turntable asks for when --frames was not given: 60 F / rpm, nearest.
int TurntableFrames(const TurntableRequest& request, int framesGiven);
// Why that count cannot be made (more pictures than a disc takes), or empty.
QString TurntableFramesProblem(const TurntableRequest& request, int framesGiven);
