// Strip blanks for both drum toys, printed as real PDF pages, drawn on by a
// test helper and read back: the pages in any order (and one photographed at
// an angle) come back as the toy's design, every picture where it was drawn;
// a piece missing, one given twice and another blank's page are said.
#include "disc/output/StripBlankOutputs.h"
#include "disc/paint/StripBlank.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanToDesign.h"
#include "disc/scan/StripScans.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/DrawnStrip.h"
#include "tests/support/SyntheticScan.h"

#include <gtest/gtest.h>

namespace {

constexpr double StripDpi = 150;

DiscSettings Toy(Toy toy, double drumMm)
{
    DiscSettings settings;
    settings.toy = toy;
    settings.drum.drumDiameterMm = drumMm;
    return settings;
}

// The one page found in `image`, cut into its pictures.
ScannedStripPiece ReadPiece(const QImage& image, const QString& where)
{
    const QList<FindDiscResult> found = FindDiscs(image);
    EXPECT_EQ(found.size(), 1) << where.toStdString();
    EXPECT_TRUE(found[0].found) << where.toStdString() << ": " << found[0].problem.toStdString();
    if (!found[0].found)
        return {};
    EXPECT_TRUE(found[0].found->disc.IsStripPiece());
    return {found[0].found->disc, ScanToDesign(image, *found[0].found).frames, where};
}

// How far (mm) frame k's dot came back from where it was drawn in its box.
double DotOffMm(const QImage& picture, int k, int frames, QSizeF boxMm)
{
    const QPointF found = FoundDotPlace(picture), drawn = DrawnDotPlace(k, frames);
    if (found.x() < 0)
        return 1e9;
    return std::hypot((found.x() - drawn.x()) * boxMm.width(), (found.y() - drawn.y()) * boxMm.height());
}

TEST(StripBlank, BothToysPagesComeBackInAnyOrder)
{
    const struct {
        const char* name;
        DiscSettings settings;
        int frames, pieces;
    } cases[] = {
        {"zoetrope, 150 mm drum", Toy(Toy::Zoetrope, 150), 12, 3},
        {"praxinoscope, 100 mm drum", Toy(Toy::Praxinoscope, 100), 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<PrintedStripPage> pages = PrintStripBlank(c.settings, c.frames, Paper::A4, StripDpi);
        ASSERT_EQ(pages.size(), c.pieces);
        QList<ScannedStripPiece> read;
        for (int i = 0; i < c.pieces; ++i) { // last first, as a pile comes off the scanner upside down
            const int p = (c.pieces - 1 + i) % c.pieces;
            read << ReadPiece(pages[p].image, QStringLiteral("page %1").arg(p + 1));
            EXPECT_EQ(read.last().page.piece, p + 1);
        }
        const JoinedStrip joined = JoinStripPieces(read, read[0].page.settings);
        ASSERT_TRUE(joined.design) << joined.problems.join(u'\n').toStdString();
        const DiscDesign& design = *joined.design;
        EXPECT_EQ(design.settings.toy, c.settings.toy);
        EXPECT_EQ(design.settings.drum.drumDiameterMm, c.settings.drum.drumDiameterMm);
        ASSERT_EQ(design.FrameCount(), c.frames);
        const QSizeF box = StripPieceBoxes(pages[0].page)[0].size();
        for (int k = 0; k < c.frames; ++k) {
            SCOPED_TRACE(k);
            EXPECT_LT(DotOffMm(design.frames[k], k, c.frames, box), 0.5);
            // At size: as many pixels as the box has millimetres at the scan's resolution.
            EXPECT_NEAR(design.frames[k].width(), box.width() * StripDpi / 25.4, 2);
            EXPECT_NEAR(design.frames[k].height(), box.height() * StripDpi / 25.4, 2);
        }
    }
}

TEST(StripBlank, APhotoOfOnePageAtAnAngle)
{
    const DiscSettings settings = Toy(Toy::Zoetrope, 150);
    const QList<PrintedStripPage> pages = PrintStripBlank(settings, 12, Paper::A4, StripDpi);
    ScanLook look = PhonePhotos()[2]; // tilted 30 degrees, JPEG 75, blurred and grainy
    look.dpi = 150;
    const SyntheticScan photo = MakeScan(pages[1].image, StripDpi, look);
    const ScannedStripPiece piece = ReadPiece(photo.image, look.name);
    EXPECT_EQ(piece.page.piece, 2);
    EXPECT_EQ(piece.page.pieces, 3);
    const QList<QRectF> boxes = StripPieceBoxes(pages[1].page);
    ASSERT_EQ(piece.pictures.size(), boxes.size());
    for (int i = 0; i < int(boxes.size()); ++i)
        EXPECT_LT(DotOffMm(piece.pictures[i], StripPieceFirstFrame(pages[1].page) + i, 12, boxes[i].size()), 0.5) << i;
}

// The pages' codes alone: what is said of pieces missing, twice or of another blank.
TEST(StripBlank, PiecesMissingTwiceOrOfAnotherBlankAreSaid)
{
    const auto page = [](int piece, double drumMm = 150) {
        const DiscSettings settings = Toy(Toy::Zoetrope, drumMm);
        const PrintedDisc printed = StripBlankPage(settings, 12, piece, 3, 196);
        return ScannedStripPiece{printed, QList<QImage>(4, QImage(10, 10, QImage::Format_RGB32)),
                                 QStringLiteral("p%1.jpg").arg(piece)};
    };
    ScannedStripPiece other = page(2, 160);
    other.where = QStringLiteral("other.jpg");
    const struct {
        const char* name;
        QList<ScannedStripPiece> pieces;
        QStringList problems;
    } cases[] = {
        {"one missing", {page(3), page(1)}, {"piece 2 of 3 is missing: scan it too"}},
        {"two missing", {page(2)}, {"piece 1 of 3 is missing: scan it too", "piece 3 of 3 is missing: scan it too"}},
        {"one twice", {page(1), page(2), page(3), page(2)},
         {"piece 2 of 3 is given twice (p2.jpg and p2.jpg): give each piece once"}},
        {"another blank's", {page(1), other, page(3)},
         {"other.jpg is a page of another blank than p1.jpg: read each blank's pages on their own"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JoinedStrip joined = JoinStripPieces(c.pieces, c.pieces[0].page.settings);
        EXPECT_FALSE(joined.design);
        EXPECT_EQ(joined.problems, c.problems);
    }
    const JoinedStrip whole = JoinStripPieces({page(2), page(3), page(1)}, page(1).page.settings);
    ASSERT_TRUE(whole.design);
    EXPECT_EQ(whole.design->FrameCount(), 12);
}

TEST(StripBlank, WhatDoesNotFitAPageIsRefused)
{
    const double a4 = StripBlankFrameMm(PaperPageSize(Paper::A4).size(QPageSize::Millimeter));
    EXPECT_EQ(a4, 196);
    EXPECT_EQ(StripBlankProblem(DrumOf(Toy(Toy::Zoetrope, 800)), 12, a4),
              "Pictures 209.4 mm wide do not fit across a page of the blank (184.0 mm at most): give more frames, a "
              "smaller drum or larger paper.");
    DiscSettings tall = Toy(Toy::Zoetrope, 400);
    tall.drum.drumHeightMm = 300;
    EXPECT_EQ(StripBlankProblem(DrumOf(tall), 24, a4),
              "Pictures 180.0 mm tall do not fit on a page of the blank (126.8 mm at most): give a lower drum wall "
              "or larger paper.");
    EXPECT_EQ(StripBlankPieces(DrumOf(Toy(Toy::Zoetrope, 200)), 15, a4).size(), 4);
}

} // namespace
