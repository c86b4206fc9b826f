#include "disc/scan/ScanQuality.h"
#include "disc/paint/StripBlank.h"
#include "disc/scan/PrintedBoxes.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/paint/RegistrationMarks.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
// A file saying less than this many pixels an inch says nothing of the page:
// cameras and phones write 72, and a scanner scans at 100 dpi or more.
constexpr double LeastScannerDpi = 100;
// A flatbed scan maps the page by a turn and a scale: its pixels per mm are the
// same all over the page, within this share. A photo's are not.
constexpr double FlatWithin = 0.005;

// Scan pixels per millimetre at a point of the disc, through `toScan`.
double ScanPixelsPerMm(const QTransform& toScan, QPointF at)
{
    const QPointF o = toScan.map(at);
    const QPointF dx = toScan.map(at + QPointF(1, 0)) - o, dy = toScan.map(at + QPointF(0, 1)) - o;
    return std::sqrt(std::abs(dx.x() * dy.y() - dx.y() * dy.x()));
}

// The page's printed size against its own, from the scanner's resolution the
// file records; 0 when the file records none or the scan is a photo, whose
// pixels say nothing of millimetres.
double PrintScale(const QImage& scan, const FoundDisc& found)
{
    const double fileDpi = scan.dotsPerMeterX() * MmPerInch / 1000;
    if (fileDpi < LeastScannerDpi || std::abs(scan.dotsPerMeterY() - scan.dotsPerMeterX()) > 2)
        return 0;
    const QRectF extent = MarkedExtent(found.disc.settings);
    const double middle = ScanPixelsPerMm(found.discToScan, extent.center());
    for (const QPointF corner : {extent.topLeft(), extent.topRight(), extent.bottomLeft(), extent.bottomRight()})
        if (std::abs(ScanPixelsPerMm(found.discToScan, corner) / middle - 1) > FlatWithin)
            return 0;
    const double scale = middle / (fileDpi / MmPerInch);
    // Far from any printer's scaling, the file's resolution is not the scanner's.
    return scale > 0.5 && scale < 1.5 ? scale : 0;
}

// A page in colour shows its blue guides and code; in grey no pixel of the
// disc has more than a JPEG's few levels between its channels.
bool InGrey(const QImage& scan, const FoundDisc& found)
{
    constexpr int Grid = 64;
    constexpr int MostChroma = 12; // a colour scan's light-blue guides are far above it
    // A strip's page is mostly paper round its piece: its guides are sought on the piece.
    const QRectF extent = found.disc.IsStripPiece() ? StripPieceOutline(found.disc) : MarkedExtent(found.disc.settings);
    const QRect inside = scan.rect();
    int coloured = 0, seen = 0;
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j) {
            const QPoint at = found.discToScan.map(extent.topLeft() + QPointF(extent.width() * (i + 0.5) / Grid,
                                                                              extent.height() * (j + 0.5) / Grid)).toPoint();
            if (!inside.contains(at))
                continue;
            const QRgb pixel = scan.pixel(at);
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            ++seen;
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > MostChroma;
        }
    return seen > 0 && coloured * 200 < seen; // fewer than half a percent: noise, not guides
}

double Brightness(const PaperWhite& white)
{
    return (white.red + white.green + white.blue) / 3;
}

// "box 3", "box 3 and box 5", "box 3, box 5 and box 7".
QString Listed(QStringList names)
{
    const QString last = names.takeLast();
    return names.isEmpty()
               ? last
               : QCoreApplication::translate("ScanQuality", "%1 and %2", "the last two of a list of boxes")
                     .arg(names.join(QCoreApplication::translate("ScanQuality", ", ", "between boxes in a list")),
                          last);
}

QStringList Named(const QList<PrintedBox>& boxes)
{
    QStringList names;
    for (const PrintedBox& box : boxes)
        names << BoxName(box);
    return names;
}

} // namespace

ScanQuality MeasureScanQuality(const QImage& scan, const FoundDisc& found, const PagePlaces& places,
                               const PaperLight& light)
{
    ScanQuality quality;
    quality.printScale = PrintScale(scan, found);
    quality.grey = found.disc.settings.drawingGuides && InGrey(scan, found);
    for (const BoxPlace& place : places.boxes) {
        if (place.cut)
            quality.cutBoxes << place.box;
        else if (place.uncertainMm > MostUncertainMm)
            quality.uncertainBoxes.append({place.box, place.uncertainMm});
    }
    QList<double> levels;
    for (const PrintedBox& box : PrintedBoxes(found.disc)) {
        const PicturePlacement& place = box.placement;
        const QTransform boxToScan = place.placement * found.discToScan;
        const double dpi = ScanPixelsPerMm(boxToScan, place.box.center()) * MmPerInch;
        quality.leastPictureDpi = levels.isEmpty() ? dpi : std::min(quality.leastPictureDpi, dpi);
        const QPointF at = boxToScan.map(place.box.center());
        levels << Brightness(light.At(at.x(), at.y()));
    }
    quality.boxes = int(levels.size());
    if (levels.isEmpty())
        return quality;
    const double best = *std::max_element(levels.begin(), levels.end());
    quality.boxesInShadow = int(std::count_if(levels.begin(), levels.end(), [&](double l) { return l < ShadowLight * best; }));
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    quality.paperLevel = levels[levels.size() / 2];
    return quality;
}

QStringList ScanWarnings(const ScanQuality& quality)
{
    QStringList warnings;
    if (quality.printScale > 0 && std::abs(quality.printScale - 1) > ScaleTolerance)
        warnings << QCoreApplication::translate("ScanQuality",
                                                "printed at %1 %: print blanks at 100 % (\"actual size\")")
                        .arg(std::lround(quality.printScale * 100));
    if (const long dpi = std::lround(quality.leastPictureDpi); dpi > 0 && dpi < SharpPictureDpi)
        warnings << QCoreApplication::translate("ScanQuality", "pictures at %1 dpi: photograph closer for sharp prints")
                        .arg(dpi);
    if (quality.paperLevel < DarkPaperLevel)
        warnings << QCoreApplication::translate("ScanQuality", "the photo is dark: photograph in more light");
    else if (quality.boxesInShadow > 0)
        warnings << QCoreApplication::translate("ScanQuality",
                                                "%n box(es) were in shadow: photograph the page in even light", nullptr,
                                                quality.boxesInShadow);
    if (quality.grey)
        warnings << QCoreApplication::translate(
            "ScanQuality", "scanned in grey: the blue guides stay in the pictures; scan in colour");
    if (!quality.uncertainBoxes.isEmpty()) {
        QStringList names;
        double most = 0;
        for (const auto& [box, mm] : quality.uncertainBoxes)
            names << BoxName(box), most = std::max(most, mm);
        const QString off =
            names.size() == 1
                ? QCoreApplication::translate(
                      "ScanQuality", "%1 may be %2 mm off: photograph the page sharper, or send the photo uncompressed")
                : QCoreApplication::translate(
                      "ScanQuality",
                      "%1 may be up to %2 mm off: photograph the page sharper, or send the photo uncompressed");
        warnings << off.arg(Listed(names), QString::number(most, 'f', 1));
    }
    if (!quality.cutBoxes.isEmpty())
        warnings << (quality.cutBoxes.size() == 1
                         ? QCoreApplication::translate("ScanQuality",
                                                       "%1 is cut by the photo's edge: photograph the whole page")
                         : QCoreApplication::translate("ScanQuality",
                                                       "%1 are cut by the photo's edge: photograph the whole page"))
                        .arg(Listed(Named(quality.cutBoxes)));
    return warnings;
}
