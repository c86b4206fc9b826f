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
