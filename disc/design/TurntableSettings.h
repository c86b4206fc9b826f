#pragma once
// How a disc is filmed or lit on a record player: the camera (or strobe
// light) that does the slits' work, and the rings printed at the rim for
// mains light and for photo sensors. The turntable's speed is the design's
// turns a second (33 1/3 rpm is 5/9 of a turn a second).

struct TurntableSettings {
    bool onTurntable = false;       // timed to a record player and a camera
    double cameraFps = 30;          // camera frames, or strobe flashes, a second
    double shutterSeconds = 1.0 / 500;
    double rollingShutterMs = 20;   // the sensor's readout time; 0: a global shutter
    int strobeMainsHz = 0;          // a speed-check ring for mains light of 50 or 60 Hz; 0: none
    bool syncRing = false;          // one mark per picture, for a photo sensor
    double syncDuty = 0.1;          // the mark's share of a picture's angle
    double syncPhase = 0;           // where the mark starts, as a share of a picture's angle
                                    // counter-clockwise from the picture's centre line

    bool operator==(const TurntableSettings&) const = default;
};

constexpr double MinCameraFps = 1;
constexpr double MaxCameraFps = 1000;
constexpr double MinShutterSeconds = 1.0 / 100000;
constexpr double MaxShutterSeconds = 1;
constexpr double MaxRollingShutterMs = 1000;
