/*
 * Places the marks and the code grid around a disc from its diameter alone, and paints them as one
 * dark path. The code strip is set below both the disc and the corner marks, and the end marks
 * then take their height from the strip. MarkedExtent joins the same rectangles that are painted,
 * so a changed distance moves both together.
 */
#include "disc/paint/RegistrationMarks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double GapMm = 3;     // light paper between a mark or the code and anything else
constexpr double QuietMm = 2;   // light paper around the whole

double CornerOffset(const DiscSettings& s)
{
    // The corner mark's nearest corner lies GapMm outside the disc.
    return (s.diameterMm / 2 + GapMm) / std::numbers::sqrt2 + MarkSideMm / 2;
}

// On small discs the corner marks reach lower than the rim: at 40 mm they end near 24.7, not 20,
// so the code starts near 27.7.
double CodeTop(const DiscSettings& s)
{
    return std::max(s.diameterMm / 2, CornerOffset(s) + MarkSideMm / 2) + GapMm;
}

QRectF MarkSquare(QPointF centre, double units)
{
    const double side = units * MarkUnitMm;
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

} // namespace

QList<QPointF> RegistrationMarkCentres(const DiscSettings& s)
{
    const double h = CornerOffset(s);
    const QRectF code = SettingsCodeRect(s);
    const double endX = code.width() / 2 + GapMm + MarkSideMm / 2;
    return {QPointF(-h, -h), QPointF(h, -h), QPointF(-h, h), QPointF(h, h),
            QPointF(-endX, code.center().y()), QPointF(endX, code.center().y())};
}

QRectF SettingsCodeRect(const DiscSettings& s)
{
    const double width = CodeColumns * CodeCellMm, height = CodeRows * CodeCellMm;
    return QRectF(-width / 2, CodeTop(s), width, height);
}

QPointF CodeCellCentre(const DiscSettings& s, int index)
{
    const QRectF code = SettingsCodeRect(s);
    // The integer division gives the row: index 81 is row 1, column 1, centred 2.25 mm right of
    // and below the grid's corner.
    return code.topLeft() + QPointF((index % CodeColumns + 0.5) * CodeCellMm, (index / CodeColumns + 0.5) * CodeCellMm);
}

QRectF MarkedExtent(const DiscSettings& s)
{
    const double radius = s.diameterMm / 2;
    QRectF extent(-radius, -radius, s.diameterMm, s.diameterMm);
    for (const QPointF& centre : RegistrationMarkCentres(s))
        extent |= MarkSquare(centre, 7);
    extent |= SettingsCodeRect(s);
    return extent.adjusted(-QuietMm, -QuietMm, QuietMm, QuietMm);
}

QRectF PaintedExtent(const DiscSettings& s)
{
    if (s.registrationMarks)
        return MarkedExtent(s);
    const double radius = s.diameterMm / 2;
    return QRectF(-radius, -radius, s.diameterMm, s.diameterMm);
}

void PaintRegistrationMarks(DiscCanvas& canvas, const PrintedDisc& disc)
{
    const DiscSettings& s = disc.settings;
    QPainterPath dark;
    // With the odd-even rule the nested squares alternate dark, light, dark; a winding fill would
    // make each mark solid.
    dark.setFillRule(Qt::OddEvenFill);
    for (const QPointF& centre : RegistrationMarkCentres(s)) {
        dark.addRect(MarkSquare(centre, 7));
        dark.addRect(MarkSquare(centre, 5));
        dark.addRect(MarkSquare(centre, 3));
    }
    const QList<bool> bits = SettingsCodeBits(disc);
    const double half = CodeCellMm / 2;
    for (int i = 0; i < bits.size(); ++i)
        if (bits[i])
            dark.addRect(QRectF(CodeCellCentre(s, i) - QPointF(half, half), QSizeF(CodeCellMm, CodeCellMm)));
    canvas.DrawPath(dark, Stroke{Qt::transparent}, Qt::black);
}
