/*
 * Decodes a GIF from memory with giflib and turns each stored image into a QImage of its own size.
 * Frames are not laid over one another, so disposal and position play no part in the result.
 * CompareColours then measures how far two such images differ.
 */
#include "tests/support/GifFile.h"

#include <gif_lib.h>
#include <stdexcept>
#include <string>

namespace {

struct Source {
    const QByteArray* bytes;
    qsizetype at = 0;
};

// Gives fewer bytes than asked for once the data runs out, which giflib takes as a read error, so
// a file cut short ends in an exception.
int Read(GifFileType* gif, GifByteType* into, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const int n = int(std::min<qsizetype>(length, source->bytes->size() - source->at));
    std::copy_n(source->bytes->constData() + source->at, n, reinterpret_cast<char*>(into));
    source->at += n;
    return n;
}

} // namespace

GifFile ReadGif(const QByteArray& bytes)
{
    Source source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, Read, &error);
    if (!gif)
        throw std::runtime_error(GifErrorString(error));
    if (DGifSlurp(gif) == GIF_ERROR) {
        // The error has to be read before closing, which frees the structure that holds it.
        const std::string message = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error(message);
    }
    GifFile file;
    file.globalColours = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        GraphicsControlBlock control{};
        // A zero here would name palette index 0 as transparent. A frame without a control
        // extension has to come out opaque, with a delay of 0.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        file.delaysCs << control.DelayTime;
        file.localColourMaps += saved.ImageDesc.ColorMap != nullptr;
        // A frame's own table goes before the shared one.
        const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
        QImage frame(saved.ImageDesc.Width, saved.ImageDesc.Height, QImage::Format_ARGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const int index = saved.RasterBits[y * frame.width() + x];
                const GifColorType c = map->Colors[index];
                frame.setPixel(x, y, index == control.TransparentColor ? qRgba(0, 0, 0, 0)
                                                                       : qRgb(c.Red, c.Green, c.Blue));
            }
        file.frames << frame;
    }
    DGifCloseFile(gif, &error);
    return file;
}

// Alpha is left out. The loop runs over a's size, so b must be at least as large. A single pixel
// that differs by 10, 0 and 5 gives a mean of 5 and a largest of 10; an empty image gives 0 for
// both.
ColourError CompareColours(const QImage& a, const QImage& b)
{
    ColourError error;
    double sum = 0;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                error.largest = std::max(error.largest, std::abs(d));
                ++count;
            }
        }
    error.mean = count ? sum / double(count) : 0;
    return error;
}
