#include "designer/canvas/PicturePatch.h"

#include <QPainter>

void PlacePixels(QImage& picture, QPoint at, const QImage& pixels)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
}
