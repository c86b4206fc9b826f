// The one drawing of a disc, recorded call by call: the spin arrow goes where
// it covers no picture and no frame number, or is left out.
#include "disc/design/DiscProblem.h"
#include "disc/paint/DiscPainter.h"
#include "disc/paint/SpinArrow.h"

#include <QPainterPathStroker>
#include <gtest/gtest.h>

namespace {

// Keeps what is printed: the pictures' outlines, the numbers' boxes and every ink mark's area.
class RecordingDiscCanvas : public DiscCanvas {
public:
    QList<QPainterPath> pictures, numbers, marks;

    void BeginLayer(DiscLayer layer) override { Current = layer; }
    void DrawPath(const QPainterPath& path, const Stroke& stroke, const QColor& fill) override
    {
        // The disc's white ground and its edges (hairlines round the outline and hole) are not marks.
        const bool filled = fill.alpha() != 0 && fill != QColor(Qt::white);
        const bool stroked = stroke.colour.alpha() != 0 && stroke.widthMm > 0;
        if (Current != DiscLayer::Print || !(filled || stroked))
            return;
        QPainterPath area = filled ? path : QPainterPath();
        if (stroked) {
            QPainterPathStroker stroker;
            stroker.setWidth(stroke.widthMm);
            area += stroker.createStroke(path);
        }
        marks << area;
    }
    void DrawImage(const QImage&, const QRectF& target, const QTransform& placement) override
    {
        QPainterPath outline;
        outline.addPolygon(placement.map(QPolygonF(target)));
        outline.closeSubpath();
        pictures << outline;
    }
    void DrawText(const QString& text, QPointF centre, double heightMm, double degrees, const QColor&) override
    {
        const double width = heightMm * 0.6 * text.size();
        QPainterPath box;
        box.addRect(-width / 2, -heightMm / 2, width, heightMm);
        numbers << QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(box);
    }

private:
    DiscLayer Current = DiscLayer::Print;
};

DiscDesign Design(int frames, double holeMm, QSize picture, bool numbers)
{
    DiscDesign design;
    design.settings.holeMm = holeMm;
    design.settings.frameNumbers = numbers;
    for (int k = 0; k < frames; ++k) {
        QImage frame(picture, QImage::Format_RGB32);
        frame.fill(Qt::blue);
        design.frames << frame;
    }
    return design;
}

} // namespace

TEST(DiscPainter, TheSpinArrowCoversNoPictureAndNoNumber)
{
    enum Where { OverTheHole, Elsewhere, Nowhere };
    struct Case { int frames; double holeMm; QSize picture; bool numbers; Where arrow; };
    const QSize square(40, 40), wide(64, 36), tall(30, 60);
    const Case cases[] = {
        {1, 7, square, false, Elsewhere},   {2, 7, square, false, Elsewhere},  {3, 7, square, false, OverTheHole},
        {12, 7, square, false, OverTheHole}, {36, 7, square, false, OverTheHole}, {1, 7, wide, true, Elsewhere},
        {2, 7, wide, true, Elsewhere},      {3, 7, tall, true, Elsewhere},     {12, 7, wide, true, OverTheHole},
        {1, 60, square, false, Elsewhere},  {2, 60, square, true, Elsewhere},  {3, 60, wide, false, Elsewhere},
        {12, 60, square, true, OverTheHole}, {36, 60, square, true, OverTheHole}, {2, 100, wide, true, Elsewhere},
        {12, 100, wide, true, Elsewhere},   {36, 100, tall, false, Nowhere},   {36, 100, square, true, Nowhere},
    };
    for (const Case& c : cases) {
        const DiscDesign design = Design(c.frames, c.holeMm, c.picture, c.numbers);
        ASSERT_EQ(DiscProblem(design.settings, c.frames), QString());
        const std::string name = std::to_string(c.frames) + " frames, " + std::to_string(int(c.holeMm)) +
                                 " mm hole, " + std::to_string(c.picture.width()) + "x" +
                                 std::to_string(c.picture.height()) + (c.numbers ? ", numbered" : "");
        RecordingDiscCanvas canvas;
        PaintDisc(canvas, design);
        ASSERT_EQ(canvas.pictures.size(), c.frames) << name;
        const std::optional<SpinArrow> arrow = PlaceSpinArrow(design);
        EXPECT_EQ(SpinArrowFits(design), c.arrow != Nowhere) << name;
        EXPECT_EQ(arrow && arrow->overTheHole, c.arrow == OverTheHole) << name;
        // The slits and the start mark, then the arrow's arc and head when it fits.
        EXPECT_EQ(canvas.marks.size(), c.frames + 1 + (c.arrow != Nowhere ? 2 : 0)) << name;
        for (const QPainterPath& mark : canvas.marks) {
            for (const QPainterPath& picture : canvas.pictures)
                EXPECT_FALSE(mark.intersects(picture)) << name << ": a mark on a picture";
            for (const QPainterPath& number : canvas.numbers)
                EXPECT_FALSE(mark.intersects(number)) << name << ": a mark on a frame number";
        }
    }
}

// Counts a file sets never drive the drawing's loops unbounded: a hole of
// -1,000,000 mm once kept the arrow's search going for minutes, and a million
// slits drew a million. Such a design is refused (DiscProblem) before it is
// drawn; drawn anyway, the loops stop at what a disc can have.
TEST(DiscPainter, CountsFromAFileAreBoundedEvenPastTheChecks)
{
    DiscDesign farHole = Design(12, -1'000'000, QSize(40, 40), false);
    ASSERT_NE(DiscProblem(farHole.settings, 12), "");
    const std::optional<SpinArrow> arrow = PlaceSpinArrow(farHole);
    if (arrow) {
        EXPECT_GE(arrow->radius, 0) << "never round a hole outside the disc";
        EXPECT_LE(arrow->radius, 90);
    }

    DiscDesign manySlits = Design(12, 7, QSize(40, 40), false);
    manySlits.settings.slitCount = 1'000'000;
    ASSERT_NE(DiscProblem(manySlits.settings, 12), "");
    RecordingDiscCanvas canvas;
    PaintDisc(canvas, manySlits);
    EXPECT_LE(canvas.marks.size(), 2 * MaxDiscFrames + 50);
}
