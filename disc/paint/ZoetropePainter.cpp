/*
 * Draws a toy's two strips one above the other. PaintZoetrope works out one layout with
 * ComputeZoetrope and hands it to the helpers, which draw pictures, tabs and folds on the print
 * layer; it then turns to the cut layer for the slits and outlines. The layer is state kept by the
 * canvas, so a drawing call belongs to the BeginLayer before it. PictureRoom also sets the boxes
 * of the blank strip's pages, which keeps them in line with printed pictures.
 */
#include "disc/paint/ZoetropePainter.h"
#include "disc/paint/DiscPainter.h"

#include <algorithm>

namespace {

const QColor FrameLine(150, 150, 150);
const QColor TabFill(225, 225, 225);

// The picture's place in its frame: as large as fits within a small margin,
// centred; pre-widened pictures are drawn wider by 1 / apparentWidth.
QRectF PictureBox(const QRectF& frame, const QImage& picture, double widening)
{
    const QRectF room = PictureRoom(frame);
    // The full width is tried first, and the height takes over when that is too tall. In a room of
    // 30 by 60 mm, a 400 x 300 picture becomes 30 by 22.5; a 300 x 900 one would be 90 tall, so it
    // becomes 20 by 60.
    const double aspect = double(picture.width()) / std::max(picture.height(), 1) * widening;
    double width = room.width(), height = width / aspect;
    if (height > room.height())
        height = room.height(), width = height * aspect;
    return QRectF(room.center().x() - width / 2, room.center().y() - height / 2, width, height);
}

QPainterPath Rect(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// A praxinoscope's pictures are seen in its mirrors, so they are printed
// flipped left to right to be seen as drawn.
void PaintPictures(DiscCanvas& canvas, const ZoetropeStrips& z, const QList<QImage>& frames, bool widened,
                   bool mirrored)
{
    const double h = z.pictureHeightMm;
    canvas.DrawPath(Rect(QRectF(z.circumferenceMm, 0, GlueTabMm, h)), Stroke{Qt::transparent}, TabFill);
    canvas.DrawText(QStringLiteral("glue"), QPointF(z.circumferenceMm + GlueTabMm / 2, h / 2),
                    std::min(3.0, GlueTabMm / 3), 90, Qt::black);
    for (int k = 0; k < frames.size(); ++k) {
        // A null picture leaves its frame empty but keeps its place, so the frames after it do not
        // shift.
        const QRectF frame(k * z.frameWidthMm, 0, z.frameWidthMm, h);
        if (!frames[k].isNull())
            canvas.DrawImage(mirrored ? frames[k].mirrored(true, false) : frames[k],
                             PictureBox(frame, frames[k], widened ? 1 / z.apparentWidth : 1), QTransform());
        if (k > 0) {
            QPainterPath join;
            join.moveTo(frame.topLeft());
            join.lineTo(frame.bottomLeft());
            canvas.DrawPath(join, Stroke{FrameLine}, Qt::transparent);
        }
    }
}

} // namespace

QRectF PictureRoom(const QRectF& frame)
{
    // The shorter side sets one margin for all four edges: a frame of 30 by 60 mm loses 1.2 mm at
    // each, leaving 27.6 by 57.6.
    const double margin = std::min(frame.width(), frame.height()) * 0.04;
    return frame.adjusted(margin, margin, -margin, -margin);
}

// A praxinoscope's prism unfolded: one face per picture, folded along the
// dashed lines with the mirror card's shiny side out, glued by its tab.
void PaintMirrorNet(DiscCanvas& canvas, const ZoetropeStrips& z, int frames, double top)
{
    const double height = StripHeightMm(z, 1), length = StripLengthMm(z, 1);
    canvas.DrawPath(Rect(QRectF(length - GlueTabMm, top, GlueTabMm, height)), Stroke{Qt::transparent}, TabFill);
    QPainterPath folds;
    // Folds lie at the far edge of each face, the last included, and none at x = 0, where the
    // strip's cut edge is: 8 faces give 8 folds.
    for (int k = 1; k <= frames; ++k) {
        folds.moveTo(k * z.mirrorFaceMm, top);
        folds.lineTo(k * z.mirrorFaceMm, top + height);
    }
    canvas.DrawPath(folds, Stroke{FrameLine}, Qt::transparent);
    canvas.DrawText(QStringLiteral("fold along the lines, mirror side out"), QPointF(length / 2, top + height / 2),
                    std::min(3.0, height / 6), 0, FrameLine);
}

QRectF ZoetropeExtent(const ZoetropeSettings& settings, int frames)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, frames);
    // The height must keep the same gap as wallTop in PaintZoetrope, or the lower strip would run
    // past the extent.
    return QRectF(0, 0, std::max(StripLengthMm(z, 0), StripLengthMm(z, 1)),
                  StripHeightMm(z, 0) + StripGapMm + StripHeightMm(z, 1));
}

void PaintZoetrope(DiscCanvas& canvas, const ZoetropeSettings& settings, const QList<QImage>& frames)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, int(frames.size()));
    const double wallTop = z.pictureHeightMm + StripGapMm;
    canvas.BeginLayer(DiscLayer::Print);
    PaintPictures(canvas, z, frames, settings.widened, settings.toy == DrumToy::Praxinoscope);
    if (settings.toy == DrumToy::Praxinoscope)
        PaintMirrorNet(canvas, z, int(frames.size()), wallTop);
    else
        canvas.DrawPath(Rect(QRectF(z.circumferenceMm, wallTop, GlueTabMm, z.wallHeightMm)), Stroke{Qt::transparent},
                        TabFill);
    // Cutters follow the document: the slits first, while the wall is still held.
    canvas.BeginLayer(DiscLayer::Cut);
    const Stroke cut{CutColour, 0};
    if (!z.slitCentresMm.isEmpty()) {
        QPainterPath slits;
        // Slits start at the wall's top edge and so are open there; one 4 mm wide centred at 20 mm
        // spans 18 to 22.
        for (double centre : z.slitCentresMm)
            slits.addRect(QRectF(centre - z.slitWidthMm / 2, wallTop, z.slitWidthMm, z.slitHeightMm));
        canvas.DrawPath(slits, cut, Qt::transparent);
    }
    canvas.DrawPath(Rect(QRectF(0, 0, StripLengthMm(z, 0), StripHeightMm(z, 0))), cut, Qt::transparent);
    canvas.DrawPath(Rect(QRectF(0, wallTop, StripLengthMm(z, 1), StripHeightMm(z, 1))), cut, Qt::transparent);
}
