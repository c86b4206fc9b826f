/*
 * Turns a clean page image into what a scanner or phone would deliver, and lists ready-made looks
 * for both. MakeScan runs the steps in physical order: print shrink and paper wave on the page,
 * then placing it turned and tilted on a background, then lens, blur, light and grain, and last
 * the cut and JPEG. The returned pageToScan describes the placing alone, not the shrink, wave or
 * lens. Randomness comes from the look's seed, so a look gives the same grain each time.
 */
#include "tests/support/SyntheticScan.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Radians = std::numbers::pi / 180;

// The page's corners (centred, scan pixels) as a camera sees them when the page
// is turned `tilt` about an axis lying `towards` in the picture, from a
// distance of one page diagonal (a phone held close).
QPolygonF Tilted(QSizeF size, double tilt, double towards)
{
    const double distance = std::hypot(size.width(), size.height());
    const QPointF axis(std::cos(towards * Radians), std::sin(towards * Radians));
    const QPointF across(-axis.y(), axis.x());
    QPolygonF quad;
    for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
        const QPointF p(corner.x() * size.width() / 2, corner.y() * size.height() / 2);
        // The corner is split into a part along the axis, which the tilt leaves alone, and a part
        // off it, which is foreshortened by the cosine and moved in depth by the sine.
        const double along = QPointF::dotProduct(p, axis), off = QPointF::dotProduct(p, across);
        const double depth = off * std::sin(tilt * Radians);
        const QPointF flat = axis * along + across * (off * std::cos(tilt * Radians));
        // Farther points shrink towards the centre. For a 300 x 400 page the distance is 500;
        // tilted 30 degrees about the horizontal, the corner (150, 200) has depth 100 and lands at
        // about (125, 144), while (-150, -200) comes nearer and lands at about (-188, -217).
        // Without tilt the factor is 1.
        quad << flat * (distance / (distance + depth));
    }
    return quad;
}

// A running mean over 2 radius + 1 pixels, along each line then each column.
void BlurLine(QRgb* first, int count, qsizetype stride, int radius, std::vector<QRgb>& copy)
{
    // The line is overwritten as it is averaged, while later pixels still need the old values. The
    // caller's buffer is reused so that not every line allocates.
    copy.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        copy[size_t(i)] = first[i * stride];
    int r = 0, g = 0, b = 0;
    // Beyond either end the end pixel is repeated, so the window always holds 2 radius + 1 values
    // and edges do not darken.
    const auto at = [&](int i) { return copy[size_t(std::clamp(i, 0, count - 1))]; };
    for (int i = -radius; i <= radius; ++i)
        r += qRed(at(i)), g += qGreen(at(i)), b += qBlue(at(i));
    const int n = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        first[i * stride] = qRgb(r / n, g / n, b / n);
        // The window slides by one: the pixel entering on the right is added and the one leaving
        // on the left is taken off, so the cost does not grow with the radius. With radius 1, the
        // values 0, 0, 90 become 0, 30, 60.
        const QRgb in = at(i + radius + 1), out = at(i - radius);
        r += qRed(in) - qRed(out), g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
    }
}

// Blurs in place by averaging rows and then columns, which together give the mean over a square.
// The image must have 32 bits per pixel; a radius of 0 or less leaves it as it is.
void BoxBlur(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    std::vector<QRgb> copy;
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    // The step from one row to the next counted in pixels, since the pointer is to QRgb; the
    // column pass uses it as its stride.
    const qsizetype stride = image.bytesPerLine() / 4;
    for (int y = 0; y < image.height(); ++y)
        BlurLine(pixels + y * stride, image.width(), 1, radius, copy);
    for (int x = 0; x < image.width(); ++x)
        BlurLine(pixels + x, image.height(), stride, radius, copy);
}

// Nearly normal grain, cheaply: the sum of four uniform numbers, scaled.
class Grain {
public:
    // The state must not be 0, from which the shifts below would never get away, so the lowest bit
    // is set. Four uniform numbers have a summed variance of 4/12, a deviation of 1/sqrt(3), hence
    // the factor sqrt(3).
    Grain(quint32 seed, double deviation) : state(seed * 2654435761u | 1u), scale(deviation * std::sqrt(3.0)) {}
    int Next()
    {
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            sum += int(state & 0xFFFF);
        }
        // The sum lies from 0 to just under 4, so taking off 2 centres it on zero. No grain
        // exceeds 2 * scale: with a deviation of 3 that is about 10 levels.
        return int(std::lround((sum / 65536.0 - 2) * scale));
    }

private:
    quint32 state;
    double scale;
};

// How much of a hand's shadow falls on a pixel, 0 to 1: a round shadow a
// third of the image across, left of its middle, its edge softened over a
// tenth of the image (a hand held well above the page).
double ShadowAt(double x, double y, QSize size)
{
    const double across = std::max(size.width(), size.height());
    const double d = std::hypot(x - 0.38 * size.width(), y - 0.42 * size.height()) / across;
    // Full shadow up to a distance of 0.12 of the longer side, none from 0.22 on, and half at
    // 0.17.
    return std::clamp((0.22 - d) / 0.1, 0.0, 1.0);
}

// Darker towards one side, under a hand's shadow, and grainy.
void LightAndNoise(QImage& image, const ScanLook& look)
{
    Grain grain(look.seed, look.noise);
    // The seed also picks the side that darkens: seed 1 gives 77 degrees.
    const double angle = (30 + 47.0 * look.seed) * Radians;
    const QPointF direction(std::cos(angle), std::sin(angle));
    const double extent = std::abs(direction.x()) * image.width() + std::abs(direction.y()) * image.height();
    // The lowest value the direction takes over the image's corners, so that t runs from 0 to
    // about 1 whichever way the light falls. Pointing left across 100 pixels, start is -100 and
    // extent 100: t is 1 at the left edge and near 0 at the right.
    const double start = std::min(0.0, direction.x() * image.width()) + std::min(0.0, direction.y() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double t = (direction.x() * x + direction.y() * y - start) / std::max(1.0, extent);
            const double shade = look.shadow > 0 ? 1 - look.shadow * ShadowAt(x, y, image.size()) : 1;
            // The light is kept in 256ths for integer arithmetic. With a falloff of 0.3 at t = 1
            // it is 179, which takes a channel value of 200 to 139. The grain is added after that,
            // so dark parts are as grainy as bright ones.
            const int light = int(256 * look.exposure * (1 - look.lightFalloff * t) * shade), noise = look.noise > 0 ? grain.Next() : 0;
            const auto channel = [&](int value, int grainOfIts) { return std::clamp((value * light >> 8) + grainOfIts, 0, 255); };
            // Grey grain shares one number among the channels; colour grain draws two more, so
            // switching it on changes the whole sequence for a given seed.
            const int green = look.colourNoise ? grain.Next() : noise, blue = look.colourNoise ? grain.Next() : noise;
            line[x] = qRgb(channel(qRed(line[x]), noise), channel(qGreen(line[x]), green), channel(qBlue(line[x]), blue));
        }
    }
}

// The page moved by the look's wave. The move is across the wave and its size
// depends only on the distance along it, so each pixel's source is exactly
// itself less the move.
QImage Waved(const QImage& original, double pageDpi, const ScanLook& look)
{
    const QImage page = original.convertToFormat(QImage::Format_RGB32);
    const double perMm = pageDpi / 25.4, angle = look.waveDegrees * Radians;
    const QPointF along(std::cos(angle), std::sin(angle)), across(-along.y(), along.x());
    const double amplitude = look.waveMm * perMm, wavelength = look.wavelengthMm * perMm;
    const double phase = 0.7 * look.seed; // where the crests fall
    QImage waved(page.size(), QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(waved.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const double t = along.x() * (x + 0.5) + along.y() * (y + 0.5);
            // t is measured in page pixels from the top left corner, at pixel centres, and
            // amplitude and wavelength have been converted to the same unit.
            double move = amplitude * std::sin(2 * std::numbers::pi * t / wavelength + phase);
            // A positive radius confines the wave to a circle around waveCentre, given as
            // fractions of the page; otherwise the whole page waves.
            if (look.waveRadiusMm > 0) {
                const double r = std::hypot(x + 0.5 - look.waveCentre.x() * page.width(),
                                            y + 0.5 - look.waveCentre.y() * page.height()) / (look.waveRadiusMm * perMm);
                // Full strength out to 0.8 of the radius, then a smooth fall to nothing at the
                // edge (half at 0.9), so that the wave ends without a step in the lines.
                const double fade = std::clamp((1 - r) / 0.2, 0.0, 1.0);
                move *= fade * fade * (3 - 2 * fade);
            }
            // Each target pixel looks up its source, so no holes can open. The nearest pixel is
            // taken, and what would come from beyond the page is white.
            const int sx = int(std::lround(x - move * across.x())), sy = int(std::lround(y - move * across.y()));
            line[x] = sx >= 0 && sy >= 0 && sx < page.width() && sy < page.height() 
                          ? reinterpret_cast<const QRgb*>(page.constScanLine(sy))[sx]
                          : qRgb(255, 255, 255);
        }
    }
    return waved;
}

// The picture as a lens with barrel distortion draws it: each pixel taken from
// further out the further it lies from the middle (a corner by `barrel` of its
// distance), read between pixels.
QImage ThroughLens(const QImage& image, double barrel, QColor outside)
{
    QImage lensed(image.size(), QImage::Format_RGB32);
    const QPointF middle(image.width() / 2.0, image.height() / 2.0);
    const double cornerSquared = QPointF::dotProduct(middle, middle);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(lensed.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - middle;
            // At a corner the squared distance equals cornerSquared, so the factor is 1 + barrel;
            // halfway out it is 1 + barrel / 4. The half pixel measures from pixel centres and is
            // taken off again to get an index.
            const QPointF from = middle + d * (1 + barrel * QPointF::dotProduct(d, d) / cornerSquared) - QPointF(0.5, 0.5);
            const int x0 = int(std::floor(from.x())), y0 = int(std::floor(from.y()));
            // Reading between pixels needs the right and lower neighbours too, so a source without
            // all four gets the background colour.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= w || y0 + 1 >= h) {
                line[x] = outside.rgb();
                continue;
            }
            const double fx = from.x() - x0, fy = from.y() - y0;
            const QRgb* top = reinterpret_cast<const QRgb*>(image.constScanLine(y0)) + x0;
            const QRgb* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(y0 + 1)) + x0;
            const auto mix = [&](int (*channel)(QRgb)) {
                return int(std::lround((channel(top[0]) * (1 - fx) + channel(top[1]) * fx) * (1 - fy) +
                                       (channel(bottom[0]) * (1 - fx) + channel(bottom[1]) * fx) * fy));
            };
            line[x] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return lensed;
}

// Encodes and decodes in memory so that the pixels carry real compression marks, and returns RGB32
// like the other steps.
QImage Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPG");
    reader.setAllocationLimit(0); // a 600 dpi page is larger than Qt's default limit
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

SyntheticScan MakeScan(const QImage& page, double pageDpi, const ScanLook& look)
{
    // Scan pixels for each page pixel: a 300 dpi page scanned at 150 dpi gives 0.5.
    const double scale = look.dpi / pageDpi;
    QImage source = page;
    if (look.printScale != 1) {
        // The printer shrank the page's content about its middle; the paper stays as large.
        source = QImage(page.size(), QImage::Format_RGB32);
        source.fill(Qt::white);
        QPainter painter(&source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(page.width() / 2.0, page.height() / 2.0);
        painter.scale(look.printScale, look.printScale);
        painter.drawImage(QPointF(-page.width() / 2.0, -page.height() / 2.0), page);
    }
    if (look.waveMm != 0)
        source = Waved(source, pageDpi, look);
    if (scale < 1) // averaged down first, as a scanner's sensor does
        source = source.scaled(std::max(1, int(std::lround(page.width() * scale))),
                             std::max(1, int(std::lround(page.height() * scale))), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    const QSizeF size(page.width() * scale, page.height() * scale);
    // The page is tilted first and then turned within the picture, so the tilt's axis turns along
    // with the page.
    const QPolygonF quad = QTransform().rotate(look.degrees).map(Tilted(size, look.tiltDegrees, look.tiltTowardsDegrees));
    const double margin = look.marginMm / 25.4 * look.dpi;
    const QRectF bounds = quad.boundingRect();
    // Moves the outline so that its bounding box starts one margin in from the top left; the image
    // made below leaves the same margin on the far sides.
    const QPolygonF placed = quad.translated(QPointF(margin, margin) - bounds.topLeft());
    SyntheticScan scan;
    // Four corners: QPolygonF(QRectF) closes itself with a fifth, which quadToQuad refuses.
    const QPolygonF sourceCorners{QPointF(0, 0), QPointF(source.width(), 0), QPointF(source.width(), source.height()),
                                  QPointF(0, source.height())};
    QTransform sourceToScan;
    if (!QTransform::quadToQuad(sourceCorners, placed, sourceToScan))
        qFatal("MakeScan: the page's corners cannot be mapped onto the scan");
    // The left factor applies first: page pixels to source pixels, then to the scan. It uses the
    // source's actual size, since averaging down rounds to whole pixels; when nothing was scaled
    // down it is 1.
    scan.pageToScan = QTransform::fromScale(double(source.width()) / page.width(), double(source.height()) / page.height()) *
                      sourceToScan;
    scan.image = QImage(int(std::ceil(bounds.width() + 2 * margin)), int(std::ceil(bounds.height() + 2 * margin)),
                        QImage::Format_RGB32);
    scan.image.fill(look.background);
    {
        // The painter lives in its own block so that it has let go of the image before the later
        // steps replace or rewrite it.
        QPainter painter(&scan.image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // White paper is laid down in scan pixels before the transform is set, under the picture
        // drawn through it.
        painter.drawPolygon(placed);
        painter.setTransform(sourceToScan);
        painter.drawImage(0, 0, source);
    }
    if (look.barrel != 0)
        scan.image = ThroughLens(scan.image, look.barrel, look.background);
    // The blur comes before the grain, which would otherwise be averaged away; it stands for the
    // optics, the grain for the sensor.
    BoxBlur(scan.image, int(std::lround(look.blurPx)));
    if (look.noise > 0 || look.lightFalloff > 0 || look.shadow > 0 || look.exposure != 1)
        LightAndNoise(scan.image, look);
    // Only a page seen straight on has one resolution to record. 300 dpi is stored as 11811 dots
    // per metre.
    if (look.tiltDegrees == 0) {
        scan.image.setDotsPerMeterX(int(std::lround(look.dpi / 0.0254)));
        scan.image.setDotsPerMeterY(int(std::lround(look.dpi / 0.0254)));
    }
    // Cutting on the right leaves the origin where it was, so pageToScan still holds. It follows
    // the lighting, whose falloff and shadow are laid out over the uncut image.
    if (look.cutRight > 0)
        scan.image = scan.image.copy(0, 0, std::max(1, int(std::lround(scan.image.width() * (1 - look.cutRight)))),
                                     scan.image.height());
    // Compression comes last so that it works on the grain as well; a negative quality skips it.
    if (look.jpegQuality >= 0)
        scan.image = Jpeg(scan.image, look.jpegQuality);
    return scan;
}

QList<ScanLook> FlatbedScans()
{
    QList<ScanLook> looks;
    const auto add = [&](const QString& name, double dpi, double degrees, double blur, double noise, int quality) {
        ScanLook look;
        look.name = name, look.dpi = dpi, look.degrees = degrees, look.blurPx = blur, look.noise = noise;
        look.jpegQuality = quality, look.background = QColor(250, 250, 250);
        // The seed is the look's place in the list, from 1, so inserting a look before others
        // changes their grain and light direction.
        look.seed = quint32(looks.size() + 1);
        looks << look;
    };
    add(QStringLiteral("150 dpi straight"), 150, 0, 0, 0, -1);
    add(QStringLiteral("150 dpi crooked, JPEG"), 150, 4, 0, 3, 80);
    add(QStringLiteral("200 dpi a quarter turn"), 200, 90, 1, 2, 90);
    add(QStringLiteral("300 dpi upside down"), 300, 180, 1, 2, -1);
    add(QStringLiteral("250 dpi at 137 degrees"), 250, 137, 1, 3, 85);
    add(QStringLiteral("300 dpi a little crooked"), 300, -2.5, 2, 2, 90);
    return looks;
}

QList<ScanLook> PhonePhotos()
{
    QList<ScanLook> looks;
    const auto add = [&](const QString& name, double dpi, double degrees, double tilt, double towards, double falloff,
                         QColor table) {
        ScanLook look;
        look.name = name, look.dpi = dpi, look.degrees = degrees, look.tiltDegrees = tilt;
        look.tiltTowardsDegrees = towards, look.lightFalloff = falloff, look.background = table;
        look.blurPx = 1, look.noise = 5, look.jpegQuality = 75, look.marginMm = 30;
        // Starts at 100, which keeps these seeds apart from the flatbed ones.
        look.seed = quint32(100 + looks.size());
        looks << look;
    };
    add(QStringLiteral("photo from above"), 160, 3, 0, 0, 0.3, QColor(120, 84, 50));
    add(QStringLiteral("photo tilted 15 degrees"), 180, -10, 15, 20, 0.4, QColor(90, 90, 95));
    add(QStringLiteral("photo tilted 30 degrees"), 200, 25, 30, 70, 0.5, QColor(150, 110, 70));
    add(QStringLiteral("photo tilted 30 degrees, upside down"), 170, 185, 30, 200, 0.35, QColor(60, 60, 60));
    add(QStringLiteral("photo tilted 25 degrees sideways"), 140, 80, 25, 135, 0.45, QColor(200, 200, 190));
    // Copied from the last photo added, so it keeps that one's table colour, margin and tilt axis
    // (135 degrees); adding another photo before this line changes them.
    ScanLook dim = looks.last();
    dim.name = QStringLiteral("dim photo, small, blurred, strong JPEG");
    dim.dpi = 100, dim.degrees = -35, dim.tiltDegrees = 20, dim.lightFalloff = 0.6, dim.noise = 8, dim.blurPx = 2;
    dim.jpegQuality = 45, dim.seed = 200;
    looks << dim;
    return looks;
}
