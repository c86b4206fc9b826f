/*
 * Writes a GIF into memory through giflib, with each frame described by its plan. BuildGif puts
 * the screen description first, then for each frame a graphics control extension, an image
 * description and the pixel rows, and the closing call ends the file. The bytes reach the result
 * through Append, and Check turns a refusal by giflib into an exception. The order of these calls
 * is the order of the blocks in the file, so it must stay.
 */
#include "tests/support/GifBuilder.h"

#include <gif_lib.h>
#include <stdexcept>
#include <vector>

namespace {

int Append(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// giflib takes colour tables only in sizes that are powers of two, so five colours become a table
// of eight whose last three entries are black. An empty palette gives null, which writes no table.
ColorMapObject* MapOf(const QList<QRgb>& palette)
{
    if (palette.isEmpty())
        return nullptr;
    int size = 2;
    while (size < palette.size())
        size *= 2;
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < size; ++i) {
        const QRgb c = palette.value(i, qRgb(0, 0, 0));
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

void Check(int status)
{
    if (status == GIF_ERROR)
        throw std::runtime_error("the test GIF could not be written");
}

// Rows in the order an interlaced image stores them.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // The four interlace passes: a height of 10 gives rows 0, 8, then 4, then 2, 6, then 1, 3, 5,
    // 7, 9.
    for (const auto& [start, step] : {std::pair(0, 8), std::pair(4, 8), std::pair(2, 4), std::pair(1, 2)})
        for (int y = start; y < height; y += step)
            rows.push_back(y);
    return rows;
}

} // namespace

QByteArray BuildGif(QSize screen, const QList<QRgb>& globalPalette, const QList<GifFramePlan>& frames)
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, Append, &error);
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = MapOf(globalPalette);
    Check(EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, 0, global));
    GifFreeMapObject(global);
    for (const GifFramePlan& frame : frames) {
        GraphicsControlBlock control{frame.disposal, false, frame.delayCs, frame.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
        ColorMapObject* local = MapOf(frame.localPalette);
        const QRect& a = frame.area;
        const int described = EGifPutImageDesc(gif, a.x(), a.y(), a.width(), a.height(), frame.interlaced, local);
        GifFreeMapObject(local);
        Check(described);
        std::vector<GifPixelType> line(size_t(a.width()));
        // giflib only records the interlaced flag and stores rows as they come, so the order has
        // to be made here.
        for (int y : RowOrder(a.height(), frame.interlaced)) {
            for (int x = 0; x < a.width(); ++x)
                line[size_t(x)] = GifPixelType(frame.pixel(x, y));
            Check(EGifPutLine(gif, line.data(), a.width()));
        }
    }
    Check(EGifCloseFile(gif, &error));
    return out;
}
