/*
 * Keeps a ready-made picture of the whole design and centres it at each paint. A new design or a
 * new size runs Redraw, which makes one of three pictures: a drum's strips, the disc alone, or the
 * disc with its registration marks. Painting then reads only that cached image and the frame list:
 * a null image with frames present means a drum that cannot be made, while no frames at all brings
 * up the hint.
 */
#include "designer/views/DiscView.h"
#include "designer/views/StripsPicture.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/RegistrationMarks.h"

#include <QPainter>

DiscView::DiscView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(240, 240);
    // Qt no longer clears the background under this flag, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Disc"));
}

void DiscView::SetDesign(const DiscDesign& design)
{
    Design = design;
    Redraw();
    update();
}

void DiscView::resizeEvent(QResizeEvent*)
{
    Redraw();
}

void DiscView::Redraw()
{
    if (Design.frames.isEmpty()) {
        Cache = QImage();
        return;
    }
    // Sizes below are in device pixels: on a screen with a ratio of 2, a pane 300 wide gets 600
    // pixels less the margin.
    const qreal ratio = devicePixelRatioF();
    if (Design.settings.toy != Toy::Disc) { // a drum's strips, when they can be made
        Cache = DiscProblem(Design.settings, Design.FrameCount()).isEmpty()
                    ? StripsPicture(Design, (size() - QSize(16, 16)) * ratio) : QImage();
    } else if (!Design.settings.registrationMarks) {
        // A 400 by 300 pane at ratio 2 gives 600 - 32 = 568 pixels, shown as 284, which leaves 8
        // free on either side. The lower limit of 1 keeps the image valid in a tiny pane.
        const int side = std::max(1, int(std::min(width(), height()) * ratio) - int(16 * ratio));
        Cache = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        Cache.fill(Qt::transparent);
        PaintDiscFilling(Cache, Design);
    } else { // the marks and code round the disc, on white as they are printed
        const QRectF extent = PaintedExtent(Design.settings);
        // The smaller of the two scales lets the whole extent fit both ways with its proportions
        // kept.
        const double scale = std::min((width() - 16) * ratio / extent.width(), (height() - 16) * ratio / extent.height());
        Cache = QImage(std::max(1, int(extent.width() * scale)), std::max(1, int(extent.height() * scale)),
                       QImage::Format_ARGB32_Premultiplied);
        Cache.fill(Qt::white);
        PaintDiscExtent(Cache, Design, extent);
    }
    // Set only after painting, because a QPainter on an image that already has a ratio would scale
    // its coordinates by it.
    if (!Cache.isNull())
        Cache.setDevicePixelRatio(ratio);
}

void DiscView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (Cache.isNull() && !Design.frames.isEmpty())
        return; // a drum that cannot be made: why is said under the view
    if (Cache.isNull()) {
        painter.setPen(palette().color(QPalette::BrightText));
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        painter.setFont(font);
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Drop an animated GIF or WebP, a video, several pictures, or a folder of numbered "
                            "pictures.\n\nOr choose File ▸ Open.\n\nTo draw by hand: File ▸ New Blank Disc prints "
                            "boxes to draw in; File ▸ Open Scan reads the drawn disc back."));
        return;
    }
    const QSizeF size = Cache.deviceIndependentSize();
    painter.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), Cache);
}
