// Every output read back: pictures where they belong, the SVG's layers, the PDF
// at exact size with its ruler, tiles for a large disc, the PNG's resolution.
#include "disc/DiscOutputs.h"
#include "disc/DiscGeometry.h"
#include "tests/support/PdfCatalog.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Frames of one colour each, and a left half in a second colour.
DiscDesign Coloured(int frames)
{
    DiscDesign design;
    for (int k = 0; k < frames; ++k) {
        QImage frame(40, 40, QImage::Format_ARGB32_Premultiplied);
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
    const double scale = image.width() / diameterMm;
    const double x = radius * std::cos(angle) + across * std::sin(angle);
    const double y = radius * std::sin(angle) - across * std::cos(angle);
    return image.pixelColor(int(image.width() / 2.0 + x * scale), int(image.height() / 2.0 - y * scale));
}

} // namespace

TEST(DiscOutputs, EachPictureStandsInItsSectorTopOutwardMirroredWhenAsked)
{
    for (bool mirror : {false, true}) {
        DiscDesign design = Coloured(8);
        design.settings.mirror = mirror;
        const QImage image = DiscImage(design, 200);
        EXPECT_EQ(image.dotsPerMeterX(), 7874);
        const DiscGeometry g = ComputeGeometry(design.settings, 8);
        const PicturePlace place = g.PlaceFor(1.0);
        const double middle = place.bottomRadius + place.size.height() / 2;
        for (int k = 0; k < 8; ++k) {
            const QColor right = At(image, 180, g.frameAngles[k], middle, place.size.width() / 4);
            const QColor left = At(image, 180, g.frameAngles[k], middle, -place.size.width() / 4);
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
            EXPECT_EQ(a.value("viewBox"), u"0 0 180 180");
        } else if (xml.name() == u"g" && a.value("http://www.inkscape.org/namespaces/inkscape", "groupmode") == u"layer") {
            layer = a.value("http://www.inkscape.org/namespaces/inkscape", "label").toString();
            ++layers;
        } else if (layer == u"Cut") {
            EXPECT_EQ(xml.name(), u"path") << "only cut geometry on the cut layer";
            EXPECT_EQ(a.value("stroke"), u"#ff0000");
            EXPECT_EQ(a.value("fill"), u"none");
            EXPECT_EQ(a.value("stroke-width"), u"0.01");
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
    EXPECT_NEAR(InkSpanMm(page, centreRow, dpi), 180, 0.3) << "the disc's diameter in mm";
    // The ruler: the longest dark run on a row below the disc.
    int longest = 0;
    for (int y = centreRow + int(95 / 25.4 * dpi); y < centreRow + int(110 / 25.4 * dpi); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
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
        EXPECT_EQ(PdfInfo(pdf, "Pages"), diameter < 200 ? "1" : "4");
        EXPECT_FALSE(RasterisePdfPage(pdf, 20, diameter < 200 ? 1 : 4).isNull());
    }
}
