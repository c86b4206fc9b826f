#pragma once
// The camera's film of a turntable disc as a GIF in true time, by the view
// GIF's rules: delays are whole hundredths of a second and no shorter than 2,
// so above 50 frames a second the GIF shows 1 in `step` of the camera's
// frames. The film loops where the disc (and the light's flicker) come back
// to where they were, within MaxCameraGifFrames; where they never do (a
// turntable running off its speed), the GIF stops after that many.
#include "disc/CameraSimulation.h"

#include <QByteArray>
#include <QList>

constexpr int MaxCameraGifFrames = 250;

struct CameraGifPlan {
    int step = 1;        // camera frames from one shown frame to the next
    int frames = 0;      // shown frames
    bool loops = false;  // the last frame leads back into the first as the disc turns
    double seconds = 0;  // true time
    QList<int> delaysCs; // one per frame, each at least 2, adding up to the true time
};

CameraGifPlan PlanCameraGif(const CameraShot& shot);

// The film `side` pixels square.
QByteArray CameraGif(const DiscDesign& design, int side, const CameraShot& shot);
