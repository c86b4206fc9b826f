// A disc page with registration marks, printed as a real PDF and drawn by
// pdftoppm, turned into scans and photos (SyntheticScan) and found again:
// the settings read back from the code, and the disc's centre and points
// round it where they lie in the scan, within 1 mm on scans and 2 mm on
// photos. Bad inputs say what is wrong in one clause.
#include "disc/output/DiscOutputs.h"
#include "disc/output/PageLayout.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/FindDisc.h"
#include "tests/support/Animations.h"
#include "tests/support/CraftedCode.h"
#include "tests/support/SyntheticScan.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double FindPageDpi = 200;

// What a page without marks is told, with the way to print one that has them.
const QString NoMarks = QStringLiteral("no registration marks found: print the page with them (tessaline-render "
                                       "--blank, or --marks with a disc; in the designer, New Blank Disc, or Print "
                                       "with its registration marks)");

DiscDesign MarkedDisc(double diameterMm, int frames)
{
    DiscDesign design;
    design.settings.diameterMm = diameterMm;
    design.settings.registrationMarks = true;
    design.settings.frameNumbers = true;
    design.settings.holeMm = 6.35;
    design.frames = BouncingBall(frames);
    return design;
}

// The first page of the design's PDF as pdftoppm draws it, and where the disc lies on it.
struct Page {
    QImage image;
    QTransform discToPage; // disc mm -> page pixels
};

Page PrintedMarkedPage(const DiscDesign& design, Paper paper)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("disc.pdf");
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DiscPdf(design, paper, "marked"));
    file.close();
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {"-r", QString::number(FindPageDpi), "-png", "-singlefile", pdf, dir.filePath("page")});
    EXPECT_TRUE(process.waitForFinished(120000));
    const DiscPage page = LayOutPages(design.settings, PaperPageSize(paper).size(QPageSize::Millimeter)).first();
    const double perMm = FindPageDpi / 25.4;
    return {QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32),
            QTransform::fromTranslate(page.discAt.x(), page.discAt.y()) * QTransform::fromScale(perMm, perMm)};
}

const Page& A4Page()
{
    static const Page page = PrintedMarkedPage(MarkedDisc(180, 12), Paper::A4);
    return page;
}

// The largest distance, in mm at the page, between where the found map and
// the true one put the disc's centre and points round it.
double LargestErrorMm(const QTransform& found, const QTransform& truth, double dpi)
{
    double largest = 0;
    for (const QPointF p : {QPointF(0, 0), QPointF(60, 0), QPointF(-60, 0), QPointF(0, 60), QPointF(0, -60),
                            QPointF(85, 0), QPointF(0, -85)}) {
        const QPointF d = found.map(p) - truth.map(p);
        largest = std::max(largest, std::hypot(d.x(), d.y()) / (dpi / 25.4));
    }
    return largest;
}

void ExpectFound(const ScanLook& look, double toleranceMm)
{
    SCOPED_TRACE(look.name.toStdString());
    const Page& page = A4Page();
    const SyntheticScan scan = MakeScan(page.image, FindPageDpi, look);
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    const DiscDesign design = MarkedDisc(180, 12);
    EXPECT_EQ(result.found->disc.settings, design.settings);
    EXPECT_EQ(result.found->disc.frames, 12);
    EXPECT_DOUBLE_EQ(result.found->disc.pictureAspect, 48.0 / 64);
    EXPECT_LT(LargestErrorMm(result.found->discToScan, page.discToPage * scan.pageToScan, look.dpi), toleranceMm);
    EXPECT_LT(result.found->largestResidualMm, toleranceMm);
}

TEST(FindDisc, FindsFlatbedScans)
{
    for (const ScanLook& look : FlatbedScans())
        ExpectFound(look, 1);
}

TEST(FindDisc, FindsPhonePhotos)
{
    for (const ScanLook& look : PhonePhotos())
        ExpectFound(look, 2);
}

// A page with some of it painted over, scanned straight at 200 dpi.
FindDiscResult FindCovered(const QList<QRectF>& coveredMm)
{
    const Page& page = A4Page();
    QImage covered = page.image;
    QPainter painter(&covered);
    for (const QRectF& area : coveredMm)
        painter.fillRect(page.discToPage.mapRect(area), Qt::white);
    painter.end();
    ScanLook look;
    look.dpi = 200;
    return FindDisc(MakeScan(covered, FindPageDpi, look).image);
}

QRectF Around(QPointF centre, double side)
{
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

TEST(FindDisc, SaysWhatIsWrong)
{
    const DiscSettings settings = MarkedDisc(180, 12).settings;
    const QList<QPointF> marks = RegistrationMarkCentres(settings);
    struct Case {
        const char* name;
        QList<QRectF> covered;
        QString problem;
    };
    const QList<Case> cases{
        {"three covered", {Around(marks[0], 12), Around(marks[1], 12), Around(marks[4], 12)},
         "only 3 of the 6 registration marks found: the top-left square, the top-right square and the square left "
         "of the code are hidden; photograph the whole page"},
        {"all but two covered", {Around(marks[0], 12), Around(marks[1], 12), Around(marks[2], 12), Around(marks[3], 12)},
         "only 2 of the 6 registration marks found: photograph the whole page, with its six squares"},
        {"code covered", {SettingsCodeRect(settings).adjusted(-1, -1, 1, 1)}, "the settings code cannot be read"},
        {"code and a corner covered", {SettingsCodeRect(settings).adjusted(-1, -1, 1, 1), Around(marks[2], 12)},
         "the settings code cannot be read; the bottom-left square is hidden: photograph the whole page"},
        {"everything covered", {MarkedExtent(settings)}, NoMarks},
    };
    for (const Case& c : cases) {
        const FindDiscResult result = FindCovered(c.covered);
        EXPECT_FALSE(result.found) << c.name;
        EXPECT_EQ(result.problem, c.problem) << c.name;
    }
}

// Any four of the six marks fix the page (a projective map needs four
// points): each mark covered in turn, then pairs of them; the page is found
// where it lies, and the hidden marks are named.
TEST(FindDisc, FindsFourOrFiveMarks)
{
    const QList<QPointF> marks = RegistrationMarkCentres(MarkedDisc(180, 12).settings);
    QList<QList<int>> coverings;
    for (int k = 0; k < RegistrationMarkCount; ++k)
        coverings << QList<int>{k};
    coverings << QList<int>{0, 3} << QList<int>{1, 2} << QList<int>{0, 1} << QList<int>{2, 3} << QList<int>{4, 5}
              << QList<int>{0, 4} << QList<int>{3, 5} << QList<int>{1, 4};
    const Page& page = A4Page();
    for (const QList<int>& covered : coverings) {
        SCOPED_TRACE(testing::PrintToString(covered));
        QList<QRectF> areas;
        for (const int k : covered)
            areas << Around(marks[k], 12);
        QImage image = page.image;
        QPainter painter(&image);
        for (const QRectF& area : areas)
            painter.fillRect(page.discToPage.mapRect(area), Qt::white);
        painter.end();
        ScanLook look;
        look.dpi = 200, look.degrees = 31 * covered.first() + 7 * covered.size();
        const SyntheticScan scan = MakeScan(image, FindPageDpi, look);
        const FindDiscResult result = FindDisc(scan.image);
        ASSERT_TRUE(result.found) << result.problem.toStdString();
        EXPECT_EQ(result.found->disc.settings, MarkedDisc(180, 12).settings);
        EXPECT_EQ(result.found->hiddenMarks, covered);
        EXPECT_LT(result.found->largestResidualMm, 0.5);
        EXPECT_LT(LargestErrorMm(result.found->discToScan, page.discToPage * scan.pageToScan, look.dpi), 1);
    }
}

TEST(FindDisc, NamesHiddenMarks)
{
    EXPECT_EQ(HiddenMarksWords({}), "");
    EXPECT_EQ(HiddenMarksWords({0}), "the top-left square is hidden");
    EXPECT_EQ(HiddenMarksWords({3, 5}), "the bottom-right square and the square right of the code are hidden");
    EXPECT_EQ(HiddenMarksWords({1, 2, 4}),
              "the top-right square, the bottom-left square and the square left of the code are hidden");
}

// Pages photographed side by side, as one image.
struct SideBySide {
    QImage image;
    QList<QTransform> discToPage;
};

SideBySide PutSideBySide(const QList<Page>& pages)
{
    int width = 0, height = 0;
    for (const Page& page : pages)
        width += page.image.width(), height = std::max(height, page.image.height());
    SideBySide all{QImage(width, height, QImage::Format_RGB32), {}};
    all.image.fill(Qt::white);
    QPainter painter(&all.image);
    int left = 0;
    for (const Page& page : pages) {
        painter.drawImage(left, 0, page.image);
        all.discToPage << page.discToPage * QTransform::fromTranslate(left, 0);
        left += page.image.width();
    }
    return all;
}

// Two and three discs in one photo, alike and not: each found where it lies,
// left to right, with its own settings; a disc whose code is covered is said,
// not dropped.
TEST(FindDisc, FindsEveryDiscInAPhoto)
{
    const Page& a = A4Page();
    const Page b = PrintedMarkedPage(MarkedDisc(150, 9), Paper::A4);
    DiscDesign thirdDesign = MarkedDisc(120, 8);
    thirdDesign.settings.slitCount = 9;
    const Page c = PrintedMarkedPage(thirdDesign, Paper::A4);
    Page covered = a;
    {
        QPainter painter(&covered.image);
        painter.fillRect(a.discToPage.mapRect(SettingsCodeRect(MarkedDisc(180, 12).settings)), Qt::white);
    }
    struct Case {
        const char* name;
        QList<Page> pages;
        QList<DiscSettings> settings; // a default one: not read
        double degrees;
    };
    const QList<Case> cases{
        {"two alike", {a, a}, {MarkedDisc(180, 12).settings, MarkedDisc(180, 12).settings}, 2},
        {"three unlike", {b, a, c}, {MarkedDisc(150, 9).settings, MarkedDisc(180, 12).settings, thirdDesign.settings}, -3},
        {"two, the right one's code covered", {a, covered}, {MarkedDisc(180, 12).settings, DiscSettings{}}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SideBySide photo = PutSideBySide(k.pages);
        ScanLook look;
        look.dpi = 130, look.degrees = k.degrees, look.noise = 3, look.jpegQuality = 85;
        look.background = QColor(110, 90, 70);
        const SyntheticScan scan = MakeScan(photo.image, FindPageDpi, look);
        const QList<FindDiscResult> results = FindDiscs(scan.image);
        ASSERT_EQ(results.size(), k.pages.size());
        for (int i = 0; i < int(results.size()); ++i) {
            SCOPED_TRACE(i);
            if (k.settings[i] == DiscSettings{}) {
                EXPECT_FALSE(results[i].found);
                EXPECT_EQ(results[i].problem, "the settings code cannot be read");
                continue;
            }
            ASSERT_TRUE(results[i].found) << results[i].problem.toStdString();
            EXPECT_EQ(results[i].found->disc.settings, k.settings[i]);
            EXPECT_LT(LargestErrorMm(results[i].found->discToScan, photo.discToPage[i] * scan.pageToScan, look.dpi), 1);
        }
        EXPECT_TRUE(FindDisc(scan.image).found) << "the first that reads";
    }
}

// Children draw squares in squares too: eight lookalikes inside the disc.
TEST(FindDisc, FindsMarksAmongLookalikes)
{
    const Page& page = A4Page();
    QImage drawn = page.image;
    QPainter painter(&drawn);
    painter.setTransform(page.discToPage);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        const QPointF at(-50 + (i % 4) * 33, -25 + (i / 4) * 50);
        const double side = 7 + i; // some the marks' size, some larger
        for (const auto& [scale, colour] : {std::pair{1.0, Qt::black}, {5.0 / 7, Qt::white}, {3.0 / 7, Qt::black}}) {
            painter.setBrush(colour);
            painter.drawRect(QRectF(at - QPointF(side, side) * scale / 2, QSizeF(side, side) * scale));
        }
    }
    painter.end();
    ScanLook look;
    look.dpi = 150, look.degrees = 200;
    const SyntheticScan scan = MakeScan(drawn, FindPageDpi, look);
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    EXPECT_LT(LargestErrorMm(result.found->discToScan, page.discToPage * scan.pageToScan, look.dpi), 1);
}

// A marked corner moved 10 mm, as on a page that is not ours.
TEST(FindDisc, RefusesMarksThatDoNotFit)
{
    const Page& page = A4Page();
    const QList<QPointF> marks = RegistrationMarkCentres(MarkedDisc(180, 12).settings);
    const QRect from = page.discToPage.mapRect(Around(marks[1], 11)).toAlignedRect();
    const QImage mark = page.image.copy(from);
    QImage moved = page.image;
    QPainter painter(&moved);
    painter.fillRect(from, Qt::white);
    painter.drawImage(from.topLeft() + QPoint(int(8 / 25.4 * FindPageDpi), int(6 / 25.4 * FindPageDpi)), mark);
    painter.end();
    ScanLook look;
    look.dpi = 200;
    const FindDiscResult result = FindDisc(MakeScan(moved, FindPageDpi, look).image);
    EXPECT_FALSE(result.found) << (result.found ? result.found->largestResidualMm : 0);
    EXPECT_TRUE(result.problem.startsWith("the marks do not fit a disc page") ||
                result.problem == "only 5 of the 6 registration marks found")
        << result.problem.toStdString();
}

// The code of a 150 mm disc on the page of a 180 mm one: its marks say one
// size, its code another.
TEST(FindDisc, RefusesCodeOfAnotherSize)
{
    const Page& page = A4Page();
    const Page other = PrintedMarkedPage(MarkedDisc(150, 12), Paper::A4);
    const QRect from = other.discToPage.mapRect(SettingsCodeRect(MarkedDisc(150, 12).settings)).toAlignedRect();
    const QRect to = page.discToPage.mapRect(SettingsCodeRect(MarkedDisc(180, 12).settings)).toAlignedRect();
    QImage mixed = page.image;
    QPainter painter(&mixed);
    painter.drawImage(to.topLeft(), other.image.copy(from));
    painter.end();
    ScanLook look;
    look.dpi = 200;
    const FindDiscResult result = FindDisc(MakeScan(mixed, FindPageDpi, look).image);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.problem, "this is not a disc page of ours");
}

TEST(FindDisc, RefusesPicturesOfSomethingElse)
{
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(QColor(130, 100, 70));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) { // rings with dots, squares, text: a busy table
        const QPointF at(40 + (i * 397) % 1500, 40 + (i * 251) % 1100);
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 30 + i % 7 * 5, 30 + i % 5 * 4);
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, 5, 5);
        painter.drawRect(QRectF(at + QPointF(50, 0), QSizeF(20, 20)));
        painter.drawText(at + QPointF(0, 60), QStringLiteral("Tessaline @ 8"));
    }
    painter.end();
    const FindDiscResult result = FindDisc(photo);
    EXPECT_FALSE(result.found);
    EXPECT_FALSE(result.problem.isEmpty());
}

TEST(FindDisc, RefusesTinyAndEmptyImages)
{
    for (const QImage& image : {QImage(), QImage(1, 1, QImage::Format_RGB32), QImage(7, 3, QImage::Format_Grayscale8),
                                QImage(40, 40, QImage::Format_Mono)}) {
        const FindDiscResult result = FindDisc(image);
        EXPECT_FALSE(result.found);
        EXPECT_EQ(result.problem, NoMarks);
    }
}

// A photo that leaves the bottom of the page out: the code's lower rows, and
// the squares beside it, lie beyond its edge, and that is what is said (the
// four corners alone fit the page four ways round).
TEST(FindDisc, SaysTheCodeIsCutOffByThePhotosEdge)
{
    const Page& page = A4Page();
    const DiscSettings settings = MarkedDisc(180, 12).settings;
    ScanLook look;
    look.dpi = 150;
    const SyntheticScan scan = MakeScan(page.image, FindPageDpi, look);
    const QRectF code = (page.discToPage * scan.pageToScan).mapRect(SettingsCodeRect(settings));
    const FindDiscResult result = FindDisc(scan.image.copy(0, 0, scan.image.width(), int(code.top() + code.height() / 4)));
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.problem, "the settings code is cut off by the photo's edge; the square left of the code and the "
                              "square right of the code are hidden: photograph the whole page");
}

// The marks found on any format a loader gives: grey, 24-bit, with alpha.
TEST(FindDisc, ReadsEveryPixelFormat)
{
    ScanLook look;
    look.dpi = 150;
    const QImage scan = MakeScan(A4Page().image, FindPageDpi, look).image;
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_ARGB32,
                                        QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8,
                                        QImage::Format_RGBA64}) {
        const FindDiscResult result = FindDisc(scan.convertToFormat(format));
        EXPECT_TRUE(result.found) << int(format) << ": " << result.problem.toStdString();
    }
}

} // namespace

// A code that reads well but asks for a disc that cannot be made (a hole of
// -1,000,000 mm, a million slits, a picture aspect of 1e-300...) is refused
// with the gate's reason, before anything is cut out or painted for it.
TEST(FindDisc, ACodeAskingForADiscThatCannotBeMadeIsRefusedWithItsReason)
{
    const Page& page = A4Page();
    const PrintedPage printed{page.image, FindPageDpi, page.discToPage};
    for (const CraftedCode& c : CraftedCodes()) {
        SCOPED_TRACE(c.name);
        const FindDiscResult result = FindDisc(WithSettingsCode(printed, MarkedDisc(180, 12).settings, c.said));
        EXPECT_FALSE(result.found);
        EXPECT_TRUE(result.cannotBeMade);
        EXPECT_EQ(result.problem, RefusalOf(c.said));
        EXPECT_TRUE(result.problem.contains(QString::fromUtf8(c.field), Qt::CaseInsensitive))
            << result.problem.toStdString();
    }
    // The same page with an honest code is found: the overprint itself reads.
    const PrintedDisc honest{MarkedDisc(180, 12).settings, 12, 1.25, {}, {}};
    const FindDiscResult result = FindDisc(WithSettingsCode(printed, honest.settings, honest));
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    EXPECT_EQ(result.found->disc, honest);
}

// A page lifted from the desk bends the code away from where the six marks
// put it: a gentle wave is read through it; a steeper one is said to be a page
// not lying flat, and a code covered on a wavy page still as covered.
TEST(FindDisc, ReadsAWavyPageAndSaysWhenItIsTooWavy)
{
    const Page& page = A4Page();
    const DiscSettings settings = MarkedDisc(180, 12).settings;
    struct Case {
        const char* name;
        double waveMm, wavelengthMm;
        bool coverCode;
        QString problem; // empty: found
    };
    const Case cases[] = {
        {"0.8 mm over 100 mm, as a page lifted from a desk", 0.8, 100, false, ""},
        {"2 mm over 70 mm", 2, 70, false, "the page does not lie flat: smooth the page and photograph it again"},
        {"0.8 mm over 100 mm, the code covered", 0.8, 100, true, "the settings code cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = page.image;
        if (c.coverCode) {
            QPainter painter(&image);
            painter.fillRect(page.discToPage.mapRect(SettingsCodeRect(settings).adjusted(-1, -1, 1, 1)), Qt::white);
        }
        ScanLook look;
        look.dpi = 200, look.degrees = 4;
        look.waveMm = c.waveMm, look.wavelengthMm = c.wavelengthMm, look.waveDegrees = 30;
        const FindDiscResult result = FindDisc(MakeScan(image, FindPageDpi, look).image);
        EXPECT_EQ(result.problem, c.problem);
        if (c.problem.isEmpty()) {
            ASSERT_TRUE(result.found);
            EXPECT_EQ(result.found->disc.settings, settings);
        }
    }
}
