// Where the registration marks and the settings code go: clear of the disc
// and of each other for every size, inside the marked extent, and every
// output (PDF page, PNG, SVG) made large enough to hold them.
#include "disc/output/DiscOutputs.h"
#include "disc/output/PageLayout.h"
#include "disc/paint/RegistrationMarks.h"
#include "tests/support/Animations.h"
#include "tests/support/SvgRaster.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

DiscSettings Marked(double diameterMm)
{
    DiscSettings s;
    s.diameterMm = diameterMm;
    s.registrationMarks = true;
    return s;
}

QRectF MarkSquare(QPointF centre)
{
    return QRectF(centre - QPointF(MarkSideMm / 2, MarkSideMm / 2), QSizeF(MarkSideMm, MarkSideMm));
}

// The nearest distance from the disc's centre to any point of `box`.
double Nearest(const QRectF& box)
{
    const double x = std::max({box.left(), 0.0, -box.right()}), y = std::max({box.top(), 0.0, -box.bottom()});
    return std::hypot(x, y);
}

TEST(RegistrationMarks, ClearOfTheDiscAndEachOther)
{
    for (const double diameter : {20.0, 60.0, 100.0, 180.0, 250.0, 600.0}) {
        SCOPED_TRACE(diameter);
        const DiscSettings s = Marked(diameter);
        const QList<QPointF> centres = RegistrationMarkCentres(s);
        ASSERT_EQ(centres.size(), RegistrationMarkCount);
        QList<QRectF> boxes;
        for (const QPointF& c : centres)
            boxes << MarkSquare(c);
        boxes << SettingsCodeRect(s);
        const QRectF extent = MarkedExtent(s);
        for (int i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(Nearest(boxes[i]), diameter / 2 + 2.9) << "box " << i << " on the disc";
            EXPECT_TRUE(extent.contains(boxes[i].adjusted(-1.9, -1.9, 1.9, 1.9))) << "box " << i << " without quiet paper";
            for (int j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].adjusted(-2.9, -2.9, 2.9, 2.9).intersects(boxes[j])) << i << " and " << j;
        }
        EXPECT_TRUE(extent.contains(QRectF(-diameter / 2, -diameter / 2, diameter, diameter)));
        // Every cell of the code inside its strip.
        const QRectF strip = SettingsCodeRect(s).adjusted(-0.01, -0.01, 0.01, 0.01);
        EXPECT_TRUE(strip.contains(CodeCellCentre(s, 0)));
        EXPECT_TRUE(strip.contains(CodeCellCentre(s, SettingsCodeCapacity() - 1)));
    }
}

TEST(RegistrationMarks, UnmarkedDiscKeepsItsSquare)
{
    DiscSettings s;
    EXPECT_EQ(PaintedExtent(s), QRectF(-90, -90, 180, 180));
    EXPECT_EQ(PaintedExtent(Marked(180)), MarkedExtent(Marked(180)));
}

// The default disc with its marks still fits one A4 and one Letter page,
// the ruler and label below the marks.
TEST(RegistrationMarks, MarkedPageHoldsEverything)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const DiscSettings s = Marked(180);
        const QList<DiscPage> pages = LayOutPages(s, QPageSize(paper).size(QPageSize::Millimeter));
        ASSERT_EQ(pages.size(), 1);
        const QRectF onPage = MarkedExtent(s).translated(pages[0].discAt);
        EXPECT_EQ(pages[0].discArea, MarkedExtent(s));
        EXPECT_TRUE(QRectF(QPointF(5, 5), pages[0].pageMm - QSizeF(10, 10)).contains(onPage));
        EXPECT_FALSE(pages[0].marks.intersects(onPage)) << "the ruler and label over the marks";
    }
}

TEST(RegistrationMarks, PngAndSvgTakeTheMarkedExtent)
{
    DiscDesign design;
    design.settings = Marked(120);
    design.frames = BouncingBall(8);
    const QRectF extent = MarkedExtent(design.settings);
    const QImage png = DiscImage(design, 100);
    EXPECT_EQ(png.width(), std::lround(extent.width() / 25.4 * 100));
    EXPECT_EQ(png.height(), std::lround(extent.height() / 25.4 * 100));
    // The core of each mark black, its light ring white.
    const auto pixelAt = [&](QPointF mm) {
        return png.pixel(int((mm.x() - extent.left()) / 25.4 * 100), int((mm.y() - extent.top()) / 25.4 * 100));
    };
    for (const QPointF& centre : RegistrationMarkCentres(design.settings)) {
        EXPECT_EQ(qGray(pixelAt(centre)), 0);
        EXPECT_EQ(qGray(pixelAt(centre + QPointF(2 * MarkUnitMm, 0))), 255);
        EXPECT_EQ(qGray(pixelAt(centre + QPointF(3 * MarkUnitMm, 0))), 0);
    }
    // Another program draws the marks' rings too: each mark is one path with holes.
    const QImage drawn = RasteriseSvg(DiscSvg(design, "marked"), 100);
    const auto drawnAt = [&](QPointF mm) {
        const QRgb pixel = drawn.pixel(int((mm.x() - extent.left()) / 25.4 * 100), int((mm.y() - extent.top()) / 25.4 * 100));
        return qAlpha(pixel) == 0 ? 255 : qGray(pixel);
    };
    for (const QPointF& centre : RegistrationMarkCentres(design.settings)) {
        EXPECT_EQ(drawnAt(centre), 0);
        EXPECT_EQ(drawnAt(centre + QPointF(2 * MarkUnitMm, 0)), 255);
        EXPECT_EQ(drawnAt(centre + QPointF(3 * MarkUnitMm, 0)), 0);
    }
    const QString svg = QString::fromUtf8(DiscSvg(design, "marked"));
    const QRegularExpressionMatch box = QRegularExpression(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re").match(svg);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), extent.width(), 0.01);
    EXPECT_NEAR(box.captured(2).toDouble(), extent.height(), 0.01);
}

} // namespace
