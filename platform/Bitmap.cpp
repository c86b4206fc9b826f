/*
 * Holds a 32-bit picture in memory together with a canvas that paints on it, and saves it as a BMP
 * file. Both size setters go through one resize, which drops the old picture and attaches the
 * canvas to a fresh white one. Drawing needs both dimensions above zero, and saving throws when
 * there is no picture.
 */
#include "platform/Bitmap.h"
#include "platform/BmpFormat.h"
#include "platform/SafeFile.h"

#include <cstdlib>
#include <sys/mman.h>

namespace {

// Picture memory in 2 MiB aligned blocks that the kernel may back with huge
// pages: a fresh large bitmap then costs a handful of page faults, not thousands.
QImage NewPicture(int width, int height)
{
    constexpr std::size_t Align = 2 * 1024 * 1024;
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * height;
    void* memory = nullptr;
    // Rounds the size up to whole blocks: 1000 x 1000 pixels need 4,000,000 bytes and get
    // 4,194,304. A picture smaller than one block, or a failed allocation, falls back to memory
    // from Qt.
    if (bytes < Align || posix_memalign(&memory, Align, (bytes + Align - 1) / Align * Align) != 0)
        return QImage(width, height, QImage::Format_RGB32);
    madvise(memory, bytes, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), width, height, bytesPerLine, QImage::Format_RGB32,
                  [](void* block) { std::free(block); }, memory);
}

} // namespace

TBitmap::TBitmap() = default;

void TBitmap::SetWidth(int width) { Resize(width, Height()); }
void TBitmap::SetHeight(int height) { Resize(Width(), height); }

void TBitmap::Resize(int width, int height)
{
    if (width < 0 || height < 0)
        throw Exception(QStringLiteral("Invalid bitmap size %1 x %2").arg(width).arg(height));
    if (static_cast<long long>(width) * height > MaxPixels)
        throw Exception(QStringLiteral("A bitmap of %1 x %2 pixels is too large").arg(width).arg(height));
    // The painter must let go before the image it paints on is replaced.
    PictureCanvas.Detach();
    Image = QImage();
    FWidth = width;
    FHeight = height;
    // Setting the width first gives, say, 800 x 0: the size is kept, but no picture exists until
    // the height follows.
    if (width == 0 || height == 0)
        return;
    Image = NewPicture(width, height);
    if (Image.isNull())
        throw Exception(QStringLiteral("Out of memory for a bitmap of %1 x %2 pixels").arg(width).arg(height));
    Image.fill(Qt::white);
    PictureCanvas.Attach(&Image);
}

void TBitmap::SaveToFile(const String& fileName) const
{
    if (Image.isNull())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". The bitmap is empty.").arg(fileName));
    if (std::uint64_t((Width() * 3 + 3) & ~3) * Height() > 0x7FFFFFF0)
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". The bitmap is too large for a BMP file.").arg(fileName));
    WriteFileSafely(fileName, [this](QIODevice& file) { return WriteBmp(Image, PixelsPerInch, file); });
}
