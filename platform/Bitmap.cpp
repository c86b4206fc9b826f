#include "platform/Bitmap.h"
#include "platform/BmpFormat.h"
#include "platform/SafeFile.h"

TBitmap::TBitmap() = default;

void TBitmap::SetWidth(int width) { Resize(width, Height()); }
void TBitmap::SetHeight(int height) { Resize(Width(), height); }

void TBitmap::Resize(int width, int height)
{
    if (width < 0 || height < 0)
        throw Exception(QStringLiteral("Invalid bitmap size %1 x %2").arg(width).arg(height));
    if (static_cast<long long>(width) * height > MaxPixels)
        throw Exception(QStringLiteral("A bitmap of %1 x %2 pixels is too large").arg(width).arg(height));
    PictureCanvas.Detach();
    Image = QImage();
    FWidth = width;
    FHeight = height;
    if (width == 0 || height == 0)
        return;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception(QStringLiteral("Out of memory for a bitmap of %1 x %2 pixels").arg(width).arg(height));
    image.fill(Qt::white);
    Image = image;
    PictureCanvas.Attach(&Image);
}

void TBitmap::SaveToFile(const String& fileName) const
{
    if (Image.isNull())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". The bitmap is empty.").arg(fileName));
    const QByteArray bytes = EncodeBmp(Image, PixelsPerInch);
    if (bytes.isEmpty())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". The bitmap is too large for a BMP file.").arg(fileName));
    WriteFileSafely(fileName, bytes);
}
