/*
 * Writes the SVG to a temporary folder, has rsvg-convert draw it as a PNG and loads that. A failed
 * run is recorded as a test failure without stopping, and the caller may then get a null image.
 */
#include "tests/support/SvgRaster.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <gtest/gtest.h>

QImage RasteriseSvg(const QByteArray& svg, int dpi)
{
    CurrentTempDir dir;
    WriteAll(dir.File("disc.svg"), svg);
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("--dpi-x=%1").arg(dpi), QStringLiteral("--dpi-y=%1").arg(dpi),
                                                QStringLiteral("-o"), dir.File("disc.png"), dir.File("disc.svg")});
    EXPECT_TRUE(rsvg.waitForFinished(60000));
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return QImage(dir.File("disc.png")).convertToFormat(QImage::Format_ARGB32);
}
