/*
 * Small pixel readers that let a test state what was drawn as text, a count or a rectangle.
 */
#include "tests/support/Pixels.h"

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool IsBlack(const QImage& image, int x, int y)
{
    // The mask drops the alpha byte, so only the colour decides.
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

std::string Picture(const QImage& image)
{
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            text += IsBlack(image, x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

int CountGreys(const QImage& image)
{
    int greys = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            greys += p != 0 && p != 0xFFFFFF;
        }
    return greys;
}

// Compares all 32 bits, alpha included, so the image's pixels must be opaque to match a qRgb
// colour. Without a match the rectangle is null.
QRect BoundingBoxOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}
