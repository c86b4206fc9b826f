// The blank disc to draw on: empty pictures, each sector's box, top mark and
// ground line in non-photo blue, frame numbers in ink, and the setting kept
// in a design's JSON.
#include "disc/design/DiscProblem.h"
#include "disc/design/DiscSettingsJson.h"
#include "disc/design/PicturePlacement.h"
#include "disc/output/DiscOutputs.h"
#include "disc/paint/BlankDisc.h"

#include <gtest/gtest.h>

namespace {

// The image pixel at a point of frame k's box, given in the box's own
// fractions (0,0 top left, 1,1 bottom right, the top outward).
QColor InBox(const QImage& image, const DiscDesign& design, int k, double fx, double fy)
{
    const DiscGeometry g = ComputeGeometry(design.settings, design.FrameCount());
    const PicturePlacement picture = PlacePicture(design, g, k);
    const QPointF inBox(picture.box.left() + fx * picture.box.width(), picture.box.top() + fy * picture.box.height());
    const QPointF onDisc = picture.placement.map(inBox);
    const double scale = image.width() / design.settings.diameterMm;
    return image.pixelColor(int(image.width() / 2.0 + onDisc.x() * scale), int(image.height() / 2.0 + onDisc.y() * scale));
}

bool IsGuideBlue(const QColor& c)
{
    return std::abs(c.red() - GuideBlue.red()) < 30 && std::abs(c.green() - GuideBlue.green()) < 30 &&
           std::abs(c.blue() - GuideBlue.blue()) < 30;
}

} // namespace

TEST(BlankDisc, EverySectorHasAnEmptySquarePictureAndNumbers)
{
    DiscSettings settings;
    settings.slitCount = 13;
    const DiscDesign blank = BlankDesign(settings, 12);
    EXPECT_EQ(blank.FrameCount(), 12);
    EXPECT_TRUE(blank.settings.drawingGuides);
    EXPECT_TRUE(blank.settings.frameNumbers);
    EXPECT_TRUE(blank.settings.registrationMarks);
    EXPECT_EQ(blank.settings.slitCount, 13) << "the settings given are kept";
    EXPECT_EQ(DiscProblem(blank.settings, blank.FrameCount()), "");
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(HasPicture(blank, k));
        EXPECT_EQ(blank.frames[k].width(), blank.frames[k].height());
        EXPECT_EQ(qAlpha(blank.frames[k].pixel(0, 0)), 0);
    }
}

TEST(BlankDisc, GuidesAreNonPhotoBlueBoxesWithATopMarkAndAGroundLine)
{
    DiscDesign blank = BlankDesign(DiscSettings{}, 9);
    blank.settings.registrationMarks = false; // the image is then the disc's square alone
    const QImage image = DiscImage(blank, 200);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(IsGuideBlue(InBox(image, blank, k, 0, 0.5))) << "left side";
        EXPECT_TRUE(IsGuideBlue(InBox(image, blank, k, 1, 0.3))) << "right side";
        EXPECT_TRUE(IsGuideBlue(InBox(image, blank, k, 0.5, 0.02))) << "top mark";
        EXPECT_TRUE(IsGuideBlue(InBox(image, blank, k, 0.3, 0.8))) << "ground line";
        EXPECT_EQ(InBox(image, blank, k, 0.3, 0.5), QColor(Qt::white)) << "room to draw";
        EXPECT_EQ(InBox(image, blank, k, 0.2, 0.03), QColor(Qt::white)) << "the mark is only in the middle";
    }
    DiscDesign plain = blank;
    plain.settings.drawingGuides = false;
    EXPECT_EQ(InBox(DiscImage(plain, 200), plain, 0, 0, 0.5), QColor(Qt::white)) << "no guides when off";
}

TEST(BlankDisc, TheGuidesSettingIsKeptInJsonAndOptional)
{
    DiscSettings settings;
    EXPECT_FALSE(SettingsToJson(settings).contains("drawingGuides")) << "files without guides stay as they were";
    settings.drawingGuides = true;
    const QJsonObject json = SettingsToJson(settings);
    EXPECT_EQ(json.value("drawingGuides"), QJsonValue(true));
    EXPECT_TRUE(SettingsFromJson(json).drawingGuides);
    QJsonObject bad = json;
    bad.insert("drawingGuides", 1);
    EXPECT_THROW(SettingsFromJson(bad), std::invalid_argument);
}

// On a turntable 60 x fps / rpm pictures crowd the rim with the middle empty:
// a blank's boxes there are taller, reaching further in, and stay at least
// 85 % as wide as square ones.
TEST(BlankDisc, TurntableBoxesReachFurtherIn)
{
    const struct {
        double rpm, diameterMm;
        int frames;
        double tallerAtLeast; // than square boxes
    } cases[] = {{45, 178, 40, 1.7}, {100.0 / 3, 178, 54, 1.7}, {100.0 / 3, 250, 54, 1.7}, {78, 178, 23, 1.2}};
    for (const auto& c : cases) {
        DiscSettings settings;
        settings.turntable.onTurntable = true;
        settings.noSlits = true;
        settings.turnsPerSecond = c.rpm / 60;
        settings.diameterMm = c.diameterMm;
        settings.holeMm = 7.24;
        const DiscDesign blank = BlankDesign(settings, c.frames);
        ASSERT_EQ(DiscProblem(blank.settings, blank.FrameCount()), "") << c.rpm;
        const DiscGeometry g = ComputeGeometry(blank.settings, c.frames);
        const QSizeF square = g.PlaceFor(1).size, box = PlacePicture(blank, g, 0).box.size();
        EXPECT_GE(box.width(), 0.85 * square.width()) << c.rpm << " rpm, " << c.diameterMm << " mm";
        EXPECT_GE(box.height(), c.tallerAtLeast * square.height()) << c.rpm << " rpm, " << c.diameterMm << " mm";
    }
    DiscSettings slits; // a disc with slits keeps square boxes
    EXPECT_DOUBLE_EQ(BlankPictureAspect(slits, 12), 1);
}
