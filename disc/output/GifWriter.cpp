/*
 * Encodes an animation in two passes over its frames: the first gathers samples for one shared
 * palette, the second writes each frame as palette indices through giflib. The list form of
 * EncodeGif only wraps its list in a callback for the other. What giflib writes reaches the result
 * through Append, and its errors become an Exception through Fail. GifDelays works alone, making
 * delays in the unit EncodeGif takes.
 */
#include "disc/output/GifWriter.h"
#include "disc/output/GifPalette.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>
#include <cmath>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

constexpr int TransparentIndex = 255;

int Append(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

[[noreturn]] void Fail(int error)
{
    throw Exception(QCoreApplication::translate("GifWriter", "The GIF could not be written: %1")
                        .arg(QString::fromUtf8(GifErrorString(error))));
}

void Check(GifFileType* gif, int status)
{
    if (status == GIF_ERROR)
        Fail(gif->Error);
}

} // namespace

QList<int> GifDelays(int count, double seconds)
{
    QList<int> delays;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        // Rounding the running total, not each step, keeps errors from adding up: at 0.0667 s the
        // third frame ends at 20.01, and 20 less the 13 already written gives 7. Steps shorter
        // than 2 are raised to 2, so such a film runs slow.
        const double elapsed = (i + 1) * seconds * 100;
        // Browsers treat 0 and 1 as 10; a GIF holds at most 65535.
        const int delay = std::clamp(int(std::min(std::lround(elapsed) - written, 65535L)), 2, 65535);
        delays << delay;
        written += delay;
    }
    return delays;
}

QByteArray EncodeGif(const QList<QImage>& frames, const QList<int>& delaysCs)
{
    if (frames.isEmpty())
        throw Exception(QCoreApplication::translate("GifWriter", "The GIF could not be written: no frames."));
    return EncodeGif(int(frames.size()), frames[0].size(), [&frames](int f) { return frames[f]; }, delaysCs);
}

QByteArray EncodeGif(int count, QSize size, const std::function<QImage(int)>& frame, const QList<int>& delaysCs)
{
    if (count < 1)
        throw Exception(QCoreApplication::translate("GifWriter", "The GIF could not be written: no frames."));
    const auto rgbaFrame = [&](int f) { return frame(f).convertToFormat(QImage::Format_ARGB32).scaled(size); };
    // The palette sees every frame, whole while they are few, else smaller by
    // nearest pixels (which make no colour up), so its samples stay within
    // a few million pixels however long the animation.
    constexpr double SamplePixels = 4'000'000;
    // The root is there because the scale applies to both sides: 100 frames of 500 x 500 are 25
    // million pixels, so the scale is sqrt(0.16) = 0.4 and the samples are 200 x 200.
    const double scale = std::min(1.0, std::sqrt(SamplePixels / (double(count) * size.width() * size.height())));
    const QSize sampleSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
    QList<QImage> samples;
    for (int f = 0; f < count; ++f)
        samples << (scale < 1 ? rgbaFrame(f).scaled(sampleSize) : rgbaFrame(f));
    QList<QRgb> palette = MedianCutPalette(samples, TransparentIndex);
    samples.clear();
    // Made before the palette is padded, from a list taken by value, so it never answers with a
    // filler white. At most 255 colours were asked for, which leaves index 255 free for
    // transparency.
    NearestColour nearest(palette);
    palette.resize(256, qRgb(255, 255, 255));
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, Append, &error);
    if (!gif)
        Fail(error);
    // Closes the file if a Check below throws. The result is declared earlier, so it still exists
    // when closing writes its last bytes.
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(gif, [](GifFileType* g) {
        int ignored = 0;
        EGifCloseFile(g, &ignored);
    });
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i)
        map->Colors[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};
    EGifSetGifVersion(gif, true);
    const int described = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map);
    // giflib has its own copy by now; freeing ours before the Check means a throw cannot leak it.
    GifFreeMapObject(map);
    Check(gif, described);
    // Loop forever (the NETSCAPE2.0 application extension).
    const GifByteType loop[] = {1, 0, 0};
    Check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    Check(gif, EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"));
    Check(gif, EGifPutExtensionBlock(gif, 3, loop));
    Check(gif, EGifPutExtensionTrailer(gif));

    for (int f = 0; f < count; ++f) {
        const QImage rgba = rgbaFrame(f);
        // Clearing each frame after its time keeps it from showing through the transparent pixels
        // of the next. A frame with no delay listed gets 10, a tenth of a second.
        GraphicsControlBlock control{DISPOSE_BACKGROUND, false, delaysCs.value(f, 10), TransparentIndex};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        Check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
        Check(gif, EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr));
        std::vector<GifPixelType> line(size_t(size.width()));
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* pixels = reinterpret_cast<const QRgb*>(rgba.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[size_t(x)] = GifPixelType(qAlpha(pixels[x]) < 128 ? TransparentIndex : nearest.Index(pixels[x]));
            Check(gif, EGifPutLine(gif, line.data(), size.width()));
        }
    }
    // Released first so that the file is not closed twice; closing by hand lets a failure in the
    // last write be reported.
    closer.release();
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        Fail(error);
    return out;
}
