#pragma once
// Small animations the disc tests make for themselves: a red ball bouncing on
// a white ground (or a transparent one), each frame also carrying its number
// in coloured blocks along the top, so a test can tell which frame it sees.
#include "disc/design/DiscDesign.h"

#include <QImage>
#include <QList>
#include <QString>

QList<QImage> BouncingBall(int frames, QSize size = QSize(48, 64), bool transparentGround = false);

// The frame number a picture of BouncingBall carries, or -1.
int FrameNumberIn(const QImage& picture);
// The frame numbers of each picture in turn.
QList<int> FrameNumbersIn(const QList<QImage>& pictures);

// Writes the frames as an animated GIF (the program's own encoder).
void WriteGif(const QString& path, const QList<QImage>& frames, int delayCs = 8);

// Writes the frames as an animated WebP (libwebp's animation encoder), lossless.
void WriteWebP(const QString& path, const QList<QImage>& frames, int delayMs = 80);

// The ball as a 54-picture disc without slits on a turntable at 33 1/3 rpm.
DiscDesign TurntableBall();
