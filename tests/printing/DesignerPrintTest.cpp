// The designer prints through the private CUPS server at 100 %: the printed
// disc measures its diameter, and a large disc comes out tiled.
#include "designer/DesignPrint.h"
#include "tests/printing/CupsServer.h"
#include "tests/support/Animations.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PdfPages.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace {

DiscDesign Ball(double diameterMm)
{
    DiscDesign design;
    design.settings.diameterMm = diameterMm;
    design.frames = BouncingBall(12);
    return design;
}

} // namespace

TEST(DesignerPrint, APrintedDiscMeasuresItsDiameterAndALargeOneIsTiled)
{
    CupsServer server(true);
    ASSERT_TRUE(server.Started()) << server.Error().toStdString();
    server.Use();
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    ASSERT_FALSE(destination.isNull());

    QPrinter printer(destination, QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    PrintPages(printer, Ball(180));
    QStringList jobs = server.WaitForPdfs(1);
    ASSERT_EQ(jobs.size(), 1);
    const QString pdf = server.Pdf(jobs[0]);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    const int dpi = 200;
    const QImage page = RasterisePdfPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    // The outline: the first and last ink on the row through the disc's centre.
    const int row = int((PageMarginMm + 90) / 25.4 * dpi);
    EXPECT_NEAR(InkSpanMm(page, row, dpi), 180, 0.4) << "printed at 100 %";

    QPrinter large(destination, QPrinter::HighResolution);
    large.setPageSize(QPageSize(QPageSize::A4));
    PrintPages(large, Ball(300));
    jobs = server.WaitForPdfs(2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(PdfInfo(server.Pdf(jobs[1]), "Pages"), "4") << "two by two tiles";
}
