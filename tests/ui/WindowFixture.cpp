/*
 * Builds the expected picture by calling DrawWebTemplate directly, so no form or spin edit is
 * involved.
 */
#include "tests/ui/WindowFixture.h"
#include "drawing/Web.h"
#include "platform/PaintCanvas.h"

QImage Reference(int w, int h, int frames)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPaintCanvas canvas;
    canvas.Attach(&image);
    DrawWebTemplate(canvas, w, h, frames);
    canvas.Detach();
    return image;
}
