#include "disc/scan/ScanToDesign.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/Limits.h"
#include "disc/design/PicturePlacement.h"
#include "disc/paint/BlankDisc.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/BoxPlaces.h"
#include "disc/scan/PaperLight.h"
#include "disc/scan/PrintedBoxes.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/Sharpen.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel at this fraction of the paper's white or lighter is paper; below
// the foot, ink keeps its own level (a marker's red as drawn, not lightened
// with the paper); between, the one runs into the other.
constexpr float PaperKnee = 0.9f;
constexpr float InkFoot = 0.75f;
// How far (of full scale) a pixel may lie from the line between the guides'
// blue and white and still be a guide.
constexpr float GuideTolerance = 0.08f;

// Whether a colour, as a fraction of the paper's white, is the guides' blue
// (or the guides' blue faded into white by blur or a thin line).
bool IsGuide(float r, float g, float b)
{
    const float gr = GuideBlue.redF(), gg = GuideBlue.greenF(), gb = GuideBlue.blueF();
    const float t = (1 - r) / (1 - gr); // how much guide: 0 white, 1 the printed blue
    if (t < 0.05f || t > 1.4f)
        return false;
    return std::abs(g - (1 - t * (1 - gg))) < GuideTolerance && std::abs(b - (1 - t * (1 - gb))) < GuideTolerance;
}

// The scan's colour at a point between pixels; paper white beyond its edges.
void Sample(const QImage& scan, double x, double y, float rgb[3])
{
    x -= 0.5;
    y -= 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    if (x0 < 0 || y0 < 0 || x0 + 1 >= scan.width() || y0 + 1 >= scan.height()) {
        rgb[0] = rgb[1] = rgb[2] = -1; // outside
        return;
    }
    const float fx = float(x - x0), fy = float(y - y0);
    const QRgb* top = reinterpret_cast<const QRgb*>(scan.constScanLine(y0)) + x0;
    const QRgb* bottom = reinterpret_cast<const QRgb*>(scan.constScanLine(y0 + 1)) + x0;
    const auto mix = [&](int (*channel)(QRgb)) {
        const float upper = channel(top[0]) * (1 - fx) + channel(top[1]) * fx;
        const float lower = channel(bottom[0]) * (1 - fx) + channel(bottom[1]) * fx;
        return upper * (1 - fy) + lower * fy;
    };
    rgb[0] = mix(qRed);
    rgb[1] = mix(qGreen);
    rgb[2] = mix(qBlue);
}

// Where a box's guides were printed, in its own frame, with room for the
// scan's blur. Drawn over, they tint the drawing (ink multiplies: a yellow
// marker over the blue top mark is olive), so there the blue is divided out:
// over the top mark always; along a thin line only where the pixel has blue's
// tint, as pencil or black ink over it has, lest a stroke beside it be tinted.
enum class Guide { None, Line, Mark };

class GuideMask {
public:
    GuideMask(const QRectF& box, double lineMm, double blurMm)
        : Box(box), Half(lineMm / 2 + blurMm), Ground(GroundLineY(box)), Mark(TopMark(box))
    {
        const QPointF centre = (Mark[0] + Mark[1] + Mark[2]) / 3;
        for (QPointF& corner : Mark) { // grown by the blur: the corners moved out from its middle
            const QPointF out = corner - centre;
            corner += out * (2 * blurMm / std::max(0.1, std::hypot(out.x(), out.y())));
        }
        MarkBounds = Mark.boundingRect();
    }
    Guide At(QPointF q) const
    {
        if (MarkBounds.contains(q) && Mark.containsPoint(q, Qt::OddEvenFill))
            return Guide::Mark;
        const auto near = [&](double a, double b) { return std::abs(a - b) <= Half; };
        return near(q.x(), Box.left()) || near(q.x(), Box.right()) || near(q.y(), Box.top()) ||
                       near(q.y(), Box.bottom()) || near(q.y(), Ground)
                   ? Guide::Line
                   : Guide::None;
    }

private:
    QRectF Box;
    double Half, Ground;
    QPolygonF Mark;
    QRectF MarkBounds;
};

// `guide`: what was printed where the pixel lies.
QRgb PaperCorrected(const float rgb[3], const PaperWhite& white, bool guides, Guide guide)
{
    if (rgb[0] < 0)
        return qRgb(255, 255, 255);
    float r = rgb[0] / white.red, g = rgb[1] / white.green, b = rgb[2] / white.blue;
    if (guide == Guide::Mark || (guide == Guide::Line && b > r * 1.1f))
        r /= GuideBlue.redF(), g /= GuideBlue.greenF(), b /= GuideBlue.blueF();
    else if (guides && IsGuide(r, g, b))
        return qRgb(255, 255, 255);
    const auto level = [](float v) {
        const float out = v <= InkFoot ? v : InkFoot + (v - InkFoot) * (1 - InkFoot) / (PaperKnee - InkFoot);
        return int(std::lround(std::clamp(out, 0.0f, 1.0f) * 255));
    };
    return qRgb(level(r), level(g), level(b));
}

// Scan pixels per millimetre at a point of the disc, through `toScan`.
double PixelsPerMm(const QTransform& toScan, QPointF at)
{
    const QPointF o = toScan.map(at);
    const QPointF dx = toScan.map(at + QPointF(1, 0)) - o, dy = toScan.map(at + QPointF(0, 1)) - o;
    return std::sqrt(std::abs(dx.x() * dy.y() - dx.y() * dy.x()));
}

// One picture cut out upright from its box on the scan.
// `guideLineMm`: how wide the guides' lines were printed; 0 for a page without them.
// `blurMm`: how far the photo's blur spreads a line beyond a sharp photo's (BlurBeyondSharpMm).
QImage CutPicture(const QImage& scan, const PaperLight& light, const QRectF& box, const QTransform& boxToScan,
                  int largestSide, double guideLineMm, double blurMm)
{
    const bool guides = guideLineMm > 0;
    const double pxPerMm = PixelsPerMm(boxToScan, box.center());
    double scale = pxPerMm;
    if (std::max(box.width(), box.height()) * scale > largestSide)
        scale = largestSide / std::max(box.width(), box.height());
    const int w = std::max(1, int(std::lround(box.width() * scale)));
    const int h = std::max(1, int(std::lround(box.height() * scale)));
    QImage picture(w, h, QImage::Format_RGB32);
    // Picture pixel centres to the box, then to the scan.
    const QTransform toScan = QTransform::fromTranslate(0.5, 0.5) *
                              QTransform::fromScale(box.width() / w, box.height() / h) *
                              QTransform::fromTranslate(box.left(), box.top()) * boxToScan;
    // A pixel and a half of the scan, or as far as the photo's blur spreads the guides.
    const GuideMask mask(box, guideLineMm, std::max({0.15, 1.5 / pxPerMm, 2 * blurMm}));
    const double mmPerX = box.width() / w, mmPerY = box.height() / h;
    float rgb[3];
    for (int j = 0; j < h; ++j) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(j));
        // Along a row the projective map's three terms grow linearly.
        double x = toScan.m21() * j + toScan.m31(), y = toScan.m22() * j + toScan.m32(),
               z = toScan.m23() * j + toScan.m33();
        for (int i = 0; i < w; ++i, x += toScan.m11(), y += toScan.m12(), z += toScan.m13()) {
            const double sx = x / z, sy = y / z;
            Sample(scan, sx, sy, rgb);
            const Guide guide = guides ? mask.At(QPointF(box.left() + (i + 0.5) * mmPerX, box.top() + (j + 0.5) * mmPerY))
                                       : Guide::None;
            line[i] = PaperCorrected(rgb, light.At(sx, sy), guides, guide);
        }
    }
    return Sharpened(picture, blurMm * w / box.width());
}

// How far the photo's blur spreads the page's printed lines beyond a sharp
// photo's, in mm: from the guides' measured profile, less the line's own width
// and what a sharp photo's pixels and resampling leave (six tenths of a pixel,
// as measured on sharp photos); 0 when not measured.
double BlurBeyondSharpMm(const PagePlaces& places, double lineMm, double pxPerMm)
{
    if (places.lineSpreadMm <= 0)
        return 0;
    const double sharpPx = 0.6 / pxPerMm;
    return std::sqrt(std::max(0.0, places.lineSpreadMm * places.lineSpreadMm - lineMm * lineMm / 12 - sharpPx * sharpPx));
}

} // namespace

DiscDesign ScanToDesign(const QImage& scanned, const FoundDisc& found, ScanQuality* quality)
{
    const QImage scan = scanned.format() == QImage::Format_RGB32 ? scanned
                                                                 : scanned.convertToFormat(QImage::Format_RGB32);
    DiscDesign design;
    design.settings = found.disc.settings;
    design.settings.drawingGuides = false;
    design.settings.registrationMarks = false;
    if (found.disc.IsStripPiece()) { // the page's frame is no disc's: the toy's own settings, a disc's defaults beside
        design.settings = DiscSettings();
        design.settings.toy = found.disc.settings.toy;
        design.settings.drum = found.disc.settings.drum;
        design.settings.turnsPerSecond = found.disc.settings.turnsPerSecond;
    }
    const PaperLight light(scan, found.discToScan, MarkedExtent(found.disc.settings));
    // Placed when the page was found; a disc found otherwise is placed here.
    const PagePlaces places = found.places.boxes.isEmpty() ? PlaceBoxes(scan, found.disc, found.discToScan) : found.places;
    if (quality)
        *quality = MeasureScanQuality(scan, found, places, light);
    // Only a page printed with the guides has them to drop: elsewhere a light blue is the picture's own.
    const double guideLineMm = found.disc.settings.drawingGuides ? GuideLineMm(found.disc.settings) : 0;
    design.size = found.disc.size;
    for (const PrintedRing& ring : found.disc.innerRings)
        design.innerRings << InnerRing{{}, {}, ring.size};
    for (const BoxPlace& place : places.boxes) {
        const PrintedBox& box = place.box;
        const int largestSide = std::min(KeptPictureSide, DiscPictureSide(box.ringFrames));
        const double blurMm = BlurBeyondSharpMm(places, guideLineMm, PixelsPerMm(place.boxToScan, box.placement.box.center()));
        const QImage picture = CutPicture(scan, light, box.placement.box, place.boxToScan, largestSide, guideLineMm, blurMm);
        (box.ring == 0 ? design.frames : design.innerRings[box.ring - 1].frames) << picture;
    }
    return design;
}
