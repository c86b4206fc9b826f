// A blank disc printed as a real PDF, drawn on by a test helper, turned into
// scans and photos (SyntheticScan) and read back: every picture where it was
// drawn, in frame order, within 1 mm on scans and 2 mm on photos; paper white
// stays white, with no cast, and the blue guides are gone.
#include "disc/design/DiscGeometry.h"
#include "disc/design/PicturePlacement.h"
#include "disc/paint/BlankDisc.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanToDesign.h"
#include "tests/support/DrawnDisc.h"
#include "tests/support/SyntheticScan.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr double PageDpi = 200;

DiscDesign Blank()
{
    DiscSettings settings;
    settings.slitCount = 13;
    return BlankDesign(settings, 12);
}

const PrintedPage& DrawnPage()
{
    static PrintedPage page = [] {
        PrintedPage printed = PrintPage(Blank(), Paper::A4, PageDpi);
        DrawIntoBoxes(printed, Blank());
        return printed;
    }();
    return page;
}

// A scanner's lamp and sensor: everything a little dim and yellow.
void Cast(QImage& image, double red, double green, double blue)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(int(qRed(line[x]) * red), int(qGreen(line[x]) * green), int(qBlue(line[x]) * blue));
    }
}

int DarkestGrey(const QImage& picture, const QRectF& part)
{
    int darkest = 255;
    for (int y = int(part.top() * picture.height()); y < int(part.bottom() * picture.height()); ++y)
        for (int x = int(part.left() * picture.width()); x < int(part.right() * picture.width()); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

struct Case {
    ScanLook look;
    double toleranceMm;
    bool cast = false;
};

ScanLook Look(const char* name, double degrees, double dpi)
{
    ScanLook look;
    look.name = name;
    look.degrees = degrees;
    look.dpi = dpi;
    return look;
}

ScanLook Photo(const char* name, double degrees, double tilt, double towards, double falloff)
{
    ScanLook look = Look(name, degrees, 150);
    look.tiltDegrees = tilt;
    look.tiltTowardsDegrees = towards;
    look.lightFalloff = falloff;
    look.blurPx = 1;
    look.noise = 4;
    look.jpegQuality = 75;
    look.background = QColor(90, 80, 70);
    return look;
}

void ExpectDrawingBack(const Case& c)
{
    SCOPED_TRACE(c.look.name.toStdString());
    SyntheticScan scan = MakeScan(DrawnPage().image, PageDpi, c.look);
    if (c.cast)
        Cast(scan.image, 0.86, 0.84, 0.76);
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    EXPECT_LT(result.found->largestResidualMm, c.toleranceMm);
    const DiscDesign design = ScanToDesign(scan.image, *result.found);
    DiscSettings expected = Blank().settings;
    expected.drawingGuides = false;
    expected.registrationMarks = false;
    EXPECT_EQ(design.settings, expected);
    ASSERT_EQ(design.FrameCount(), 12);
    EXPECT_TRUE(design.sequence.IsEmpty());
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k + 1);
        const QImage& picture = design.frames[k];
        const QSizeF box = PictureBoxMm(Blank(), k);
        EXPECT_NEAR(double(picture.width()) / picture.height(), box.width() / box.height(), 0.02);
        const QPointF dot = FoundDotPlace(picture), drawn = DrawnDotPlace(k, 12);
        ASSERT_GE(dot.x(), 0) << "the dot is there";
        EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()),
                  c.toleranceMm);
        // Paper stays white without a cast; the top mark and ground line are gone.
        for (const QRectF part : {QRectF(0.05, 0.03, 0.9, 0.1), QRectF(0.45, 0.74, 0.5, 0.12)}) {
            const QColor mean = MeanColour(picture, part);
            EXPECT_GE(std::min({mean.red(), mean.green(), mean.blue()}), 244) << mean.name().toStdString();
            EXPECT_LE(std::max({mean.red(), mean.green(), mean.blue()}) - std::min({mean.red(), mean.green(), mean.blue()}),
                      5) << mean.name().toStdString();
        }
        EXPECT_LT(DarkestGrey(picture, QRectF(0.08, 0.57, 0.24, 0.18)), 110) << "the number is there";
    }
}

} // namespace

TEST(ScanToDesign, ScansComeBackWithinAMillimetre)
{
    ScanLook lid = Look("200 dpi, turned 95 degrees, a grey lid, a yellow cast, JPEG", 95, 200);
    lid.background = QColor(120, 120, 120);
    lid.jpegQuality = 85;
    const Case cases[] = {
        {Look("300 dpi, 7 degrees crooked", 7, 300), 1},
        {Look("150 dpi, upside down and crooked", 183, 150), 1},
        {lid, 1, true},
        {Look("600 dpi, nearly straight", -1.5, 600), 1},
    };
    for (const Case& c : cases)
        ExpectDrawingBack(c);
}

TEST(ScanToDesign, PhotosComeBackWithinTwoMillimetres)
{
    const Case cases[] = {
        {Photo("photo tilted 30 degrees, uneven light", 20, 30, 45, 0.45), 2},
        {Photo("photo tilted 20 degrees the other way, turned", -110, 20, 200, 0.3), 2},
    };
    for (const Case& c : cases)
        ExpectDrawingBack(c);
}

TEST(ScanToDesign, AMirroredDiscComesBackAsItsPictures)
{
    // Pictures of a mirrored disc are printed flipped: cut back, they are the pictures again.
    DiscSettings settings;
    settings.mirror = true;
    settings.diameterMm = 150;
    const DiscDesign blank = BlankDesign(settings, 9);
    PrintedPage page = PrintPage(blank, Paper::Letter, 150);
    DrawIntoBoxes(page, blank);
    const SyntheticScan scan = MakeScan(page.image, 150, Look("mirrored, 150 dpi, 40 degrees", 40, 150));
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    const DiscDesign design = ScanToDesign(scan.image, *result.found);
    ASSERT_EQ(design.FrameCount(), 9);
    EXPECT_TRUE(design.settings.mirror);
    for (int k = 0; k < 9; ++k) {
        const QPointF dot = FoundDotPlace(design.frames[k]), drawn = DrawnDotPlace(k, 9);
        const QSizeF box = PictureBoxMm(blank, k);
        EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()), 1) << k;
    }
}

TEST(ScanToDesign, PicturesOfAMarkedDiscKeepTheirLightBlue)
{
    // No guides were printed on it, so a sky in the guides' own blue is the picture's.
    DiscDesign marked;
    marked.settings.registrationMarks = true;
    for (int k = 0; k < 8; ++k) {
        QImage sky(40, 30, QImage::Format_RGB32);
        sky.fill(GuideBlue);
        marked.frames << sky;
    }
    const PrintedPage page = PrintPage(marked, Paper::A4, 150);
    const SyntheticScan scan = MakeScan(page.image, 150, Look("a marked disc, 150 dpi", 12, 150));
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    const DiscDesign design = ScanToDesign(scan.image, *result.found);
    ASSERT_EQ(design.FrameCount(), 8);
    for (const QImage& picture : design.frames) {
        EXPECT_NEAR(double(picture.width()) / picture.height(), 4.0 / 3, 0.02);
        const QColor middle = MeanColour(picture, QRectF(0.3, 0.3, 0.4, 0.4));
        EXPECT_GT(middle.blue() - middle.red(), 40) << middle.name().toStdString();
    }
}

// A hand's soft shadow over part of the page (down to half the light) is
// divided out as any other light: in every box the paper is white and the
// drawn dot keeps its colour, within a tenth of full scale.
TEST(ScanToDesign, AShadowOverThePageIsDividedOut)
{
    const QColor drawn(170, 20, 30); // DrawIntoBoxes' dot
    for (const double shadow : {0.2, 0.35, 0.5}) {
        ScanLook look = Look("", 8, 200);
        look.name = QStringLiteral("a shadow %1 % darker").arg(shadow * 100);
        look.shadow = shadow;
        look.noise = 2;
        look.jpegQuality = 90;
        SCOPED_TRACE(look.name.toStdString());
        const SyntheticScan scan = MakeScan(DrawnPage().image, PageDpi, look);
        const FindDiscResult result = FindDisc(scan.image);
        ASSERT_TRUE(result.found) << result.problem.toStdString();
        const DiscDesign design = ScanToDesign(scan.image, *result.found);
        ASSERT_EQ(design.FrameCount(), 12);
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k + 1);
            const QImage& picture = design.frames[k];
            for (const QRectF part : {QRectF(0.05, 0.03, 0.9, 0.1), QRectF(0.45, 0.74, 0.5, 0.12)}) {
                const QColor paper = MeanColour(picture, part);
                EXPECT_GE(std::min({paper.red(), paper.green(), paper.blue()}), 245) << paper.name().toStdString();
            }
            const QPointF dot = DrawnDotPlace(k, 12);
            const QSizeF box = PictureBoxMm(Blank(), k);
            const QSizeF core(0.8 / box.width(), 0.8 / box.height()); // the dot's middle, 1.6 mm across
            const QColor seen = MeanColour(picture, QRectF(dot - QPointF(core.width(), core.height()), core * 2));
            for (const auto& [got, want] : {std::pair{seen.red(), drawn.red()}, {seen.green(), drawn.green()},
                                            {seen.blue(), drawn.blue()}})
                EXPECT_NEAR(got, want, 25.5) << seen.name().toStdString();
        }
    }
}

// A page lifted from the desk is not flat: waves of 0.4 to 1.6 mm over 100 mm
// or so move its boxes away from where the six marks alone put them. Every
// picture still comes back within 1.5 mm, the settings code read.
TEST(ScanToDesign, WavyPagesComeBackWithinOneAndAHalfMillimetres)
{
    const auto wavy = [](ScanLook look, double mm, double wavelength, double degrees) {
        look.name += QStringLiteral(", a wave of %1 mm over %2 mm at %3 degrees").arg(mm).arg(wavelength).arg(degrees);
        look.waveMm = mm, look.wavelengthMm = wavelength, look.waveDegrees = degrees;
        return look;
    };
    const Case cases[] = {
        {wavy(Look("200 dpi", 3, 200), 0.4, 100, 20), 1.5},
        {wavy(Photo("photo tilted 15 degrees", 10, 15, 30, 0.3), 0.8, 90, 45), 1.5},
        {wavy(Look("250 dpi", 92, 250), 1.6, 110, 150), 1.5},
        {wavy(Photo("photo tilted 20 degrees", -20, 20, 120, 0.3), 1.6, 100, 70), 1.5},
    };
    for (const Case& c : cases)
        ExpectDrawingBack(c);
}

// A marker over the blue top mark multiplies with it (yellow over blue is
// olive, 70 levels off); back from the scan it is the marker's own colour, as
// beside it, within what a photo's JPEG and grain leave.
TEST(ScanToDesign, AMarkerOverTheTopMarkKeepsItsColour)
{
    const DiscDesign blank = Blank();
    PrintedPage page = PrintPage(blank, Paper::A4, PageDpi);
    const DiscGeometry g = ComputeGeometry(blank.settings, blank.FrameCount());
    const QColor markers[] = {QColor(250, 215, 40), QColor(60, 170, 70)}; // yellow, green
    {
        QPainter painter(&page.image);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        for (int k = 0; k < blank.FrameCount(); ++k) {
            const PicturePlacement picture = PlacePicture(blank, g, k);
            const QRectF mark = TopMark(picture.box).boundingRect();
            painter.setTransform(picture.placement * page.discToPage);
            painter.fillRect(mark.adjusted(-1.5, -0.5, 1.5, 1), markers[k % 2]);
            painter.fillRect(mark.translated(0, picture.box.height() * 0.3).adjusted(-1.5, -0.5, 1.5, 1), markers[k % 2]);
        }
    }
    const Case cases[] = {{Look("200 dpi, JPEG", 5, 200), 0}, {Photo("photo tilted 20 degrees", -30, 20, 60, 0.3), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look.name.toStdString());
        const SyntheticScan scan = MakeScan(page.image, PageDpi, c.look);
        const FindDiscResult result = FindDisc(scan.image);
        ASSERT_TRUE(result.found) << result.problem.toStdString();
        const DiscDesign design = ScanToDesign(scan.image, *result.found);
        ASSERT_EQ(design.FrameCount(), blank.FrameCount());
        for (int k = 0; k < design.FrameCount(); ++k) {
            SCOPED_TRACE(k + 1);
            const QRectF box = PlacePicture(blank, g, k).box;
            const QRectF mark = TopMark(box).boundingRect();
            // The mark's middle, in fractions of the box, and the same beside it on plain paper.
            const QRectF core((mark.center().x() - mark.width() / 6 - box.left()) / box.width(),
                              (mark.top() + mark.height() * 0.3 - box.top()) / box.height(), mark.width() / 3 / box.width(),
                              mark.height() * 0.3 / box.height());
            const QColor over = MeanColour(design.frames[k], core);
            const QColor beside = MeanColour(design.frames[k], core.translated(0, 0.3));
            for (const auto& [got, want] : {std::pair{over.red(), beside.red()}, {over.green(), beside.green()},
                                            {over.blue(), beside.blue()}})
                EXPECT_NEAR(got, want, 30) << over.name().toStdString() << " over the mark, " << beside.name().toStdString()
                                           << " beside it";
        }
    }
}

// A turntable blank's taller boxes (BlankPictureAspect) come back as they
// were drawn in, their shape from the settings code.
TEST(ScanToDesign, ATurntableBlankComesBackInItsTallerBoxes)
{
    DiscSettings settings;
    settings.turntable.onTurntable = true;
    settings.noSlits = true;
    settings.turnsPerSecond = 0.75; // 45 rpm, filmed at 30 fps: 40 pictures
    settings.diameterMm = 178;
    settings.holeMm = 7.24;
    const DiscDesign blank = BlankDesign(settings, 40);
    PrintedPage page = PrintPage(blank, Paper::A4, PageDpi);
    DrawIntoBoxes(page, blank);
    const SyntheticScan scan = MakeScan(page.image, PageDpi, Look("a 7 in turntable blank, 200 dpi", 6, 200));
    const FindDiscResult result = FindDisc(scan.image);
    ASSERT_TRUE(result.found) << result.problem.toStdString();
    const DiscDesign design = ScanToDesign(scan.image, *result.found);
    ASSERT_EQ(design.FrameCount(), 40);
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k + 1);
        const QImage& picture = design.frames[k];
        const QSizeF box = PictureBoxMm(blank, k);
        EXPECT_LT(box.width() / box.height(), 0.6) << "taller than wide";
        EXPECT_NEAR(double(picture.width()) / picture.height(), box.width() / box.height(), 0.02);
        const QPointF dot = FoundDotPlace(picture), drawn = DrawnDotPlace(k, 40);
        ASSERT_GE(dot.x(), 0) << "the dot is there";
        EXPECT_LE(std::hypot((dot.x() - drawn.x()) * box.width(), (dot.y() - drawn.y()) * box.height()), 1);
    }
}
