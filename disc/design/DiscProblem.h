#pragma once
// Whether a disc can be made: every setting in range, slits that do not
// overlap, room for the pictures between the hole, the slits and any rings at
// the rim (or, for a zoetrope or praxinoscope, a drum that can be made); and
// the frame count an animation gets when it is too long.
// The one gate every design passes on its way in (DesignGate) asks these
// first, then whether its rings fit.
#include "disc/design/DiscDesign.h"

#include <QString>

// What is wrong with these settings for `frames` pictures, in one sentence for
// the user; empty when the disc can be made.
QString DiscProblem(const DiscSettings& settings, int frames);

// A kept picture is at most 1024 pixels a side, so no picture of ours is
// flatter than 1:1024; a page's code that says more is not to be believed.
constexpr double MinPictureAspect = 1.0 / 4096;
constexpr double MaxPictureAspect = 4096;

// The same for a disc of one ring whose pictures are this wide for their
// height, as a page's settings code says: the gate (DesignProblem) for it.
QString DiscProblem(const DiscSettings& settings, int frames, double pictureAspect);

// Why a turntable at `rpm` filmed at `fps` cannot have the 60 F / rpm
// pictures it needs, or empty.
QString TurntablePicturesProblem(double rpm, double fps);

// Whether the slits of these settings would overlap on a disc of `frames`.
bool SlitsOverlap(const DiscSettings& settings, int frames);
// The most slits these settings' slit width and length allow without overlap.
int MostSlitsThatFit(const DiscSettings& settings);

// What the automatic count keeps a disc to, so that makers can cut it and see it.
// A strip of card between two slits narrower than this tears when the slits are cut with a knife.
constexpr double MinCardBetweenSlitsMm = 3;
// Classic discs carry 8 to 16 pictures of 17 mm and more; in a mirror at arm's length a smaller figure is hard to see.
constexpr double MinPictureAcrossMm = 15;
// The card left between two slits where they are closest (their inner ends);
// infinite on a disc without slits or with a problem.
double CardBetweenSlitsMm(const DiscSettings& settings, int frames);
// The side of the largest square picture a sector holds (settings free of problems).
double PictureAcrossMm(const DiscSettings& settings, int frames);
// Whether `frames` pictures keep both sizes above the limits (and the disc can be made).
bool CuttableAndVisible(const DiscSettings& settings, int frames);

// The frame count for an animation of `available` frames: all of them when
// the disc can take them at the sizes above, else the largest count up to
// MaxAutomaticFrames that keeps them. A disc too small for pictures of that
// size gets the largest count up to the classic 12 that it can take.
int AutomaticFrameCount(const DiscSettings& settings, int available);
