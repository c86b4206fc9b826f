#pragma once
// The camera's film of a turntable disc as a GIF in true time, by the view
// GIF's rules: delays are whole hundredths of a second and no shorter than 2,
// so above 50 frames a second the GIF shows 1 in `step` of the camera's
// frames. The film loops where the disc (and the light's flicker) come back
// to where they were, within MaxCameraGifFrames shown frames (78 rpm filmed
// at 30 fps comes back after 300: 13 turns in 10 s). Where it comes back
// later (a turntable running off its speed) the GIF stops after that many,
// and the plan says when the disc would come back, or that it does not
// within MaxComeBackFrames.
#include "disc/simulate/CameraSimulation.h"

#include <QByteArray>
#include <QList>

constexpr int MaxCameraGifFrames = 600;
constexpr int MaxComeBackFrames = 1'000'000;

struct CameraGifPlan {
    int step = 1;        // camera frames from one shown frame to the next
    int frames = 0;      // shown frames
    bool loops = false;  // the last frame leads back into the first as the disc turns
    double seconds = 0;  // true time
    QList<int> delaysCs; // one per frame, each at least 2, adding up to the true time
    // Where the disc and the light come back as they were: camera frames, the
    // disc's whole turns, seconds; 0 when not within MaxComeBackFrames.
    int comesBackFrames = 0;
    int comesBackTurns = 0;
    double comesBackSeconds = 0;
};

CameraGifPlan PlanCameraGif(const CameraShot& shot);

// The film `side` pixels square.
QByteArray CameraGif(const DiscDesign& design, int side, const CameraShot& shot);
