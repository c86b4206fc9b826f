#pragma once
// Design files (.tessaline): one self-contained file with every setting and
// the frames themselves, so a disc can be mailed and opens the same elsewhere.
//
// A zip archive (libzip) holding, in this order:
//   mimetype       "application/x-tessaline-disc", stored uncompressed
//   design.json    {"format": "tessaline-disc", "version": 2, "settings": {...},
//                   "frames": ["frames/001.png", ...], "discFrames": 12}
//   frames/NNN.png the sequence in animation order, with its transparency
// The disc shows `discFrames` of the sequence, evenly spaced (FrameSequence),
// so a reopened design resamples exactly as before. Version 1 had no
// "discFrames": the disc showed every frame listed. Version 3 is written only
// for a disc of several rings (or a first ring given its size), so a one-ring
// design's file is what it always was: it adds "ringSize" (the first ring's
// {"outerRadiusMm", "pictureHeightMm"}) and "rings", the rings inside the
// first, outermost first, each {"frames": ["rings/2/001.png", ...],
// "discFrames": 9, "outerRadiusMm": 0, "pictureHeightMm": 0} (0: automatic).
// Version 4 is written only for a zoetrope or praxinoscope (or a drum given
// its sizes): its settings add "toy" and "drum" (DrumJson).
#include "disc/design/DiscDesign.h"
#include "disc/output/DiscFileFormat.h"

#include <QByteArray>

QByteArray EncodeDiscFile(const DiscDesign& design);
// `name` is the file's name for messages.
DiscDesign DecodeDiscFile(const QByteArray& bytes, const QString& name);

// Safely replaces `path` (EFCreateError on failure) / reads it (DiscFileError).
void WriteDiscFile(const QString& path, const DiscDesign& design);
DiscDesign ReadDiscFile(const QString& path);

// Reading in two steps, for a reader that changes the settings first: the
// design with its settings, rings and frames' bytes, every frame checked as
// a PNG of bounded size but none decoded (its frames are null pictures of the
// right count), to pass the gate (DesignProblem) with; then its shown frames
// decoded. Both throw DiscFileError naming the file. Reading whole is the two
// with the design's own settings at the gate between them.
DiscDesign DecodeDiscFileListing(const QByteArray& bytes, const QString& name);
DiscDesign ReadDiscFileListing(const QString& path);
void DecodeDesignFrames(DiscDesign& design, const QString& name);
