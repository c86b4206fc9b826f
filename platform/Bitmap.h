#pragma once
// An in-memory picture with a drawing surface, saved as a BMP file.
#include "platform/PaintCanvas.h"

#include <QImage>

class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size starts a fresh white picture.
    void SetWidth(int width);
    void SetHeight(int height);

    TCanvas* Canvas() { return &PictureCanvas; }
    const QImage& Picture() const { return Image; }

    // Resolution written into saved files.
    int PixelsPerInch = 96;

    // Writes the picture as an uncompressed 24-bit BMP at PixelsPerInch,
    // replacing `fileName` only once the new file is complete.
    void SaveToFile(const String& fileName) const;

    // Bitmaps larger than this many pixels are refused rather than risking the memory.
    static constexpr long long MaxPixels = 250'000'000;

private:
    void Resize(int width, int height);

    int FWidth = 0;
    int FHeight = 0;
    QImage Image;
    TPaintCanvas PictureCanvas;
};
