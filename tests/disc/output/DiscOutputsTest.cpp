// Every output read back: pictures where they belong, the SVG's layers, the PDF
// at exact size with its ruler, tiles for a large disc, the PNG's resolution.
#include "disc/design/DiscGeometry.h"
#include "disc/design/RingGeometry.h"
#include "disc/output/DiscOutputs.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "tests/support/PdfCatalog.h"
#include "tests/support/SvgPictures.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/SvgRaster.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace {

// Frames of one colour each, and a left half in a second colour.
DiscDesign Coloured(int frames)
{
    DiscDesign design;
    for (int k = 0; k < frames; ++k) {
        QImage frame(40, 40, QImage::Format_ARGB32_Premultiplied);
        // Hues are spread evenly round the wheel, 45 degrees apart for 8 frames, so a picture in
        // the wrong sector shows the wrong colour. The value 230 keeps each of them clearly apart
        // from the black half.
        frame.fill(QColor::fromHsv(k * 360 / frames, 255, 230));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                frame.setPixel(x, y, qRgb(0, 0, 0));
        design.frames << frame;
    }
    return design;
}

// The colour on the disc picture at `radius` mm, `angle` radians (y up), offset `across` mm clockwise.
QColor At(const QImage& image, double diameterMm, double angle, double radius, double across = 0)
{
    // Pixels per mm, taking the image to span exactly the diameter with the disc's centre in its
    // middle. The offset runs along (sin, -cos), the unit vector a quarter turn clockwise: at the
    // top of the disc, angle pi/2, that is (1, 0), so a positive `across` goes right. Rows grow
    // downwards, hence the minus on y.
    const double scale = image.width() / diameterMm;
    const double x = radius * std::cos(angle) + across * std::sin(angle);
    const double y = radius * std::sin(angle) - across * std::cos(angle);
    return image.pixelColor(int(image.width() / 2.0 + x * scale), int(image.height() / 2.0 - y * scale));
}

struct SvgPath {
    QString layer, d, stroke, fill;
    double strokeWidth = 0;
    double Reach() const; // the farthest any coordinate lies from the centre
};

// Takes the largest single coordinate, not a true distance, so a point at radius 90 on a diagonal
// counts as only 63.6. A full circle touches the axes and gives its exact radius. The path data
// must hold plain decimals measured from the disc's centre.
double SvgPath::Reach() const
{
    double reach = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("-?[0-9.]+")).globalMatch(d))
        reach = std::max(reach, std::abs(m.captured().toDouble()));
    return reach;
}

// Lists the paths in document order, which the cutting order test relies on. Each takes the label
// of the group opened last; closing tags do not reset it, and a group without a label clears it.
QList<SvgPath> PathsOf(const QByteArray& svg)
{
    QList<SvgPath> paths;
    QXmlStreamReader xml(svg);
    QString layer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"g")
            layer = a.value("http://www.inkscape.org/namespaces/inkscape", "label").toString();
        else if (xml.name() == u"path")
            paths << SvgPath{layer, a.value("d").toString(), a.value("stroke").toString(),
                             a.value("fill").toString(), a.value("stroke-width").toDouble()};
    }
    // A parse error also ends the loop, so without this check a broken document would pass for one
    // with fewer paths.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return paths;
}

// How dark the print is (0 to 255) in the red channel over white paper, so
// that the red cut lines on top count for nothing.
int PrintInk(QRgb pixel)
{
    // Opaque black gives 255, opaque red 0 because its red channel is full, and a fully
    // transparent pixel 0 whatever its colour. Black at alpha 128 gives 128.
    return (255 - qRed(pixel)) * qAlpha(pixel) / 255;
}

// The darkest print ink on a line from `from` to `to` (mm from the centre, y up).
int DarkestOnLine(const QImage& image, double diameterMm, QPointF from, QPointF to)
{
    const double scale = image.width() / diameterMm;
    int darkest = 0;
    // 401 samples step far finer than a pixel on the lines used here: 3 mm at 300 dpi is about 35
    // pixels, so a thin line cannot slip between two samples.
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = from + (to - from) * (i / 400.0);
        darkest = std::max(darkest, PrintInk(image.pixel(int(image.width() / 2.0 + p.x() * scale),
                                                         int(image.height() / 2.0 - p.y() * scale))));
    }
    return darkest;
}

QPointF Polar(double radius, double angle)
{
    return QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

} // namespace

TEST(DiscOutputs, EachPictureStandsInItsSectorTopOutwardMirroredWhenAsked)
{
    for (bool mirror : {false, true}) {
        DiscDesign design = Coloured(8);
        design.settings.mirror = mirror;
        const QImage image = DiscImage(design, 200);
        // 200 dots per inch is 200 / 0.0254, or 7874 dots per metre.
        EXPECT_EQ(image.dotsPerMeterX(), 7874);
        const DiscGeometry g = ComputeGeometry(design.settings, 8);
        const PicturePlace place = g.PlaceFor(1.0);
        // The radius halfway up the picture, since pictures stand on their bottom radius and grow
        // outwards.
        const double middle = place.bottomRadius + place.size.height() / 2;
        for (int k = 0; k < 8; ++k) {
            // A quarter of the width to either side hits the centre of each half, well away from
            // the seam and the picture's borders, where scaling blends colours.
            const QColor right = At(image, 180, g.frameAngles[k], middle, place.size.width() / 4);
            const QColor left = At(image, 180, g.frameAngles[k], middle, -place.size.width() / 4);
            // Column 30 lies in the coloured half, as only columns 0 to 19 are black.
            const QColor frame = design.frames[k].pixelColor(30, 20), black(0, 0, 0);
            // Seen with its top outward, the frame's left half (black) is on the left.
            EXPECT_EQ(mirror ? right : left, black) << "frame " << k << (mirror ? " mirrored" : "");
            EXPECT_EQ(mirror ? left : right, frame) << "frame " << k << (mirror ? " mirrored" : "");
        }
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "outside the disc";
    }
}

TEST(DiscOutputs, SvgHasAPrintLayerAndACutLayerOfRedHairlinesOnly)
{
    DiscDesign design = Coloured(12);
    // One more slit than there are frames, so the count of cuts cannot come out right by following
    // the number of pictures.
    design.settings.slitCount = 13;
    QXmlStreamReader xml(DiscSvg(design, QStringLiteral("disc")));
    QString layer;
    int images = 0, cuts = 0, layers = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            EXPECT_EQ(a.value("width"), u"180mm");
            EXPECT_EQ(a.value("height"), u"180mm");
            // 180 units across 180 mm make one unit one millimetre, which is what lets the stroke
            // widths below be read as mm.
            EXPECT_EQ(a.value("viewBox"), u"0 0 180 180");
        } else if (xml.name() == u"g" && a.value("http://www.inkscape.org/namespaces/inkscape", "groupmode") == u"layer") {
            // Only a group marked as a layer changes the current layer. A plain group inside the
            // cut layer falls through to the next branch and fails there for not being a path.
            layer = a.value("http://www.inkscape.org/namespaces/inkscape", "label").toString();
            ++layers;
        } else if (layer == u"Cut") {
            EXPECT_EQ(xml.name(), u"path") << "only cut geometry on the cut layer";
            EXPECT_EQ(a.value("stroke"), u"#ff0000");
            EXPECT_EQ(a.value("fill"), u"none");
            EXPECT_EQ(a.value("stroke-width"), u"0.025") << "0.001 in, read as a cut";
            ++cuts;
        } else if (xml.name() == u"image") {
            EXPECT_EQ(layer, u"Print");
            EXPECT_TRUE(a.value("http://www.w3.org/1999/xlink", "href").startsWith(u"data:image/png;base64,"));
            ++images;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(layers, 2);
    EXPECT_EQ(images, 12);
    EXPECT_EQ(cuts, 1 + 13 + 1) << "the outline, one per slit, the hole";
}

TEST(DiscOutputs, PdfPrintedAt100PercentMeasuresTheDiameterAndTheRuler)
{
    CurrentTempDir dir;
    DiscDesign design = Coloured(12);
    WriteAll(dir.File("disc.pdf"), DiscPdf(design, Paper::A4, QStringLiteral("disc")));
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Pages"), "1");
    EXPECT_EQ(PdfInfo(dir.File("disc.pdf"), "Page size"), "595 x 842 pts (A4)");
    const int dpi = 200;
    const QImage page = RasterisePdfPage(dir.File("disc.pdf"), dpi, 1);
    ASSERT_FALSE(page.isNull());
    // The outline, the first and last ink on the row through the disc's centre.
    const int centreRow = int((PageMarginMm + 90) / 25.4 * dpi);
    // One pixel at 200 dpi is 0.127 mm, so the tolerance allows a little over two pixels. The row
    // is the top margin plus the disc's 90 mm radius.
    EXPECT_NEAR(InkSpanMm(page, centreRow, dpi), 180, 0.3) << "the disc's diameter in mm";
    // The ruler: the longest dark run on a row below the disc.
    int longest = 0;
    // The search starts 5 mm below the rim, so the disc's own ink cannot be taken for the ruler.
    for (int y = centreRow + int(95 / 25.4 * dpi); y < centreRow + int(110 / 25.4 * dpi); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            // A single light pixel starts the run again, so the ruler must be one unbroken line;
            // 50 mm is about 394 pixels.
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_NEAR(longest * 25.4 / dpi, 50, 0.3) << "the 50 mm ruler";
}

// A tiled disc as much as a whole one, and the file is read without complaint.
TEST(DiscOutputs, PdfAsksViewersToPrintItUnscaled)
{
    CurrentTempDir dir;
    for (const double diameter : {180.0, 300.0}) {
        DiscDesign design = Coloured(12);
        design.settings.diameterMm = diameter;
        const QString pdf = dir.File(QStringLiteral("disc-%1.pdf").arg(diameter));
        WriteAll(pdf, DiscPdf(design, Paper::A4, QStringLiteral("A disc")));
        EXPECT_TRUE(PdfCatalog(pdf).contains("/ViewerPreferences << /PrintScaling /None >>"))
            << PdfCatalog(pdf).toStdString();
        EXPECT_EQ(PdfComplaints(pdf), "");
        EXPECT_EQ(PdfInfo(pdf, "Title"), "A disc");
        // A 180 mm disc fits the 210 mm width of A4, while 300 mm exceeds even its 297 mm length
        // and is split over four pages.
        EXPECT_EQ(PdfInfo(pdf, "Pages"), diameter < 200 ? "1" : "4");
        EXPECT_FALSE(RasterisePdfPage(pdf, 20, diameter < 200 ? 1 : 4).isNull());
    }
}

TEST(DiscOutputs, SvgCutsTheHoleAndTheSlitsBeforeTheOutline)
{
    struct Case { double holeMm; int slits; };
    // The cases take slit counts equal to, above and below the 12 frames, and a disc without a
    // hole.
    for (const Case c : {Case{7, 12}, Case{7, 13}, Case{0, 11}, Case{30, 24}}) {
        DiscDesign design = Coloured(12);
        design.settings.holeMm = c.holeMm;
        design.settings.slitCount = c.slits;
        QList<SvgPath> cuts;
        for (const SvgPath& path : PathsOf(DiscSvg(design, QStringLiteral("disc"))))
            if (path.layer == u"Cut")
                cuts << path;
        // With no hole there is no path for it and the slits start at index 0. For a 7 mm hole and
        // 13 slits, the hole is 0, the slits are 1 to 13 and the outline is 14.
        const int hole = c.holeMm > 0 ? 1 : 0;
        ASSERT_EQ(cuts.size(), hole + c.slits + 1) << c.holeMm << " mm hole";
        if (hole) {
            EXPECT_NEAR(cuts.first().Reach(), c.holeMm / 2, 1e-3) << "the hole first";
        }
        for (int i = hole; i < hole + c.slits; ++i) {
            EXPECT_FALSE(cuts[i].d.contains(u'C')) << "slit " << i << ": straight sides, no curve";
            // Reach shrinks to about 0.71 of the radius on a diagonal, so the bound is kept low
            // enough to hold for a slit at any angle: one ending at 90 mm still gives at least
            // 63.6.
            EXPECT_GT(cuts[i].Reach(), 45) << "slit " << i << " reaches the rim";
        }
        EXPECT_TRUE(cuts.last().d.contains(u'C'));
        EXPECT_NEAR(cuts.last().Reach(), 90, 1e-3) << "the outline last";
        for (const SvgPath& cut : cuts) {
            EXPECT_EQ(cut.stroke, u"#ff0000");
            EXPECT_EQ(cut.fill, u"none");
            EXPECT_DOUBLE_EQ(cut.strokeWidth, 0.025);
        }
    }
}

TEST(DiscOutputs, SvgPrintLinesAreAsWideAsOnPaperAndShowWhenRasterised)
{
    DiscDesign design = Coloured(12);
    design.settings.guideWeb = true;
    // See-through pictures, so the guide web under them shows everywhere.
    for (QImage& frame : design.frames)
        frame.fill(Qt::transparent);
    const QByteArray svg = DiscSvg(design, QStringLiteral("disc"));
    int hairlines = 0;
    for (const SvgPath& path : PathsOf(svg))
        if (path.layer == u"Print" && path.stroke != u"none") {
            EXPECT_GE(path.strokeWidth, HairlineMm) << path.d.left(40).toStdString();
            // An exact comparison, so the width must be written with enough digits to read back as
            // the same number.
            hairlines += path.strokeWidth == HairlineMm;
        }
    // A lower bound of 22, because other print lines may be hairlines too.
    EXPECT_GE(hairlines, 2 + 8 + 12) << "outline, hole, the web's rings and spokes";

    const QImage image = RasteriseSvg(svg, 300);
    // 180 mm at 300 dpi is 2126 pixels. The sampling below takes its scale from this width, so a
    // wrong size stops the test.
    ASSERT_EQ(image.width(), 2126);
    const DiscGeometry g = ComputeGeometry(design.settings, 12);
    const double between = g.frameAngles[1]; // no slit, mark or arrow on this line
    // The cut line follows the same circle, but its red counts as no ink, so the darkness has to
    // come from the print layer.
    EXPECT_GE(DarkestOnLine(image, 180, Polar(88, between), Polar(91, between)), 120) << "the outline";
    EXPECT_GE(DarkestOnLine(image, 180, Polar(2, between), Polar(5, between)), 120) << "the hole";
    // A spoke of the web lies on each sector border, crossed here on an arc.
    const double border = g.frameAngles[1] + g.sectorAngle / 2, radius = 40;
    // 0.05 radians at 40 mm is 2 mm to each side of the border, enough to cross the spoke.
    EXPECT_GE(DarkestOnLine(image, 180, Polar(radius, border - 0.05), Polar(radius, border + 0.05)), 50)
        << "a spoke of the guide web";
    // This stretch is 4 to 8 mm from the spoke and still inside the sector, whose half angle is
    // 0.26 radians.
    EXPECT_LT(DarkestOnLine(image, 180, Polar(radius, border - 0.2), Polar(radius, border - 0.1)), 10)
        << "white paper beside it";
}

TEST(DiscOutputs, SvgShowsEachRingAtItsRadiusWithItsCount)
{
    DiscDesign design = Coloured(12);
    design.settings.diameterMm = 302;
    // The first inner ring is given its outer radius, 70 mm, and picture height, 20 mm, both
    // checked below. The second gives neither, so only its place relative to its neighbours is
    // tested.
    design.innerRings << InnerRing{Coloured(9).frames, {}, {70, 20}} << InnerRing{Coloured(6).frames, {}, {}};
    ASSERT_TRUE(RingsProblem(design).isEmpty()) << qPrintable(RingsProblem(design));
    const QList<SvgPicture> pictures = PicturesOf(DiscSvg(design, "rings"));
    // Must hold before the loop, which indexes the pictures by ring: 0 to 11, 12 to 20 and 21 to
    // 26.
    ASSERT_EQ(pictures.size(), 12 + 9 + 6);
    const DiscGeometry g = ComputeGeometry(design.settings, 12);
    const double gap = BandGap(302);
    // Outermost first, each ring in its animation order from the top.
    const QList<qsizetype> firsts{0, 12, 21, 27};
    // Keeps the lowest edge of each finished ring, against which the next ring's outer edge is
    // measured.
    QList<double> bottoms;
    for (int ring = 0; ring < 3; ++ring) {
        double outer = 0, bottom = 1e9;
        for (qsizetype i = firsts[ring]; i < firsts[ring + 1]; ++i) {
            outer = std::max(outer, pictures[i].outerEdge);
            bottom = std::min(bottom, pictures[i].bottom);
        }
        // Angles count from the right with y up, so pi / 2 is straight up.
        EXPECT_NEAR(pictures[firsts[ring]].angle, std::numbers::pi / 2, 1e-6) << "ring " << ring + 1;
        if (ring == 0) {
            EXPECT_NEAR(outer, g.bandOuterRadius, 0.1) << "the first ring reaches to the slits' band";
        }
        if (ring == 1) {
            EXPECT_NEAR(outer, 70, 0.1);
            EXPECT_NEAR(pictures[firsts[ring]].height, 20, 0.1);
        }
        if (ring > 0) {
            // The gap is measured from the lowest picture edge of the ring outside to the highest
            // point of this one, so no pair of pictures can come closer, within 0.1 mm.
            EXPECT_LE(outer, bottoms.last() - gap + 0.1) << "ring " << ring + 1 << " inside ring " << ring;
        }
        EXPECT_GE(bottom, g.bandInnerRadius - 0.1) << "ring " << ring + 1 << " clear of the hole";
        bottoms << bottom;
    }
}
