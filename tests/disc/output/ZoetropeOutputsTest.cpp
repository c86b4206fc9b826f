// A zoetrope's strips read back from the files: the SVG's cut lines at the
// drum's lengths, the pictures in order, and the PDF's pieces covering each
// strip with their overlaps, at 100 % on the paper.
#include "disc/output/ZoetropeOutputs.h"
#include "disc/paint/MountingNote.h"
#include "disc/paint/ZoetropePainter.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/SvgRaster.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Checks a drum toy's paper strips from the finished files rather than from the painter's
// internals. ColouredFrames gives each picture its own hue, so that order and width can be read
// from pixels. CutRectangles recovers the cut shapes from the SVG's paths, and other tests
// rasterise the SVG at 10 pixels a millimetre or query the PDF's pages and text. Expected sizes
// come from the drum's diameter and from ComputeZoetrope or LayOutStrips.
QList<QImage> ColouredFrames(int count)
{
    QList<QImage> frames;
    for (int k = 0; k < count; ++k) {
        QImage frame(30, 40, QImage::Format_RGB32);
        // The hues stop short of 300 degrees, so the last picture does not come round to the first
        // one's red: six frames give 0, 50, 100, 150, 200 and 250.
        frame.fill(QColor::fromHsv(k * 300 / count, 255, 230));
        frames << frame;
    }
    return frames;
}

// The rectangles of the Cut layer's paths, in mm, as the SVG says them.
QList<QRectF> CutRectangles(const QByteArray& svg)
{
    QList<QRectF> rects;
    QXmlStreamReader xml(svg);
    bool inCut = false;
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+"));
    while (!xml.atEnd()) {
        xml.readNext();
        // Every group that opens sets the flag afresh, so the cut layer's paths count until the
        // next group starts.
        if (xml.isStartElement() && xml.name() == u"g")
            inCut = xml.attributes().value(QStringLiteral("id")) == u"cut";
        if (!inCut || !xml.isStartElement() || xml.name() != u"path")
            continue;
        // Each rectangle is a move and four lines: five corners.
        QList<double> values;
        for (auto it = number.globalMatch(xml.attributes().value(QStringLiteral("d")).toString()); it.hasNext();)
            values << it.next().captured().toDouble();
        // Five corners of two numbers make ten values a rectangle. The first corner and the third,
        // at i + 4, are diagonal opposites and enough to give it; normalizing makes the drawing
        // direction irrelevant. An incomplete set at the end is skipped.
        for (qsizetype i = 0; i + 9 < values.size(); i += 10)
            rects << QRectF(QPointF(values[i], values[i + 1]), QPointF(values[i + 4], values[i + 5])).normalized();
    }
    return rects;
}

} // namespace

TEST(ZoetropeOutputs, TheSvgCutsTheStripsAtTheDrumsLengths)
{
    ZoetropeSettings s;
    s.drumDiameterMm = 180;
    const int frames = 12;
    const ZoetropeStrips z = ComputeZoetrope(s, frames);
    const QList<QRectF> cuts = CutRectangles(ZoetropeSvg(s, ColouredFrames(frames), QStringLiteral("t")));
    ASSERT_EQ(cuts.size(), frames + 2); // the slits, then the two strips
    // The strip goes once round the drum, about 565.5 mm for a diameter of 180, plus the tab that
    // is glued under.
    const double length = std::numbers::pi * 180 + GlueTabMm;
    const QRectF pictures = cuts[frames], wall = cuts[frames + 1];
    EXPECT_NEAR(pictures.width(), length, 0.1);
    EXPECT_NEAR(wall.width(), length, 0.1);
    EXPECT_NEAR(pictures.height(), z.pictureHeightMm, 0.1);
    EXPECT_NEAR(wall.height(), z.wallHeightMm, 0.1);
    for (int k = 0; k < frames; ++k) {
        // Slits sit in the middle of equal shares of the circumference, without the glue tab. With
        // twelve frames a share is about 47.1 mm, so the first slit is centred near 23.6 mm.
        EXPECT_NEAR(cuts[k].center().x(), (k + 0.5) * std::numbers::pi * 180 / frames, 0.1) << "slit " << k;
        EXPECT_NEAR(cuts[k].width(), z.slitWidthMm, 0.01);
        EXPECT_NEAR(cuts[k].top(), wall.top(), 0.01); // cut from the wall's top down
        EXPECT_NEAR(cuts[k].height(), z.slitHeightMm, 0.01);
    }
}

TEST(ZoetropeOutputs, APraxinoscopesSvgCutsThePicturesAndTheMirrorsNet)
{
    ZoetropeSettings s;
    s.toy = DrumToy::Praxinoscope;
    s.drumDiameterMm = 160;
    const QList<QRectF> cuts = CutRectangles(ZoetropeSvg(s, ColouredFrames(10), QStringLiteral("t")));
    ASSERT_EQ(cuts.size(), 2); // no slits
    EXPECT_NEAR(cuts[0].width(), std::numbers::pi * 160 + GlueTabMm, 0.1);
    // The mirrors form a regular ten-sided prism whose faces lie 40 mm from the axis, a quarter of
    // the drum's diameter. Each face is 2 * 40 * tan(18°), about 26 mm wide, so the net is about
    // 260 mm plus its tab.
    EXPECT_NEAR(cuts[1].width(), 10 * 2 * 40 * std::tan(std::numbers::pi / 10) + GlueTabMm, 0.1);
    EXPECT_NEAR(cuts[1].height(), 40, 0.01);
}

TEST(ZoetropeOutputs, PicturesGoRoundTheStripInOrderAndWidenedWhenAsked)
{
    ZoetropeSettings s;
    s.drumDiameterMm = 150;
    const int frames = 6;
    const QList<QImage> pictures = ColouredFrames(frames);
    for (bool widened : {false, true}) {
        s.widened = widened;
        const ZoetropeStrips z = ComputeZoetrope(s, frames);
        const QImage drawn = RasteriseSvg(ZoetropeSvg(s, pictures, QStringLiteral("t")), 254); // 10 px a mm
        // The drawing begins 2 mm outside the strips, so 2 is added before scaling: 0 mm is pixel
        // 20.
        const auto px = [](double mm) { return int(std::lround((mm + 2) * 10)); };
        const int row = px(z.pictureHeightMm / 2);
        for (int k = 0; k < frames; ++k) {
            const double centre = (k + 0.5) * z.frameWidthMm;
            EXPECT_EQ(QColor(drawn.pixel(px(centre), row)).hue(), pictures[k].pixelColor(0, 0).hue()) << k;
            // Drawn 30:40, as wide as the strip's height allows; widened by 1 / 0.75.
            const double width = z.pictureHeightMm * 0.92 * 30 / 40 / (widened ? 0.75 : 1);
            int left = px(centre), right = px(centre);
            // Walks outwards from the centre until the colour ends, at a transparent or a pale
            // pixel, which gives the picture's edges as drawn.
            while (qAlpha(drawn.pixel(left - 1, row)) > 0 && QColor(drawn.pixel(left - 1, row)).saturation() > 100)
                --left;
            while (qAlpha(drawn.pixel(right + 1, row)) > 0 && QColor(drawn.pixel(right + 1, row)).saturation() > 100)
                ++right;
            // Both end pixels belong to the picture, hence the + 1. The tolerance of 0.3 mm is
            // three pixels.
            EXPECT_NEAR((right - left + 1) / 10.0, width, 0.3) << k << (widened ? " widened" : "");
        }
    }
}

TEST(ZoetropeOutputs, PdfPiecesCoverEachStripWithOverlapsOnTheirPages)
{
    // Even the smallest drum needs a strip of over 314 mm, longer than A4's 297 mm, so joins
    // between pieces are tested at each size.
    for (double drum : {100.0, 200.0, 300.0}) {
        ZoetropeSettings s;
        s.drumDiameterMm = drum;
        const QSizeF a4(210, 297);
        const QList<StripPiece> pieces = LayOutStrips(s, 12, a4);
        const double length = std::numbers::pi * drum + GlueTabMm;
        for (int strip : {0, 1}) {
            double covered = 0;
            int number = 0;
            for (const StripPiece& p : pieces) {
                if (p.strip != strip)
                    continue;
                // Piece numbers start again at 1 for each strip and follow the order of the list.
                EXPECT_EQ(p.number, ++number);
                // The first piece starts at 0 and each later one starts an overlap before the last
                // one's end, so there is no gap where they are glued.
                EXPECT_NEAR(p.from, covered > 0 ? covered - StripOverlapMm : 0, 1e-9) << drum;
                EXPECT_LE(p.at.x() + (p.to - p.from), 297 - PageMarginMm + 1e-9) << drum; // within the landscape page
                covered = p.to;
            }
            // The last piece ends exactly at the strip's full length, glue tab included.
            EXPECT_NEAR(covered, length, 1e-9) << drum << " strip " << strip;
        }
        CurrentTempDir dir;
        WriteAll(dir.File(QStringLiteral("z.pdf")), ZoetropePdf(s, ColouredFrames(12), Paper::A4, QStringLiteral("t")));
        // Pages are counted from 0 in the layout, so the last piece's page plus one is the number
        // of pages.
        EXPECT_EQ(PdfInfo(dir.File(QStringLiteral("z.pdf")), QStringLiteral("Pages")).toInt(), pieces.last().page + 1)
            << drum;
        EXPECT_EQ(PdfInfo(dir.File(QStringLiteral("z.pdf")), QStringLiteral("Page size")),
                  QStringLiteral("842 x 595 pts (A4)"));
    }
}

TEST(ZoetropeOutputs, EveryStripPageAndTheSvgSayWhichWayTheDrumTurnsAndHowToMountThem)
{
    CurrentTempDir dir;
    for (DrumToy toy : {DrumToy::Zoetrope, DrumToy::Praxinoscope}) {
        ZoetropeSettings s;
        s.toy = toy;
        s.drumDiameterMm = 200;
        const QString words = MountingWords(toy);
        ASSERT_TRUE(words.startsWith(QStringLiteral("Turn the drum this way (counter-clockwise from above).")));
        const QString pdf = dir.File(QStringLiteral("strips.pdf"));
        WriteAll(pdf, ZoetropePdf(s, ColouredFrames(12), Paper::A4, QStringLiteral("t")));
        const int pages = PdfInfo(pdf, QStringLiteral("Pages")).toInt();
        ASSERT_GE(pages, 2);
        // Simplifying the text joins lines that were wrapped on the page, so the instructions
        // match wherever they break.
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(PdfText(pdf, page).simplified().contains(words)) << PdfText(pdf, page).toStdString();
        const QByteArray svg = ZoetropeSvg(s, ColouredFrames(12), QStringLiteral("t"));
        // The words stand in the SVG as escaped markup, so they are escaped in the same way before
        // the search.
        EXPECT_TRUE(QString::fromUtf8(svg).contains(words.toHtmlEscaped())) << int(toy);
        // The arrow's head lies below the strips, at their left, pointing left.
        const QImage drawn = RasteriseSvg(svg, 254); // 10 px a mm, from (-2, -2)
        const QRectF strips = ZoetropeExtent(s, 12);
        // The final + 2 allows for the drawing's origin at -2 mm, and the factor 10 turns
        // millimetres into pixels.
        const int row = int(std::lround((strips.bottom() + 2 + MountingNoteMm / 2 + 2) * 10));
        // Ink has to be both nearly opaque and dark, because a transparent background can also
        // read as black.
        const auto inked = [&](int x, int y) { return qAlpha(drawn.pixel(x, y)) > 200 && qGray(drawn.pixel(x, y)) < 100; };
        // Pixels 45 and 120 lie 2.5 mm and 10 mm from the strips' left end. The checks after this
        // look 1.2 mm higher, where only the wide head should still be inked, and then 3 mm
        // higher, above the head.
        EXPECT_TRUE(inked(45, row) && inked(120, row)) << "the arrow's head and shaft";
        EXPECT_TRUE(inked(45, row - 12)) << "its head is wide at the left end";
        EXPECT_FALSE(inked(120, row - 12)) << "its shaft thin";
        EXPECT_FALSE(inked(45, row - 30)) << "nothing over it";
    }
}
