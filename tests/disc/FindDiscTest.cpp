// A disc page with registration marks, printed as a real PDF and drawn by
// pdftoppm, turned into scans and photos (SyntheticScan) and found again:
// the settings read back from the code, and the disc's centre and points
// round it where they lie in the scan, within 1 mm on scans and 2 mm on
// photos. Bad inputs say what is wrong in one clause.
#include "disc/DiscOutputs.h"
#include "disc/FindDisc.h"
#include "disc/PageLayout.h"
#include "disc/RegistrationMarks.h"
#include "tests/support/Animations.h"
#include "tests/support/SyntheticScan.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double PageDpi = 300;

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

Page PrintedPage(const DiscDesign& design, Paper paper)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("disc.pdf");
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DiscPdf(design, paper, "marked"));
    file.close();
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {"-r", QString::number(PageDpi), "-png", "-singlefile", pdf, dir.filePath("page")});
    EXPECT_TRUE(process.waitForFinished(120000));
    const DiscPage page = LayOutPages(design.settings, PaperPageSize(paper).size(QPageSize::Millimeter)).first();
    const double perMm = PageDpi / 25.4;
    return {QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32),
            QTransform::fromTranslate(page.discAt.x(), page.discAt.y()) * QTransform::fromScale(perMm, perMm)};
}

const Page& A4Page()
{
    static const Page page = PrintedPage(MarkedDisc(180, 12), Paper::A4);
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
    const SyntheticScan scan = MakeScan(page.image, PageDpi, look);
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

} // namespace
