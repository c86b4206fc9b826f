#pragma once
// Clips written at test time by Debian's ffmpeg program from its test sources,
// and what is read back from their frames.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Runs `ffmpeg -v error -y ARGUMENTS`; fails the test when it does not succeed.
void RunFfmpeg(const QStringList& arguments);

// A white box 8 x 32 over black, 160 x 64, its left edge at 3 px times the
// frame's number, coming round every 51 frames (2.04 s at 25 a second): the
// frame shown can be told from the box. `codec` and the
// name's extension choose the file.
void WriteMovingBox(const QString& name, double seconds = 2, int rate = 25,
                    const QStringList& codec = {QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                                QStringLiteral("-g"), QStringLiteral("10")});

// A white box 8 x 32 over black, 160 x 64, swinging from side to side
// (its left edge at 76 + 60 sin(2 pi t / period) px): a loop of exactly
// `period` seconds, at `rate` frames a second.
void WriteSwingingBox(const QString& name, double period, double seconds, int rate = 25);

// The frame number of a moving box's frame, modulo 51 (its left edge / 3), or
// -1 when no box is seen. The frame may be scaled by `scale`.
int BoxFrameNumber(const QImage& frame, double scale = 1);

// A 96 x 64 blue clip with a red square at its top left as stored, with a
// display matrix from `-metadata:s:v rotate=R`; ffmpeg itself then shows the
// square at the bottom left for 90, the bottom right for 180, the top right for 270.
void WriteTurnedClip(const QString& name, int rotate);

// A moving box at a variable rate: frames 0-24 each 80 ms, then 25-49 each
// 40 ms (3 s in all); frame n is shown from 2n/25 s, or (n + 25)/25 s from n = 25.
void WriteVariableRateBox(const QString& name);

// Makes an H.264 MP4's sample entry claim another size than its frames have.
void ClaimSize(const QString& name, int width, int height);

// A white box 8 x 8 over black, 160 x 120, 25 frames at 25 a second, its top
// left at (50 + 2n, 30 + n) in frame n: what moves lies in 56 x 32 + 50 + 30.
void WriteDriftingBox(const QString& name);

// A blue clip of `size` with a red `red` rectangle, still, 4 frames at 10 a second.
void WriteRedPatch(const QString& name, QSize size, QRect red);

// A clip whose frame n shows n in ten blocks of 8 x 8 (bit k white in the block
// at x = 8k), 80 x 16 at `rate` frames a second; `filters` (after "setpts=..."
// for instance) go after the blocks, `codec` chooses the coding.
void WriteNumberedClip(const QString& name, double seconds, int rate, const QString& filters,
                       const QStringList& codec);

// The number a numbered clip's frame shows, read back from its blocks; the
// frame may be scaled by `scale`.
int BlockNumber(const QImage& frame, double scale = 1);

// The times (from the first frame's) at which ffprobe says the clip's frames are
// shown, in the order shown.
QList<double> FfprobeFrameTimes(const QString& name);

// The frame ffmpeg itself shows first of `name`, as a picture (turned and
// scaled as its own player would).
QImage FfmpegFirstFrame(const QString& name);

// Writes an MP4 track's display matrix (a b c d as whole numbers: -1, 0, 1).
void SetDisplayMatrix(const QString& name, int a, int b, int c, int d);
