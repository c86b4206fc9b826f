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
    for (const PrintedBox& box : boxes) {
        const QTransform plane = box.placement.placement * discToScan;
        fits << (disc.settings.drawingGuides ? AlignBox(scan, box.placement.box, plane) : BoxFit{});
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
