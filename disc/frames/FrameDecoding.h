#pragma once
// A design's kept frames decoded for its disc, and the two ways every kept
// picture is shaped: scaled to fit and stored compactly.
#include "disc/design/FrameSequence.h"

#include <QImage>
#include <QList>
#include <QString>

// The frames shown on a disc of `frames` pictures, decoded; frames shown
// twice are decoded once. Pictures are decoded no larger than
// DiscPictureSide(frames). Throws FrameImportError naming `name` and the frame.
QList<QImage> DiscFrames(const FrameSequence& sequence, int frames, const QString& name);

// Scales a picture down to fit `side` x `side` (never up).
QImage FitInside(const QImage& picture, int side);

// The picture as it is kept: without an alpha channel when it is opaque
// throughout (a quarter less memory), else premultiplied.
QImage Compact(const QImage& picture);
