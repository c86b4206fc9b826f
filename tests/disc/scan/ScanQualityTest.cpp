// What a scan that was read says of itself: a blank printed, drawn on by a
// test helper, scanned or photographed as a class would (printed "fit to
// page", photographed from afar, in a dark room, under a hand's shadow) and
// read back; each poor scan gets its one warning, a clean one none.
#include "disc/paint/BlankDisc.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/SyntheticScan.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double QualityPageDpi = 200;

const PrintedPage& DrawnQualityPage()
{
    static PrintedPage page = [] {
        DiscSettings settings;
        settings.slitCount = 13;
        const DiscDesign blank = BlankDesign(settings, 12);
        PrintedPage printed = PrintPage(blank, Paper::A4, QualityPageDpi);
        DrawIntoBoxes(printed, blank);
        return printed;
    }();
    return page;
}

ScanLook Scanned(const char* name, double degrees, double dpi)
{
    ScanLook look;
    look.name = name, look.degrees = degrees, look.dpi = dpi;
    return look;
}

ScanLook Photographed(const char* name, double dpi, double tilt)
{
    ScanLook look = Scanned(name, -20, dpi);
    look.tiltDegrees = tilt, look.tiltTowardsDegrees = 60;
    look.noise = 3, look.blurPx = 1, look.jpegQuality = 85;
    look.background = QColor(90, 80, 70);
    return look;
}

// The scan as a file, read back as the program reads it (its recorded dpi included).
QImage ThroughFile(const ScanLook& look, const QString& path)
{
    const SyntheticScan scan = MakeScan(DrawnQualityPage().image, QualityPageDpi, look);
    EXPECT_TRUE(scan.image.save(path, nullptr, look.jpegQuality >= 0 ? look.jpegQuality : -1));
    return LoadScan(path).image;
}

// Box `index` of ring `ring`, both from 0.
PrintedBox Box(int ring, int index)
{
    PrintedBox box;
    box.ring = ring, box.index = index;
    return box;
}

} // namespace

TEST(ScanQuality, EachPoorScanGetsItsWarningAndACleanOneNone)
{
    CurrentTempDir dir;
    ScanLook printed94 = Scanned("printed at 94 %, scanned at 300 dpi", 3, 300);
    printed94.printScale = 0.94;
    ScanLook printed97 = Scanned("printed at 97 %, scanned at 200 dpi as JPEG", 91, 200);
    printed97.printScale = 0.97, printed97.jpegQuality = 90;
    ScanLook printed99 = Scanned("printed at 99 %: within the printer's tolerance", -2, 200);
    printed99.printScale = 0.99;
    ScanLook dark = Photographed("a dark photo", 160, 15);
    dark.exposure = 0.28, dark.noise = 4;
    ScanLook shaded = Scanned("half the light under a hand", 8, 200);
    shaded.shadow = 0.5, shaded.noise = 2;
    const struct {
        ScanLook look;
        const char* file;
        QString warnings; // a pattern for them all, joined by "; "
    } cases[] = {
        {Scanned("a clean scan at 200 dpi", 2, 200), "clean.png", "^$"},
        {Photographed("a photo at 200 dpi, tilted", 200, 20), "photo.jpg", "^$"},
        {printed99, "99.png", "^$"},
        {printed94, "94.png", "^printed at 94 %: print blanks at 100 % \\(\"actual size\"\\)$"},
        {printed97, "97.jpg", "^printed at 97 %: print blanks at 100 % \\(\"actual size\"\\)$"},
        {Scanned("a photo at 90 dpi", 5, 90), "far.png", "^pictures at (89|90) dpi: photograph closer for sharp prints$"},
        {Photographed("a photo at 100 dpi, tilted", 100, 25), "tilted.jpg",
         "^pictures at [6-9][0-9] dpi: photograph closer for sharp prints$"},
        {dark, "dark.jpg", "^the photo is dark: photograph in more light$"},
        {shaded, "shaded.png", "^[1-9][0-9]? boxes were in shadow: photograph the page in even light$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look.name.toStdString());
        const QImage scan = ThroughFile(c.look, dir.File(c.file));
        ASSERT_FALSE(scan.isNull());
        const FindDiscResult result = FindDisc(scan);
        ASSERT_TRUE(result.found) << result.problem.toStdString();
        ScanQuality quality;
        const DiscDesign design = ScanToDesign(scan, *result.found, &quality);
        EXPECT_EQ(design.FrameCount(), 12);
        EXPECT_EQ(quality.boxes, 12);
        const QString said = ScanWarnings(quality).join(QStringLiteral("; "));
        EXPECT_TRUE(said.contains(QRegularExpression(c.warnings))) << said.toStdString();
    }
}

// A scanner set to grey keeps the blue guides in every picture (they look like
// pencil): said. (The same scan in colour is the clean case above.)
TEST(ScanQuality, AGreyScanIsSaid)
{
    CurrentTempDir dir;
    const QImage colour = MakeScan(DrawnQualityPage().image, QualityPageDpi, Scanned("grey", 4, 150)).image;
    ASSERT_TRUE(colour.convertToFormat(QImage::Format_Grayscale8).save(dir.File("grey.jpg"), nullptr, 75));
    const QImage scan = LoadScan(dir.File("grey.jpg")).image;
    const FindDiscResult result = FindDisc(scan);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    ScanQuality quality;
    ScanToDesign(scan, *result.found, &quality);
    EXPECT_EQ(ScanWarnings(quality), QStringList({"scanned in grey: the blue guides stay in the pictures; scan in colour"}));
}

TEST(ScanQuality, TheScaleIsReadOnlyFromAScannersResolution)
{
    // A flatbed scan records its dpi: the print's scale is read to a few tenths of a per cent.
    CurrentTempDir dir;
    ScanLook scan = Scanned("printed at 94 %", 33, 150);
    scan.printScale = 0.94;
    const QImage image = ThroughFile(scan, dir.File("scan.png"));
    const FindDiscResult found = FindDisc(image);
    ASSERT_TRUE(found.found);
    ScanQuality quality;
    ScanToDesign(image, *found.found, &quality);
    EXPECT_NEAR(quality.printScale, 0.94, 0.003);
    EXPECT_NEAR(quality.leastPictureDpi, 150 * 0.94, 2); // the disc printed smaller is read more coarsely
    // The same pixels with a camera's 72 dpi, or seen aslant, say nothing of the print.
    QImage camera = image;
    camera.setDotsPerMeterX(2835), camera.setDotsPerMeterY(2835);
    ScanToDesign(camera, *found.found, &quality);
    EXPECT_EQ(quality.printScale, 0);
    ScanLook aslant = scan;
    aslant.tiltDegrees = 12;
    QImage photo = MakeScan(DrawnQualityPage().image, QualityPageDpi, aslant).image;
    photo.setDotsPerMeterX(5906), photo.setDotsPerMeterY(5906); // 150 dpi written by an editor
    const FindDiscResult seen = FindDisc(photo);
    ASSERT_TRUE(seen.found);
    ScanToDesign(photo, *seen.found, &quality);
    EXPECT_EQ(quality.printScale, 0);
}

TEST(ScanQuality, WarningsAreSaidInWords)
{
    ScanQuality quality;
    EXPECT_EQ(ScanWarnings(quality), QStringList());
    quality.printScale = 1.02, quality.leastPictureDpi = 149.4, quality.boxesInShadow = 1;
    EXPECT_EQ(ScanWarnings(quality),
              QStringList({"printed at 102 %: print blanks at 100 % (\"actual size\")",
                           "pictures at 149 dpi: photograph closer for sharp prints",
                           "1 box was in shadow: photograph the page in even light"}));
    // A dark photo is said once, not box by box.
    quality = ScanQuality{};
    quality.paperLevel = 60, quality.boxesInShadow = 5;
    EXPECT_EQ(ScanWarnings(quality), QStringList({"the photo is dark: photograph in more light"}));
    // Boxes unsure of their place or cut by the photo's edge, by name.
    quality = ScanQuality{};
    quality.uncertainBoxes = {{Box(0, 2), 1.54}};
    quality.cutBoxes = {Box(0, 10)};
    EXPECT_EQ(ScanWarnings(quality),
              QStringList({"box 3 may be 1.5 mm off: photograph the page sharper, or send the photo uncompressed",
                           "box 11 is cut by the photo's edge: photograph the whole page"}));
    quality.uncertainBoxes = {{Box(0, 2), 0.7}, {Box(0, 4), 1.2}, {Box(1, 1), 0.6}};
    quality.cutBoxes = {Box(0, 9), Box(0, 10)};
    EXPECT_EQ(ScanWarnings(quality),
              QStringList({"box 3, box 5 and box 2 of ring 2 may be up to 1.2 mm off: photograph the page sharper, or "
                           "send the photo uncompressed",
                           "box 10 and box 11 are cut by the photo's edge: photograph the whole page"}));
}
