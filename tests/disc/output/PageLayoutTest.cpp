// Pages of a disc at 100 %: whole on one page whenever it fits the printable
// area (turning the page if that helps), tiles otherwise, and on every page the
// ruler and label, all inside 5 mm margins. Written as real PDFs and read back.
#include "disc/output/DiscOutputs.h"
#include "disc/paint/BlankDisc.h"
#include "disc/output/PageLayout.h"
#include "tests/support/Animations.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Works at two levels: some tests compare the geometry from LayOutPages in millimetres, others
// write the PDF from DiscPdf to a temporary directory and measure its pixels or read its text.
// Ball supplies the design, twelve bouncing-ball frames with just the diameter varied. InkBox and
// LongestDarkRunMm turn a rasterised page back into measurements, and PrintableOf gives the area
// that laid-out discs, tiles and marks must stay within. The ruler test joins both levels, looking
// in the drawn page at the spot the layout names.
DiscDesign Ball(double diameterMm)
{
    DiscDesign design;
    design.settings.diameterMm = diameterMm;
    design.frames = BouncingBall(12);
    return design;
}

// Goes into failure messages and, in the margin test, into file names. The last branch answers A3
// for whatever is not A4 or Letter, so a further paper in the cases needs a branch of its own.
const char* Name(Paper paper)
{
    return paper == Paper::A4 ? "A4" : paper == Paper::Letter ? "Letter" : "A3";
}

QSizeF PaperMm(Paper paper)
{
    return PaperPageSize(paper).size(QPageSize::Millimeter);
}

// Takes 5 mm off each side, so 210 x 297 gives 200 x 287 starting at (5, 5). The margin is written
// out here instead of using PageMarginMm, so a layout with a smaller margin fails even if that
// constant shrinks with it.
QRectF PrintableOf(QSizeF pageMm)
{
    return QRectF(5, 5, pageMm.width() - 10, pageMm.height() - 10);
}

// Every page of a PDF as pdftoppm draws it at `dpi`, in order.
QList<QImage> RasteriseAll(const QString& pdf, int dpi)
{
    // The images land beside the PDF, in the caller's temporary directory, and the prefix keeps
    // one PDF's pages apart from another's.
    const QString prefix = pdf + QStringLiteral("-all");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-gray", "-png", pdf, prefix});
    // The outcome is not looked at here: if pdftoppm cannot start, no file matches below and the
    // empty list fails the caller's page count.
    process.waitForFinished(300000);
    QList<QImage> pages;
    const QFileInfo info(prefix);
    // Sorting by name gives page order because pdftoppm pads page numbers to equal width, as in 01
    // to 88. Grayscale8 then gives the one byte per pixel that InkBox reads.
    for (const QString& name : QDir(info.path()).entryList({info.fileName() + "-*.png"}, QDir::Files, QDir::Name))
        pages << QImage(info.path() + u'/' + name).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

// The box around everything drawn (any pixel not white), in pixels.
QRect InkBox(const QImage& page)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. A page with no ink
    // therefore returns an invalid box, which callers must check before using its edges.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (row[x] < 250)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The longest run of dark pixels on any row of `rows`, in mm.
double LongestDarkRunMm(const QImage& page, int firstRow, int lastRow, int dpi)
{
    int longest = 0;
    // Clamped to the image, so a band that reaches past an edge is cut short, and one wholly
    // outside gives 0.
    for (int y = std::max(0, firstRow); y <= std::min(lastRow, page.height() - 1); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            // A single light pixel ends the run, so text or a broken line cannot add up to a long
            // one.
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    // Pixels to mm through 25.4 mm an inch: 295 pixels at 150 dpi are 49.95 mm.
    return longest * 25.4 / dpi;
}

} // namespace

TEST(PageLayout, EveryPageKeepsItsDrawingInsideTheMarginsAndADiscThatFitsTakesOnePage)
{
    struct Case {
        double diameterMm;
        Paper paper;
        int pages; // 0: tiled, more than one page
    };
    // 200 mm on A4 is the tight case, exactly the 210 - 10 mm between the margins. On A3 that
    // width is 287 mm, so 280 still fits whole, while 400 does not.
    const QList<Case> cases = {
        {20, Paper::A4, 1},   {50, Paper::A4, 1},     {80, Paper::A4, 1},     {107, Paper::A4, 1},
        {180, Paper::A4, 1},  {200, Paper::A4, 1},    {260, Paper::A4, 0},    {280, Paper::A4, 0},
        {400, Paper::A4, 0},  {2000, Paper::A4, 0},   {20, Paper::Letter, 1}, {80, Paper::Letter, 1},
        {200, Paper::Letter, 1}, {260, Paper::Letter, 0}, {400, Paper::Letter, 0}, {20, Paper::A3, 1},
        {107, Paper::A3, 1},  {260, Paper::A3, 1},    {280, Paper::A3, 1},    {400, Paper::A3, 0},
        {2000, Paper::A3, 0},
    };
    CurrentTempDir dir;
    // Coarse, as the 2000 mm discs run to many pages. A pixel is then about 0.85 mm, which sets
    // the tolerance below.
    const int dpi = 30;
    const double pixelMm = 25.4 / dpi;
    for (const Case& c : cases) {
        const std::string name = std::to_string(int(c.diameterMm)) + " mm on " + Name(c.paper);
        const QString pdf = dir.File(QStringLiteral("disc-%1-%2.pdf").arg(c.diameterMm).arg(Name(c.paper)));
        WriteAll(pdf, DiscPdf(Ball(c.diameterMm), c.paper, QStringLiteral("disc")));
        const QList<QImage> pages = RasteriseAll(pdf, dpi);
        if (c.pages == 1)
            EXPECT_EQ(pages.size(), 1) << name << ": the disc fits, so it is not tiled";
        else
            EXPECT_GT(pages.size(), 1) << name;
        // Compares the count the PDF states with the pages actually drawn, so the loop below is
        // known to see them all.
        EXPECT_EQ(PdfInfo(pdf, "Pages"), QString::number(pages.size())) << name;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QRect ink = InkBox(pages[i]);
            // Stops the test here, since an invalid box would make the four distances meaningless.
            ASSERT_TRUE(ink.isValid()) << name << ", page " << i + 1 << " is blank";
            // Pixel edges in mm; a pixel that a line on the margin touches counts as inside.
            const double left = ink.left() * pixelMm, top = ink.top() * pixelMm;
            // QRect::right() is the last pixel inside the box, hence the + 1. With ink up to
            // column 241 of a page 248 pixels wide, 6 pixels or 5.08 mm remain.
            const double right = pages[i].width() * pixelMm - (ink.right() + 1) * pixelMm;
            const double bottom = pages[i].height() * pixelMm - (ink.bottom() + 1) * pixelMm;
            // One pixel of slack: with a 5 mm margin at 30 dpi, ink may begin at about 4.15 mm.
            const double least = PageMarginMm - pixelMm;
            EXPECT_GE(left, least) << name << ", page " << i + 1;
            EXPECT_GE(top, least) << name << ", page " << i + 1;
            EXPECT_GE(right, least) << name << ", page " << i + 1;
            EXPECT_GE(bottom, least) << name << ", page " << i + 1;
        }
    }
}

// The ruler measures 50 mm on the printed page and lies where the layout put
// it, below a whole disc or at the foot of a tile; the page lies as laid out.
TEST(PageLayout, EveryPageCarriesTheRulerWhereTheLayoutPutsItOnAPageOfItsOrientation)
{
    struct Case {
        double diameterMm;
        Paper paper;
        // Counted from 1, as RasterisePdfPage is given it; the layout's list is indexed with one
        // less.
        int page;
    };
    CurrentTempDir dir;
    // Pixels of about 0.17 mm, fine enough for the 0.4 mm allowed on the ruler's length.
    const int dpi = 150;
    for (const Case c : {Case{20, Paper::A4, 1}, Case{80, Paper::Letter, 1}, Case{200, Paper::A4, 1},
                         Case{280, Paper::A4, 2}, Case{400, Paper::A3, 1}}) {
        const std::string name = std::to_string(int(c.diameterMm)) + " mm on " + Name(c.paper);
        const QList<DiscPage> layout = LayOutPages(c.diameterMm, PaperMm(c.paper));
        ASSERT_GE(layout.size(), c.page) << name;
        const DiscPage& page = layout[c.page - 1];
        // Named by diameter alone, so the cases need different diameters to keep their files
        // apart.
        const QString pdf = dir.File(QStringLiteral("ruler-%1.pdf").arg(c.diameterMm));
        WriteAll(pdf, DiscPdf(Ball(c.diameterMm), c.paper, QStringLiteral("disc")));
        const QImage image = RasterisePdfPage(pdf, dpi, c.page);
        ASSERT_FALSE(image.isNull()) << name;
        // Half a millimetre absorbs rounding to whole points and pixels, while a page turned the
        // wrong way would be off by far more, 87 mm on A4.
        EXPECT_NEAR(image.width() * 25.4 / dpi, page.pageMm.width(), 0.5) << name;
        EXPECT_NEAR(image.height() * 25.4 / dpi, page.pageMm.height(), 0.5) << name;
        const auto row = [&](double mm) { return int(mm / 25.4 * dpi); };
        // Searches about 1 mm of rows around the top of the marks, where the ruler's line is
        // expected. This checks length and place at once, since a ruler drawn elsewhere leaves no
        // 50 mm run in the band.
        EXPECT_NEAR(LongestDarkRunMm(image, row(page.marks.top() - 0.5), row(page.marks.top() + 0.5), dpi), 50, 0.4)
            << name << ": the ruler";
    }
}

TEST(PageLayout, AWholeDiscSitsInThePrintableAreaWithItsMarksBelowOrBesideAndApart)
{
    struct Case {
        double diameterMm;
        QSizeF paperMm;
        QPageLayout::Orientation orientation;
        bool beside;
    };
    // The A4 and A3 cases fill the printable width exactly, 200 and 287 mm. On 300 x 200 paper,
    // 180 mm leaves 10 mm below but 110 beside. On 260 x 210, 195 mm leaves 5 below and 55 beside;
    // turned, it leaves 55 below.
    const QList<Case> cases = {
        {20, PaperMm(Paper::A4), QPageLayout::Portrait, false},
        {200, PaperMm(Paper::A4), QPageLayout::Portrait, false},
        {205, PaperMm(Paper::Letter), QPageLayout::Portrait, false},
        {287, PaperMm(Paper::A3), QPageLayout::Portrait, false},
        // Paper whose size is given wider than tall: beside the disc, as it is.
        {180, QSizeF(300, 200), QPageLayout::Portrait, true},
        // Paper given wider than tall that only fits the disc with marks below once turned.
        {195, QSizeF(260, 210), QPageLayout::Landscape, false},
    };
    for (const Case& c : cases) {
        const QList<DiscPage> pages = LayOutPages(c.diameterMm, c.paperMm);
        ASSERT_EQ(pages.size(), 1) << c.diameterMm << " mm";
        const DiscPage& page = pages[0];
        EXPECT_EQ(page.orientation, c.orientation) << c.diameterMm << " mm";
        // Landscape means turned from the way the paper was given, not wider than tall: 260 x 210
        // turned is an upright 210 x 260 page, and 300 x 200 left as it is counts as Portrait.
        EXPECT_EQ(page.pageMm, c.orientation == QPageLayout::Landscape ? c.paperMm.transposed() : c.paperMm);
        // discArea is in the disc's own coordinates, with the origin at its centre, and discAt is
        // where that origin falls on the page. Their sum is the rectangle on the page.
        const QRectF disc(page.discAt + page.discArea.topLeft(), page.discArea.size());
        EXPECT_EQ(page.discArea.size(), QSizeF(c.diameterMm, c.diameterMm)) << "whole";
        const QRectF printable = PrintableOf(page.pageMm);
        EXPECT_TRUE(printable.contains(disc)) << c.diameterMm << " mm";
        EXPECT_TRUE(printable.contains(page.marks)) << c.diameterMm << " mm";
        if (c.beside) {
            EXPECT_GE(page.marks.left() - disc.right(), MarksGapMm) << c.diameterMm << " mm";
            EXPECT_GE(page.marks.width(), MarksWidthMm);
        } else {
            EXPECT_GE(page.marks.top() - disc.bottom(), MarksGapMm) << c.diameterMm << " mm";
            EXPECT_GE(page.marks.height(), MarksHeightMm);
        }
    }
}

TEST(PageLayout, TilesOverlapCoverTheDiscStayInsideTheMarginsAndTakeTheOrientationWithFewerPages)
{
    struct Case {
        double diameterMm;
        QSizeF paperMm;
        int pages;
        QPageLayout::Orientation orientation;
    };
    // 201 mm is just over A4's 200 mm between the margins, so it is tiled. Turned, that width is
    // 287 mm, enough for 280 in one column of two rows. 201 and 260 would go on two turned pages
    // as well, so a tie keeps the paper as given.
    const QList<Case> cases = {
        {201, PaperMm(Paper::A4), 2, QPageLayout::Portrait},
        {260, PaperMm(Paper::A4), 2, QPageLayout::Portrait},
        {280, PaperMm(Paper::A4), 2, QPageLayout::Landscape}, // 2 x 2 upright
        {300, PaperMm(Paper::A4), 4, QPageLayout::Portrait},
        {400, PaperMm(Paper::A3), 2, QPageLayout::Landscape}, // 2 x 2 upright
        {2000, PaperMm(Paper::A4), 88, QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        const QList<DiscPage> pages = LayOutPages(c.diameterMm, c.paperMm);
        ASSERT_EQ(pages.size(), c.pages) << c.diameterMm << " mm";
        const double radius = c.diameterMm / 2;
        // Uniting rectangles gives their bounding box, so this shows how far the tiles reach, not
        // that they meet. The overlap checks between neighbours rule out gaps.
        QRectF covered;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const DiscPage& page = pages[i];
            EXPECT_EQ(page.orientation, c.orientation) << c.diameterMm << " mm";
            const QRectF printable = PrintableOf(page.pageMm);
            const QRectF tile(page.discAt + page.discArea.topLeft(), page.discArea.size());
            EXPECT_TRUE(printable.contains(tile)) << c.diameterMm << " mm";
            EXPECT_TRUE(printable.contains(page.marks)) << c.diameterMm << " mm";
            EXPECT_GE(page.marks.top() - tile.bottom(), MarksGapMm - 1e-9) << "the marks below the tile";
            covered |= page.discArea;
            // Pages run row by row, so the left neighbour is one back and the one above is a whole
            // row back: with two columns, index 3 has 2 to its left and 1 above.
            if (page.column > 0) {
                EXPECT_NEAR(pages[i - 1].discArea.right() - page.discArea.left(), TileOverlapMm, 1e-9);
            }
            if (page.row > 0) {
                EXPECT_NEAR(pages[i - page.columns].discArea.bottom() - page.discArea.top(), TileOverlapMm, 1e-9);
            }
        }
        EXPECT_TRUE(covered.contains(QRectF(-radius, -radius, c.diameterMm, c.diameterMm))) << c.diameterMm << " mm";
    }
}

// The label says what the page is; a disc for a mirror says so, and a blank
// for one says that what is drawn will be seen flipped.
TEST(PageLayout, TheLabelSaysADiscIsForAMirror)
{
    CurrentTempDir dir;
    DiscDesign mirrored = Ball(180);
    mirrored.settings.mirror = true;
    // The diameter stays at its default, which has to be 180 mm for the label expected of all
    // three cases.
    DiscSettings blankSettings;
    blankSettings.mirror = true;
    const struct {
        const char* name;
        DiscDesign design;
        QString said; // empty: no mention of a mirror
    } cases[] = {
        {"plain", Ball(180), ""},
        {"mirrored", mirrored, "for a mirror: the pictures are printed flipped"},
        {"mirrored blank", BlankDesign(blankSettings, 9), "for a mirror: what is drawn is seen flipped"},
    };
    for (const auto& c : cases) {
        const QString pdf = dir.File(QStringLiteral("%1.pdf").arg(c.name));
        WriteAll(pdf, DiscPdf(c.design, Paper::A4, QStringLiteral("disc")));
        // Collapses line breaks and repeated spaces, so a phrase the label wraps over two lines is
        // still found.
        const QString text = PdfText(pdf, 1).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Disc 180 mm, %1 frames").arg(c.design.FrameCount()))) << c.name;
        if (c.said.isEmpty())
            EXPECT_FALSE(text.contains("mirror")) << c.name << ": " << text.toStdString();
        else
            EXPECT_TRUE(text.contains(c.said)) << c.name << ": " << text.toStdString();
    }
}
