/*
 * Draws one horizontal band from its left end: an arrow pointing left, then a single line of
 * mounting words chosen by the toy and sized to the width left over.
 */
#include "disc/paint/MountingNote.h"

#include <algorithm>

QString MountingWords(DrumToy toy)
{
    return toy == DrumToy::Praxinoscope
               ? QStringLiteral("Turn the drum this way (counter-clockwise from above). Glue the pictures inside its "
                                "wall, facing in, picture 1 first; fold the mirrors into a prism at its centre.")
               : QStringLiteral("Turn the drum this way (counter-clockwise from above). Roll the wall into the drum, "
                                "slits at the top; glue the pictures inside it below the slits, facing in, picture 1 "
                                "first.");
}

void PaintMountingNote(DiscCanvas& canvas, DrumToy toy, QPointF left, double widthMm)
{
    constexpr double ArrowMm = 16, HeadMm = 2.5, GapMm = 3;
    QPainterPath shaft;
    // The shaft starts 2.5 mm in and the head reaches back 3.5 mm, so they overlap without the
    // shaft blunting the tip.
    shaft.moveTo(left + QPointF(HeadMm, 0));
    shaft.lineTo(left + QPointF(ArrowMm, 0));
    canvas.DrawPath(shaft, Stroke{Qt::black, 0.6}, Qt::transparent);
    QPainterPath head; // pointing left: the pictures move towards picture 1
    head.moveTo(left);
    head.lineTo(left + QPointF(HeadMm * 1.4, -HeadMm * 0.8));
    head.lineTo(left + QPointF(HeadMm * 1.4, HeadMm * 0.8));
    head.closeSubpath();
    canvas.DrawPath(head, Stroke{Qt::transparent}, Qt::black);
    // A letter about 0.42 of its height wide: the words shrink to the room there is.
    const QString words = MountingWords(toy);
    const double room = widthMm - ArrowMm - GapMm;
    // For 200 characters and a widthMm of 200, room is 181 and the height 181 / 84, about 2.15 mm.
    const double height = std::clamp(room / (words.size() * 0.42), 1.5, 3.0);
    // DrawText takes the text's centre, so half this estimated width puts the first letter just
    // after the gap.
    const double wide = words.size() * height * 0.42;
    canvas.DrawText(words, left + QPointF(ArrowMm + GapMm + wide / 2, 0), height, 0, Qt::black);
}
