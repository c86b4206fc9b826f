#pragma once
// One palette for a whole animation, made from its own colours (median cut
// over samples of every frame), and each pixel mapped to the nearest of them.
// Nearest-colour mapping leaves no dither pattern along edges.
#include <QImage>
#include <QList>
#include <cstdint>
#include <memory>

// At most `colours` colours for the opaque pixels (alpha 128 and above) of
// `frames` (Format_ARGB32); at least one.
QList<QRgb> MedianCutPalette(const QList<QImage>& frames, int colours);

// The index of the palette's nearest colour, remembered for each colour met.
class NearestColour {
public:
    explicit NearestColour(QList<QRgb> palette);
    int Index(QRgb colour);

private:
    QList<QRgb> Palette;
    // One entry per 24-bit colour: its index + 1, or 0 when not looked up yet.
    // calloc'ed, so only the pages of colours met take memory.
    std::unique_ptr<std::uint8_t, void (*)(void*)> Known;
};
