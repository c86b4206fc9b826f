// Which pictures show faintly under the one drawn, round the loop, and the
// pictures a new drawing starts from: the boxes' shape at print resolution.
#include "designer/canvas/OnionSkin.h"
#include "designer/canvas/PictureShape.h"
#include "disc/design/DiscGeometry.h"
#include "disc/paint/BlankDisc.h"

#include <gtest/gtest.h>

namespace {

// Checks two things a drawing canvas relies on, each by running a table of cases. For the onion
// skin, Layers turns the result of OnionLayers into plain picture and side pairs, so a row
// compares exactly, order included, while opacity is checked on the way. For blank drawings, the
// expected box comes from the geometry functions and the first picture of BlankDrawing is measured
// against it.
struct Shown {
    int picture;
    bool ahead;
    bool operator==(const Shown&) const = default;
};

QList<Shown> Layers(int count, int current, OnionSkin skin)
{
    QList<Shown> shown;
    double opacity = 0;
    for (const OnionLayer& layer : OnionLayers(count, current, skin)) {
        // Equal opacities pass, so a picture behind and one ahead at the same distance may tie.
        EXPECT_GE(layer.opacity, opacity) << "faintest first";
        opacity = layer.opacity;
        shown << Shown{layer.picture, layer.ahead};
    }
    return shown;
}

} // namespace

TEST(OnionSkin, ThePicturesRoundTheOneDrawnFainterFurtherOffAndTheFirstAfterTheLast)
{
    const struct {
        int count, current;
        OnionSkin skin;
        QList<Shown> shown;
    } cases[] = {
        {12, 5, {}, {{3, false}, {4, false}}},
        {12, 0, {}, {{10, false}, {11, false}}},          // before the first: the last ones
        {12, 11, {}, {{9, false}, {10, false}, {0, true}}}, // the first closes the loop
        {12, 5, {true, 1, 2}, {{7, true}, {4, false}, {6, true}}},
        {3, 1, {true, 5, 5}, {{0, false}, {2, true}}},    // each picture once, never the one drawn
        {12, 5, {false, 2, 0}, {}},
        {1, 0, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Layers(c.count, c.current, c.skin), c.shown) << c.count << " pictures, on " << c.current;
    // With pictures 3 and 4 showing under 5, the nearer one, 4, comes last and is twice as opaque
    // as 3.
    EXPECT_DOUBLE_EQ(OnionLayers(12, 5, {}).last().opacity, 2 * OnionLayers(12, 5, {}).first().opacity);
}

TEST(PictureShape, ADrawingsPicturesHaveTheirBoxesShapeAtPrintResolution)
{
    DiscSettings disc;
    DiscSettings turntable;
    turntable.turntable.onTurntable = true;
    DiscSettings drum;
    drum.toy = Toy::Zoetrope;
    const struct {
        const char* name;
        DiscSettings settings;
        double aspect; // width / height of the box
        double boxWidthMm;
    } cases[] = {
        {"disc", disc, 1, ComputeGeometry(disc, 12).PlaceFor(1).size.width()},
        {"turntable", turntable, BlankPictureAspect(turntable, 12),
         ComputeGeometry(turntable, 12).PlaceFor(BlankPictureAspect(turntable, 12)).size.width()},
        {"zoetrope", drum, ComputeZoetrope(DrumOf(drum), 12).frameWidthMm / ComputeZoetrope(DrumOf(drum), 12).pictureHeightMm,
         ComputeZoetrope(DrumOf(drum), 12).frameWidthMm},
    };
    for (const auto& c : cases) {
        const DiscDesign drawing = BlankDrawing(c.settings, 12);
        // Stops the test here on a wrong count, since frames[0] below needs a picture to exist.
        ASSERT_EQ(drawing.FrameCount(), 12) << c.name;
        const QImage& picture = drawing.frames[0];
        EXPECT_NEAR(double(picture.width()) / picture.height(), c.aspect, 0.01) << c.name;
        // Pixels over inches: a box 25.4 mm wide needs at least 299 pixels across.
        EXPECT_GE(picture.width() / (c.boxWidthMm / 25.4), 299.0) << c.name << ": dots per inch of the printed box";
        EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), 0u) << c.name << ": blank is transparent";
        EXPECT_FALSE(drawing.settings.drawingGuides) << c.name;
    }
    // Picks the turntable by its row, so the order of the table matters here.
    EXPECT_LT(cases[1].aspect, 1) << "a turntable's boxes are taller than wide";
}
