#pragma once
// Whether a disc can be made: every setting in range, slits that do not
// overlap, room for the pictures between the hole, the slits and any rings at
// the rim; and the frame count an animation gets when it is too long.
// This is the one gate every design passes on its way in (a design file, a
// scan's settings code, the command line, the designer's controls and its
// turntable section) before anything is painted, timed or allocated for it.
#include "disc/DiscDesign.h"

#include <QString>

// What is wrong with these settings for `frames` pictures, in one sentence for
// the user; empty when the disc can be made.
QString DiscProblem(const DiscSettings& settings, int frames);

// A kept picture is at most 1024 pixels a side, so no picture of ours is
// flatter than 1:1024; a page's code that says more is not to be believed.
constexpr double MinPictureAspect = 1.0 / 4096;
constexpr double MaxPictureAspect = 4096;

// The same for a disc whose pictures are this wide for their height, as a
// page's settings code says.
QString DiscProblem(const DiscSettings& settings, int frames, double pictureAspect);

// Why a turntable at `rpm` filmed at `fps` cannot have the 60 F / rpm
// pictures it needs, or empty.
QString TurntablePicturesProblem(double rpm, double fps);

// Whether the slits of these settings would overlap on a disc of `frames`.
bool SlitsOverlap(const DiscSettings& settings, int frames);
// The most slits these settings' slit width and length allow without overlap.
int MostSlitsThatFit(const DiscSettings& settings);

// The frame count for an animation of `available` frames: all of them when
// the disc can take them, else the largest count up to MaxAutomaticFrames that
// it can take.
int AutomaticFrameCount(const DiscSettings& settings, int available);
