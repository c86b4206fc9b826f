#pragma once
// The animation a design was made from, after any range: at most
// MaxDiscFrames frames, each at most DiscPictureSide(count) pixels a side, held as
// PNG bytes and decoded only when a frame is on the disc (DiscFrames, with the
// other decoders). The disc shows an
// evenly spaced choice of them, so the frame count can change back and forth
// without repeating frames.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class FrameSequence {
public:
    int Count() const { return int(Pngs.size()); }
    bool IsEmpty() const { return Pngs.isEmpty(); }
    const QByteArray& Png(int index) const { return Pngs[index]; }
    void Append(QByteArray png) { Pngs << std::move(png); }
    void Append(const QImage& picture) { Pngs << EncodePng(picture); }

    // The sequence indices a disc of `frames` pictures shows.
    QList<int> DiscIndices(int frames) const;

    bool operator==(const FrameSequence&) const = default;

private:
    static QByteArray EncodePng(const QImage& picture);
    QList<QByteArray> Pngs;
};

// The source frame shown in each of `wanted` sectors, for `available` frames:
// evenly spaced, starting with the first. More sectors than frames: the loop
// goes round wanted / available times (12 frames on 36 pictures: 3 times), and
// what does not divide is spread evenly as frames shown twice in a row.
QList<int> ResampledIndices(int available, int wanted);

// The frames (counted from 1) that `wanted` pictures show twice in a row,
// when there are more pictures than the `available` frames fill evenly,
// each once however many rounds show it so.
QList<int> FramesShownTwice(int available, int wanted);

// What a disc of `wanted` pictures does with `available` frames when it has
// more pictures than frames ("the 12 frames go round once, frames 1, 4, 7
// and 10 shown twice in a row"); else empty.
QString RoundsText(int available, int wanted);

// The side a disc's pictures are kept at, so that `frames` of them stay within
// the decoded-pixel budget.
int DiscPictureSide(int frames);
