/*
 * Lays a toy's picture strip out as a paper blank, one page per piece, and paints each page. A
 * page carries its piece's number but not its geometry: StripBlankPieces derives the split from
 * the drum, the frame count and the page frame's width, and the outline, boxes and first frame are
 * worked out from it again on each call. The same page values must therefore give the same split
 * every time. PaintStripBlankPage puts those results on the canvas.
 */
#include "disc/paint/StripBlank.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/DiscPainter.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/paint/ZoetropePainter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double TextMm = 3;        // the label's and the frame numbers' height
constexpr double TextGapMm = 3.5;   // from the piece's edge to the middle of its words
constexpr double ClearMm = 3;       // between the words and the corner marks
// The split into pieces follows from this width: changing it can alter their number, and
// StripPieceProblem then refuses pages that carry the former count.
constexpr double SideRoomMm = 1;    // between the piece's ends and the page frame's sides
const QColor TabGrey(225, 225, 225);

DiscSettings FrameSettings(double frameMm)
{
    DiscSettings s;
    s.diameterMm = frameMm;
    return s;
}

// The longest piece a page takes across, and the tallest down: between the
// rows of corner marks, its label above it and its numbers below.
double RoomAcross(double frameMm)
{
    return frameMm - 2 * SideRoomMm;
}

double RoomDown(double frameMm)
{
    const QList<QPointF> marks = RegistrationMarkCentres(FrameSettings(frameMm));
    const double inner = marks[2].y() - MarkSideMm / 2; // the bottom-left mark's top edge
    // The piece is centred on y = 0, so the room below the middle is doubled. With the mark's top
    // edge at 90 mm, 90 - 3 - 3.5 - 1.5 leaves 82 mm, and the piece may be 164 mm tall.
    return 2 * (inner - ClearMm - TextGapMm - TextMm / 2);
}

QString Mm(double mm)
{
    return QString::number(mm, 'f', 1);
}

} // namespace

QList<StripBlankPiece> StripBlankPieces(const ZoetropeSettings& drum, int frames, double frameMm)
{
    const ZoetropeStrips z = ComputeZoetrope(drum, frames);
    // Each piece has a glue tab, so it comes off the width before pictures are counted. The tiny
    // addition keeps a quotient that should be 5, but came out as 4.9999999999, from losing a
    // picture.
    const int most = int(std::floor((RoomAcross(frameMm) - GlueTabMm) / z.frameWidthMm + 1e-9));
    if (most < 1 || frames < 1 || z.pictureHeightMm > RoomDown(frameMm))
        return {};
    const int count = (frames + most - 1) / most;
    QList<StripBlankPiece> pieces;
    for (int k = 0, first = 0; k < count; ++k) {
        // The first frames % count pieces take one picture more. With 14 frames and room for 6,
        // count is 19 / 6 = 3, and the pieces hold 5, 5 and 4, starting at frames 0, 5 and 10.
        const int here = frames / count + (k < frames % count ? 1 : 0);
        pieces << StripBlankPiece{first, here};
        first += here;
    }
    return pieces;
}

QString StripBlankProblem(const ZoetropeSettings& drum, int frames, double frameMm)
{
    if (const QString problem = ZoetropeProblem(drum, frames); !problem.isEmpty())
        return problem;
    const ZoetropeStrips z = ComputeZoetrope(drum, frames);
    // Even a piece of one picture carries a tab, so the two must fit together; the message gives
    // the limit with the tab taken off.
    if (z.frameWidthMm + GlueTabMm > RoomAcross(frameMm))
        return QCoreApplication::translate("StripBlank", "Pictures %1 mm wide do not fit across a page of the blank "
                                                         "(%2 mm at most): give more frames, a smaller drum or larger paper.")
            .arg(Mm(z.frameWidthMm), Mm(RoomAcross(frameMm) - GlueTabMm));
    if (z.pictureHeightMm > RoomDown(frameMm))
        return QCoreApplication::translate("StripBlank", "Pictures %1 mm tall do not fit on a page of the blank "
                                                         "(%2 mm at most): give a lower drum wall or larger paper.")
            .arg(Mm(z.pictureHeightMm), Mm(RoomDown(frameMm)));
    return QString();
}

PrintedDisc StripBlankPage(const DiscSettings& settings, int frames, int piece, int pieces, double frameMm)
{
    PrintedDisc page;
    page.settings.toy = settings.toy;
    page.settings.drum = settings.drum;
    page.settings.turnsPerSecond = settings.turnsPerSecond;
    // Here diameterMm is the width of the page's frame, not a disc's size; the functions below
    // pass it on as frameMm.
    page.settings.diameterMm = frameMm;
    page.settings.drawingGuides = true;
    page.settings.registrationMarks = true;
    page.settings.frameNumbers = true;
    page.frames = frames;
    page.piece = piece;
    page.pieces = pieces;
    return page;
}

QString StripPieceProblem(const PrintedDisc& page)
{
    if (!page.innerRings.isEmpty() || !page.size.IsAutomatic() || page.settings.toy == Toy::Disc)
        return QCoreApplication::translate("StripBlank", "A strip's page has no rings of a disc.");
    if (const QString problem = DiscProblem(page.settings, page.frames, page.pictureAspect); !problem.isEmpty())
        return problem;
    const ZoetropeSettings drum = DrumOf(page.settings);
    if (const QString problem = StripBlankProblem(drum, page.frames, page.settings.diameterMm); !problem.isEmpty())
        return problem;
    // The total must match a split worked out afresh, or the piece's number could stand for other
    // frames than those printed.
    const int pieces = int(StripBlankPieces(drum, page.frames, page.settings.diameterMm).size());
    if (pieces != page.pieces)
        return QCoreApplication::translate("StripBlank", "This strip's blank has %n piece(s), not %1.", nullptr, pieces)
            .arg(page.pieces);
    return QString();
}

int StripPieceFirstFrame(const PrintedDisc& page)
{
    return StripBlankPieces(DrumOf(page.settings), page.frames, page.settings.diameterMm)[page.piece - 1].first;
}

QRectF StripPieceOutline(const PrintedDisc& page)
{
    const ZoetropeSettings drum = DrumOf(page.settings);
    const ZoetropeStrips z = ComputeZoetrope(drum, page.frames);
    const StripBlankPiece piece = StripBlankPieces(drum, page.frames, page.settings.diameterMm)[page.piece - 1];
    // The tab counts in the width being centred, so the pictures sit half a tab left of the
    // middle: five of 30 mm with a 10 mm tab run from -80 to 70, the tab from 70 to 80.
    const double width = piece.count * z.frameWidthMm + GlueTabMm;
    return QRectF(-width / 2, -z.pictureHeightMm / 2, width, z.pictureHeightMm);
}

QList<QRectF> StripPieceBoxes(const PrintedDisc& page)
{
    const ZoetropeSettings drum = DrumOf(page.settings);
    const ZoetropeStrips z = ComputeZoetrope(drum, page.frames);
    const StripBlankPiece piece = StripBlankPieces(drum, page.frames, page.settings.diameterMm)[page.piece - 1];
    const QRectF outline = StripPieceOutline(page);
    // A pre-widened strip paints each picture wider: its box is narrower by as much, so it fills its room.
    const double narrowing = drum.widened && drum.toy == DrumToy::Zoetrope ? z.apparentWidth : 1;
    QList<QRectF> boxes;
    for (int k = 0; k < piece.count; ++k) {
        const QRectF room = PictureRoom(QRectF(outline.left() + k * z.frameWidthMm, outline.top(), z.frameWidthMm,
                                               outline.height()));
        // With an apparent width of 0.8, a room 30 mm wide gets a 24 mm box in its middle; painted
        // wider by 1 / 0.8, it fills the 30 mm again.
        const double width = room.width() * narrowing;
        boxes << QRectF(room.center().x() - width / 2, room.top(), width, room.height());
    }
    return boxes;
}

void PaintStripBlankPage(DiscCanvas& canvas, const PrintedDisc& page)
{
    const QRectF outline = StripPieceOutline(page);
    const QList<QRectF> boxes = StripPieceBoxes(page);
    const int first = StripPieceFirstFrame(page);
    canvas.BeginLayer(DiscLayer::Print);
    // Printed words are the page's own, the same in every language.
    const QString toy = page.settings.toy == Toy::Praxinoscope ? QStringLiteral("Praxinoscope")
                                                               : QStringLiteral("Zoetrope");
    // The last piece names piece 1, which closes the ring: of three, 1 takes 2, 2 takes 3 and 3
    // takes 1.
    const QString next = page.pieces == 1 ? QStringLiteral("glue its start over the grey tab")
                                          : QStringLiteral("glue piece %1 over the grey tab")
                                                .arg(page.piece == page.pieces ? 1 : page.piece + 1);
    // Each later arg fills the lowest place marker left, so the calls must keep the sentence's
    // order. Frames count from 0 but the words from 1: first = 5 with 5 boxes reads "pictures 6 to
    // 10".
    canvas.DrawText(QStringLiteral("%1 blank, %2 mm drum: piece %3 of %4, pictures %5 to %6; %7")
                        .arg(toy, QString::number(page.settings.drum.drumDiameterMm)).arg(page.piece).arg(page.pieces)
                        .arg(first + 1).arg(first + boxes.size()).arg(next),
                    QPointF(0, outline.top() - TextGapMm), TextMm, 0, Qt::black);
    QPainterPath tab;
    tab.addRect(QRectF(outline.right() - GlueTabMm, outline.top(), GlueTabMm, outline.height()));
    canvas.DrawPath(tab, Stroke{Qt::transparent}, TabGrey);
    canvas.DrawText(QStringLiteral("glue"), QPointF(outline.right() - GlueTabMm / 2, outline.center().y()),
                    std::min(TextMm, GlueTabMm / 3), 90, Qt::black);
    for (int k = 0; k < int(boxes.size()); ++k) {
        PaintBoxGuides(canvas, boxes[k], QTransform(), GuideLineMm(page.settings));
        canvas.DrawText(QString::number(first + k + 1), QPointF(boxes[k].center().x(), outline.bottom() + TextGapMm),
                        TextMm, 0, Qt::black);
    }
    QPainterPath cut;
    cut.addRect(outline);
    // Drawn after the tab, so that the grey fill does not cover the line.
    canvas.DrawPath(cut, Stroke{Qt::black, 0}, Qt::transparent);
    PaintRegistrationMarks(canvas, page);
}
