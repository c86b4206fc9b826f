/*
 * Learns a TIFF's page count, one page's size and the bytes of one of its blocks from its
 * directories, without decoding pixels. ReadTiffLayout checks the signature, then lets libtiff
 * read the bytes through the callbacks here, which share one Source for the reading position and
 * the first error. Failures after the signature check are returned as text in `damage`.
 */
#include "disc/frames/TiffLayout.h"

#include <QCoreApplication>
#include <cstdarg>
#include <cstdio>
#include <climits>
#include <cstring>
#include <memory>
#include <tiffio.h>

namespace {

// libtiff reads through these from bytes in memory.
struct Source {
    const QByteArray& data;
    toff_t at = 0;
    QString firstComplaint;
};

tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* source = static_cast<Source*>(handle);
    // Seek does not check its target, so the position may lie past the end; nothing is left to
    // read then, and the count is 0.
    const toff_t left = source->at < toff_t(source->data.size()) ? toff_t(source->data.size()) - source->at : 0;
    const tmsize_t count = tmsize_t(std::min<toff_t>(left, toff_t(std::max<tmsize_t>(size, 0))));
    std::memcpy(buffer, source->data.constData() + source->at, size_t(count));
    source->at += toff_t(count);
    return count;
}

tmsize_t Write(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<Source*>(handle);
    const toff_t base = whence == SEEK_CUR ? source->at : whence == SEEK_END ? toff_t(source->data.size()) : 0;
    // toff_t is unsigned: a negative offset arrives as a huge number, and the sum wraps round to
    // the right place.
    source->at = base + offset;
    return source->at;
}

int Close(thandle_t)
{
    return 0;
}

toff_t Size(thandle_t handle)
{
    return toff_t(static_cast<Source*>(handle)->data.size());
}

// Kept for the caller, never printed: the caller says what went wrong once.
int Complain(TIFF*, void* handle, const char*, const char* format, va_list arguments)
{
    auto* source = static_cast<Source*>(handle);
    // Later errors are often consequences of the first, so they are dropped. A message longer than
    // the buffer is cut to 255 characters.
    if (source->firstComplaint.isEmpty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, arguments);
        source->firstComplaint = QString::fromLocal8Bit(text);
    }
    // Nonzero tells libtiff the message is dealt with, so it does not go on to the process-wide
    // handler.
    return 1;
}

int Ignore(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

bool LooksLikeTiff(const QByteArray& data)
{
    // "II" and "MM" give the byte order, "*" marks classic TIFF and "+" BigTIFF. The "MM" forms
    // need their length spelt out, because a plain literal would end at the zero byte inside.
    return data.startsWith("II*\0") || data.startsWith(QByteArray("MM\0*", 4)) || data.startsWith("II+\0") ||
           data.startsWith(QByteArray("MM\0+", 4));
}

} // namespace

TiffLayout ReadTiffLayout(const QByteArray& data, int picture)
{
    TiffLayout layout;
    if (!LooksLikeTiff(data.left(4)))
        return layout;
    layout.isTiff = true;
    Source source{data, 0, {}};
    const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                               TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Complain, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Ignore, &source);
    // Declared after `source` and `options`, so it is closed before they go: libtiff holds a
    // pointer to `source` until then. The "m" in the mode turns file mapping off.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
        TIFFClientOpenExt("tiff", "rm", &source, Read, Write, Seek, Close, Size, nullptr, nullptr, options.get()),
        TIFFClose);
    uint32_t width = 0, height = 0;
    if (tiff) {
        layout.pictureCount = int(TIFFNumberOfDirectories(tiff.get()));
        // `picture` counts from 0, and page 0 is already current after opening. The message counts
        // from 1.
        if (picture > 0 && (picture >= layout.pictureCount || !TIFFSetDirectory(tiff.get(), tdir_t(picture)))) {
            //: Why a TIFF file is damaged, said in brackets after it.
            layout.damage = QCoreApplication::translate("TiffLayout", "its page %1 cannot be read").arg(picture + 1);
            return layout;
        }
    }
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height)) {
        layout.damage = source.firstComplaint.isEmpty()
                            ? QCoreApplication::translate("TiffLayout", "its header cannot be read")
                            : source.firstComplaint;
        return layout;
    }
    // The tags are unsigned 32-bit and QSize holds ints, so a claimed width of 4294967295 becomes
    // 2147483647 instead of turning negative.
    layout.size = QSize(int(std::min<uint32_t>(width, INT_MAX)), int(std::min<uint32_t>(height, INT_MAX)));
    layout.blockBytes = qint64(TIFFIsTiled(tiff.get()) ? TIFFTileSize64(tiff.get()) : TIFFStripSize64(tiff.get()));
    return layout;
}
