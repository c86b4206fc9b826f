// Phone photos as classes take and send them, read back from a drawn blank:
// JPEG 40 to 75, soft photos, a low one, through a lens, under a hand's
// shadow, cut by the photo's edge, on wavy paper. Each box comes back within
// half a millimetre of where it was drawn (a millimetre for the low photo)
// with its pencil kept, or is named in the warnings, or the page is refused:
// none is placed wrong in silence.
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/paint/BlankDisc.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/SyntheticScan.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double PhotoPageDpi = 200;
constexpr int PhotoFrames = 12;

DiscDesign PhotoBlank()
{
    DiscSettings settings;
    settings.slitCount = 13;
    return BlankDesign(settings, PhotoFrames);
}

// Besides the dot and number, as a class draws: a pencil cross (0.3 mm, mid
// grey), a dark-blue felt-tip ball lying on the box's guides, a black stroke
// past one box's side and a blue one along another's bottom.
void DrawAsAClassDoes(PrintedPage& page, const DiscDesign& blank)
{
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::Antialiasing);
    const DiscGeometry g = ComputeGeometry(blank.settings, blank.FrameCount());
    const QPointF balls[] = {{0.04, 0.5}, {0.96, 0.3}, {0.5, 0.97}, {0.7, 0.8}, {0.92, 0.06}, {0.08, 0.95}};
    for (int k = 0; k < blank.FrameCount(); ++k) {
        const PicturePlacement placed = PlacePicture(blank, g, k);
        const QRectF b = placed.box;
        const auto at = [&](double u, double v) { return QPointF(b.left() + u * b.width(), b.top() + v * b.height()); };
        painter.setTransform(placed.placement * page.discToPage);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(25, 35, 110));
        painter.drawEllipse(at(balls[k % 6].x(), balls[k % 6].y()), 2.5, 2.5);
        if (k == 3) {
            painter.setPen(QPen(QColor(20, 20, 20), 1.2));
            painter.drawLine(at(1, 0) + QPointF(-4, 3), at(1, 0) + QPointF(3, 6));
        }
        if (k == 8) {
            painter.setPen(QPen(QColor(30, 60, 160), 2.0));
            painter.drawLine(at(0, 1) + QPointF(1, -0.5), at(1, 1) + QPointF(-1, 0.3));
        }
        painter.setPen(QPen(QColor(120, 120, 128), 0.3));
        painter.drawLine(at(0.55, 0.58), at(0.85, 0.74));
        painter.drawLine(at(0.55, 0.74), at(0.85, 0.58));
    }
}

const PrintedPage& ClassPage()
{
    static const PrintedPage page = [] {
        PrintedPage printed = PrintPage(PhotoBlank(), Paper::A4, PhotoPageDpi);
        DrawIntoBoxes(printed, PhotoBlank());
        DrawAsAClassDoes(printed, PhotoBlank());
        return printed;
    }();
    return page;
}

// A phone photo of the page, tilted 25 degrees, with grain in each colour.
ScanLook Phone(const char* name, int jpeg, double blurPx)
{
    ScanLook look;
    look.name = name;
    look.dpi = 150, look.degrees = 20, look.tiltDegrees = 25, look.tiltTowardsDegrees = 45;
    look.lightFalloff = 0.3, look.noise = 4, look.colourNoise = true, look.jpegQuality = jpeg, look.blurPx = blurPx;
    look.background = QColor(90, 80, 70), look.marginMm = 20;
    return look;
}

int Darkest(const QImage& picture, const QRectF& part)
{
    int darkest = 255;
    for (int y = int(part.top() * picture.height()); y < int(part.bottom() * picture.height()); ++y)
        for (int x = int(part.left() * picture.width()); x < int(part.right() * picture.width()); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

// Whether the warnings name the box (1-based) among those that may be off.
bool NamedAsUnsure(const QStringList& warnings, int box)
{
    const QString name = QStringLiteral("box %1").arg(box);
    for (const QString& w : warnings)
        if (w.contains(QStringLiteral("mm off")) &&
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)).match(w).hasMatch())
            return true;
    return false;
}

struct Photo {
    ScanLook look;
    double toleranceMm = 0.5;
    int mostNamed = 0; // boxes the warnings may name as unsure
};

// Every box of the photo back within the tolerance, its pencil, paper and
// guides as drawn, or named as unsure; how many were named.
qsizetype ExpectEachBoxBackOrNamed(const QImage& image, const std::string& name, double toleranceMm, int mostNamed)
{
    SCOPED_TRACE(name);
    const FindDiscResult result = FindDisc(image);
    if (!result.found) {
        ADD_FAILURE() << result.problem.toStdString();
        return 0;
    }
    ScanQuality quality;
    const DiscDesign design = ScanToDesign(image, *result.found, &quality);
    const QStringList warnings = ScanWarnings(quality);
    EXPECT_LE(quality.uncertainBoxes.size(), mostNamed) << warnings.join(u'|').toStdString();
    EXPECT_EQ(design.FrameCount(), PhotoFrames);
    for (int k = 0; k < design.FrameCount(); ++k) {
        SCOPED_TRACE(k + 1);
        if (NamedAsUnsure(warnings, k + 1))
            continue;
        const QImage& picture = design.frames[k];
        const QSizeF box = PictureBoxMm(PhotoBlank(), k);
        const QPointF dot = FoundDotPlace(picture), drawn = DrawnDotPlace(k, PhotoFrames);
        if (dot.x() < 0) {
            ADD_FAILURE() << "the dot is not there";
            continue;
        }
        EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()), toleranceMm);
        EXPECT_LT(Darkest(picture, QRectF(0.6, 0.62, 0.2, 0.08)), 171) << "the pencil is kept, within a fifth of full scale of its 120";
        // The dot's middle as drawn, within a tenth of full scale (in shadow too: evened out).
        const QSizeF core(0.8 / box.width(), 0.8 / box.height());
        const QColor seen = MeanColour(picture, QRectF(drawn - QPointF(core.width(), core.height()), core * 2));
        for (const auto& [got, want] : {std::pair{seen.red(), 170}, {seen.green(), 20}, {seen.blue(), 30}})
            EXPECT_NEAR(got, want, 25.5) << seen.name().toStdString();
        const QColor paper = MeanColour(picture, QRectF(0.3, 0.03, 0.4, 0.1));
        EXPECT_GE(std::min({paper.red(), paper.green(), paper.blue()}), 240) << paper.name().toStdString();
        // No guide left along the box's sides, where a misplaced box shows its blue.
        for (const QRectF side : {QRectF(0, 0.08, 0.03, 0.15), QRectF(0.97, 0.55, 0.03, 0.2)}) {
            const QColor edge = MeanColour(picture, side);
            EXPECT_LT(edge.blue() - edge.red(), 12) << edge.name().toStdString();
        }
    }
    return quality.uncertainBoxes.size();
}

qsizetype ExpectEachBoxBackOrNamed(const Photo& photo)
{
    return ExpectEachBoxBackOrNamed(MakeScan(ClassPage().image, PhotoPageDpi, photo.look).image, photo.look.name.toStdString(),
                             photo.toleranceMm, photo.mostNamed);
}

} // namespace

TEST(PhonePhotos, CompressedAndSoftPhotosComeBackWithinHalfAMillimetreOrAreNamed)
{
    const Photo photos[] = {
        {Phone("sharp, JPEG 75", 75, 0)},
        {Phone("sharp, JPEG 40", 40, 0), 0.5, 1},
        {Phone("soft (2 px), JPEG 85", 85, 2)},
        {Phone("softer (3 px), JPEG 85", 85, 3), 0.5, 1},
    };
    for (const Photo& photo : photos)
        ExpectEachBoxBackOrNamed(photo);
}

TEST(PhonePhotos, LowLensedAndShadowedPhotosComeBackOrAreNamed)
{
    Photo lowResolution{Phone("a low photo, 110 dpi", 80, 1), 1};
    lowResolution.look.dpi = 110, lowResolution.look.tiltDegrees = 20;
    Photo lens{Phone("through a lens with 1.5 % barrel distortion, JPEG 70", 70, 1)};
    lens.look.barrel = 0.015;
    Photo shadow{Phone("under a hand's shadow at half the light", 85, 1)};
    shadow.look.shadow = 0.5, shadow.look.tiltDegrees = 10;
    for (const Photo& photo : {lowResolution, lens, shadow})
        ExpectEachBoxBackOrNamed(photo);
}

// Photos made by another program's pipeline: ImageMagick's perspective warp
// and barrel distortion (its own resampling), its grain in each colour and its
// JPEG writer, the page shrunk to a phone photo's 150 dpi first.
TEST(PhonePhotos, PhotosMadeByImageMagickComeBackWithinHalfAMillimetreOrAreNamed)
{
    const QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(ClassPage().image.save(page));
    struct Pipeline {
        const char* name;
        QStringList steps;
        int jpeg;
    };
    const Pipeline pipelines[] = {
        {"tilted, 2 % barrel, JPEG 60", {"-distort", "Perspective", "0,0 90,60  1240,0 1180,20  1240,1754 1225,1740  0,1754 30,1690",
                                          "-distort", "Barrel", "0 0 -0.02"}, 60},
        {"steeply tilted, 3 % barrel, JPEG 45", {"-distort", "Perspective", "0,0 200,140  1240,0 1100,40  1240,1754 1230,1750  0,1754 10,1600",
                                                 "-distort", "Barrel", "0 0 -0.03"}, 45},
    };
    for (const Pipeline& pipeline : pipelines) {
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QProcess convert;
        convert.start(QStringLiteral("convert"), QStringList{page, "-resize", "75%", "-background", "#5a5046", "-virtual-pixel", "background"}
                                                     << pipeline.steps
                                                     << QStringList{"-attenuate", "0.3", "+noise", "Gaussian", "-quality",
                                                                    QString::number(pipeline.jpeg), photo});
        ASSERT_TRUE(convert.waitForFinished(60000));
        ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        ExpectEachBoxBackOrNamed(QImage(photo).convertToFormat(QImage::Format_RGB32), pipeline.name, 0.5, 1);
    }
}

TEST(PhonePhotos, ABoxCutByThePhotosEdgeIsNamed)
{
    Photo cut{Phone("cut through boxes 10 and 11", 75, 1)};
    cut.look.cutRight = 0.36;
    SyntheticScan scan = MakeScan(ClassPage().image, PhotoPageDpi, cut.look);
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    ScanQuality quality;
    ScanToDesign(scan.image, *result.found, &quality);
    EXPECT_EQ(ScanWarnings(quality).filter(QStringLiteral("edge")),
              QStringList{"box 10 and box 11 are cut by the photo's edge: photograph the whole page"});
}

// Waves of a page lifted from the desk, the wave only under the disc (its
// marks and code lying flat) when `underDiscMm` is given.
Photo Waved(const char* name, double mm, double wavelength, double degrees, double underDiscMm = 0)
{
    Photo photo{Phone(name, 80, 1)};
    photo.look.tiltDegrees = 10;
    photo.look.waveMm = mm, photo.look.wavelengthMm = wavelength, photo.look.waveDegrees = degrees;
    photo.look.waveRadiusMm = underDiscMm;
    const QPointF centre = ClassPage().discToPage.map(QPointF(0, 0));
    photo.look.waveCentre = QPointF(centre.x() / ClassPage().image.width(), centre.y() / ClassPage().image.height());
    return photo;
}

// A gentle wave is read (a sideways sway of 1.2 mm over 90 mm); a bulge
// under the disc that bends the boxes inside themselves, where their guides
// cannot show it, is read with the boxes named.
TEST(PhonePhotos, AGentleWaveIsReadAndABulgeNamedByBox)
{
    ExpectEachBoxBackOrNamed(Waved("a sway of 1.2 mm over 90 mm", 1.2, 90, 90));
    Photo bulge = Waved("a bulge of 3 mm over 80 mm under the disc", 3, 80, 120, 70);
    bulge.mostNamed = PhotoFrames;
    EXPECT_GT(ExpectEachBoxBackOrNamed(bulge), 0);
}

// A wave under the disc too steep to place each box within a millimetre is
// refused as not lying flat, though the marks and code around it lie flat.
TEST(PhonePhotos, ASteepWaveIsRefusedAsNotLyingFlat)
{
    for (const Photo& steep : {Waved("a wave of 6 mm over 60 mm under the disc", 6, 60, 0, 80),
                               Waved("a wave of 4 mm over 60 mm under the disc", 4, 60, 45, 80)}) {
        SCOPED_TRACE(steep.look.name.toStdString());
        const FindDiscResult result = FindDisc(MakeScan(ClassPage().image, PhotoPageDpi, steep.look).image);
        EXPECT_FALSE(result.found);
        EXPECT_TRUE(result.problem.startsWith(QStringLiteral("the page does not lie flat"))) << result.problem.toStdString();
    }
}
