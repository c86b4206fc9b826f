#pragma once
// Whether a disc can be made: every setting in range, slits that do not
// overlap, room for the pictures between the hole, the slits and any rings at
// the rim; and the frame count an animation gets when it is too long.
#include "disc/DiscDesign.h"

#include <QString>

// What is wrong with these settings for `frames` pictures, in one sentence for
// the user; empty when the disc can be made.
QString DiscProblem(const DiscSettings& settings, int frames);

// Whether the slits of these settings would overlap on a disc of `frames`.
bool SlitsOverlap(const DiscSettings& settings, int frames);
// The most slits these settings' slit width and length allow without overlap.
int MostSlitsThatFit(const DiscSettings& settings);

// The frame count for an animation of `available` frames: all of them when
// the disc can take them, else the largest count up to MaxAutomaticFrames that
// it can take.
int AutomaticFrameCount(const DiscSettings& settings, int available);
