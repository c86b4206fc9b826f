// Makes the README's pictures of the way round a drawn disc: the blank page, the
// same page drawn on (by the tests' helper) and photographed at an angle, and
// the view through the slits of what came back from the photo:
//   make-scan-pictures FOLDER
#include "disc/output/DiscOutputs.h"
#include "disc/paint/BlankDisc.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanToDesign.h"
#include "platform/SafeFile.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/SyntheticScan.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

int Fail(const QString& what)
{
    std::fprintf(stderr, "make-scan-pictures: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return Fail(QStringLiteral("usage: make-scan-pictures FOLDER"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const DiscDesign blank = BlankDesign(DiscSettings{}, 12);
    PrintedPage page = PrintPage(blank, Paper::A4, 150);
    page.image.scaledToWidth(480, Qt::SmoothTransformation).save(folder.filePath("blank-page.png"));

    DrawIntoBoxes(page, blank);
    ScanLook photo;
    photo.dpi = 110, photo.degrees = 14, photo.tiltDegrees = 28, photo.tiltTowardsDegrees = 60;
    photo.lightFalloff = 0.45, photo.blurPx = 1, photo.noise = 4, photo.jpegQuality = 80, photo.marginMm = 25;
    photo.background = QColor(140, 105, 70); // a wooden table
    // Read back at full size; the README shows it smaller.
    const QString photoPath = folder.filePath("drawn-photo-full.jpg");
    const QImage taken = MakeScan(page.image, page.dpi, photo).image;
    if (!taken.save(photoPath, "JPEG", 80))
        return Fail(QStringLiteral("cannot write ") + photoPath);
    taken.scaledToWidth(480, Qt::SmoothTransformation).save(folder.filePath("drawn-photo.jpg"), "JPEG", 85);

    const LoadedScan scan = LoadScan(photoPath);
    QFile::remove(photoPath);
    const FindDiscResult found = scan.problem.isEmpty() ? FindDisc(scan.image) : FindDiscResult{};
    if (!found.found)
        return Fail(scan.problem.isEmpty() ? found.problem : scan.problem);
    WriteFileSafely(folder.filePath("drawn-view.gif"), ViewGif(ScanToDesign(scan.image, *found.found), 240));
    std::printf("the marks fit within %.2f mm\n", found.found->largestResidualMm);
    return 0;
}
