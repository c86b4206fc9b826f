#include "disc/scan/BoxPlaces.h"
#include "disc/scan/BoxAlignment.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// A page bent under the disc bends each box inside itself, where no guide
// shows it: its middle is off by about this many times the guides' typical
// misfit over the page (a drawing over one box's guides leaves the others').
constexpr double BendFromResidual = 5;

// How far the box's middle is moved from the plane's place.
double MovedMm(const BoxFit& fit, const QRectF& box)
{
    const QPointF d = fit.correction.map(box.center()) - box.center();
    return std::hypot(d.x(), d.y());
}

bool Cut(const QImage& scan, const QRectF& box, const QTransform& boxToScan)
{
    const QRectF inside = QRectF(scan.rect()).adjusted(1, 1, -1, -1);
    for (const double u : {0.0, 0.5, 1.0})
        for (const double v : {0.0, 0.5, 1.0})
            if (!inside.contains(boxToScan.map(box.topLeft() + QPointF(u * box.width(), v * box.height()))))
                return true;
    return false;
}

// How far from box i's sides, and above and below it, the nearest other box
// stands that is printed the same way up (a strip's row; a disc's boxes each
// face their own way, their guides not parallel), in the box's frame.
QSizeF RoomBeside(const QList<PrintedBox>& boxes, int i)
{
    QSizeF room = NoNeighbours;
    const QRectF& own = boxes[i].placement.box;
    const QTransform fromDisc = boxes[i].placement.placement.inverted();
    for (int j = 0; j < int(boxes.size()); ++j) {
        const QTransform toOwn = boxes[j].placement.placement * fromDisc;
        if (j == i || toOwn.type() > QTransform::TxTranslate)
            continue;
        const QRectF other = toOwn.mapRect(boxes[j].placement.box);
        if (other.top() < own.bottom() && other.bottom() > own.top()) // beside it
            room.setWidth(std::min(room.width(), std::max(other.left() - own.right(), own.left() - other.right())));
        if (other.left() < own.right() && other.right() > own.left()) // above or below it
            room.setHeight(std::min(room.height(), std::max(other.top() - own.bottom(), own.top() - other.bottom())));
    }
    return room;
}

} // namespace

QString BoxName(const PrintedBox& box)
{
    return box.ring == 0
               ? QCoreApplication::translate("BoxPlaces", "box %1").arg(box.index + 1)
               : QCoreApplication::translate("BoxPlaces", "box %1 of ring %2").arg(box.index + 1).arg(box.ring + 1);
}

PagePlaces PlaceBoxes(const QImage& scan, const PrintedDisc& disc, const QTransform& discToScan)
{
    PagePlaces page;
    const QList<PrintedBox> boxes = PrintedBoxes(disc);
    QList<BoxFit> fits;
    for (int i = 0; i < int(boxes.size()); ++i) {
        const PrintedBox& box = boxes[i];
        const QTransform plane = box.placement.placement * discToScan;
        fits << (disc.settings.drawingGuides ? AlignBox(scan, box.placement.box, plane, RoomBeside(boxes, i)) : BoxFit{});
        page.boxes << BoxPlace{box, fits.last().correction * plane, 0, Cut(scan, box.placement.box, plane)};
    }
    if (!disc.settings.drawingGuides)
        return page; // the marks' plane is all there is: as sure as their fit
    int bent = 0;
    QList<double> spreads, residuals;
    for (int i = 0; i < int(boxes.size()); ++i) {
        const BoxFit& fit = fits[i];
        if (fit.aligned || fit.bent)
            page.boxes[i].uncertainMm = fit.uncertainMm;
        if (fit.aligned)
            spreads << fit.lineSpreadMm, residuals << fit.residualMm;
        bent += fit.bent && !page.boxes[i].cut;
        if (fit.aligned || fit.bent)
            continue;
        // Unseen guides: the plane's place, as far off as it is at the neighbours in the ring.
        double worst = 0;
        for (int j = 0; j < int(boxes.size()); ++j) {
            const int apart = std::abs(boxes[j].index - boxes[i].index);
            if (boxes[j].ring == boxes[i].ring && fits[j].aligned && (apart == 1 || apart == boxes[i].ringFrames - 1))
                worst = std::max(worst, MovedMm(fits[j], boxes[j].placement.box));
        }
        page.boxes[i].uncertainMm = worst;
    }
    if (!residuals.isEmpty()) {
        std::nth_element(residuals.begin(), residuals.begin() + residuals.size() / 2, residuals.end());
        for (int i = 0; i < int(boxes.size()); ++i)
            if (fits[i].aligned)
                page.boxes[i].uncertainMm = std::max(page.boxes[i].uncertainMm, BendFromResidual * residuals[residuals.size() / 2]);
    }
    // A drawing in the guides' blue may mislead one box; more bent than that is the page.
    page.liesFlat = bent < std::max(2, int(boxes.size()) / 6);
    if (!spreads.isEmpty()) {
        std::nth_element(spreads.begin(), spreads.begin() + spreads.size() / 2, spreads.end());
        page.lineSpreadMm = spreads[spreads.size() / 2];
    }
    return page;
}
