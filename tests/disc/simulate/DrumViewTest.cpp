// The toys' views traced: each glimpse shows the next picture the right way
// round (a praxinoscope's through its flipped print and its mirrors), a
// zoetrope's figures narrowed as derived, and the GIF one turn in true time.
#include "disc/output/ZoetropeOutputs.h"
#include "disc/simulate/DrumView.h"
#include "tests/support/GifFile.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Frame k: its left half in its own hue, its right half grey.
QList<QImage> HalfColoured(int count)
{
    QList<QImage> frames;
    for (int k = 0; k < count; ++k) {
        QImage frame(40, 40, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                frame.setPixelColor(x, y, QColor::fromHsv(k * 300 / count, 255, 230));
        frames << frame;
    }
    return frames;
}

bool Saturated(const QImage& view, int x, int y)
{
    return QColor(view.pixel(x, y)).saturation() > 100;
}

// The run of saturated pixels through (x, y), along x or along y.
int RunThrough(const QImage& view, int x, int y, bool across)
{
    int run = 0;
    for (int step : {-1, 1})
        for (int at = step < 0 ? 0 : 1;; ++at) {
            const int px = across ? x + step * at : x, py = across ? y : y + step * at;
            if (px < 0 || py < 0 || px >= view.width() || py >= view.height() || !Saturated(view, px, py))
                break;
            ++run;
        }
    return run;
}

} // namespace

TEST(DrumView, EachGlimpseShowsTheNextPictureTheRightWayRound)
{
    for (DrumToy toy : {DrumToy::Zoetrope, DrumToy::Praxinoscope}) {
        ZoetropeSettings s;
        s.toy = toy;
        const int frames = 12;
        const QList<QImage> pictures = HalfColoured(frames);
        const DrumViewSimulation view(s, pictures, 1.5, 400);
        const int steps = view.GlimpsesPerTurn() / frames;
        EXPECT_EQ(steps, toy == DrumToy::Zoetrope ? 1 : 4);
        const int x = view.Size().width() / 2, y = view.Size().height() / 2, off = view.Size().width() / 20;
        for (int k : {0, 1, 5, 11}) {
            const QImage glimpse = view.Glimpse(k * steps);
            const QColor left(glimpse.pixel(x - off, y)), right(glimpse.pixel(x + off, y));
            EXPECT_NEAR(left.hue(), pictures[k].pixelColor(0, 0).hue(), 3) << int(toy) << " picture " << k;
            EXPECT_GT(left.saturation(), 200) << int(toy) << " picture " << k;
            EXPECT_LT(right.saturation(), 30) << int(toy) << " picture " << k;
        }
    }
}

TEST(DrumView, AZoetropesFiguresLookNarrowedAsDerived)
{
    struct Case {
        DrumToy toy;
        bool widened;
        QSize picture;
        double apparent; // how wide the figure looks against how it is drawn
    } cases[] = {
        {DrumToy::Zoetrope, false, QSize(30, 40), ApparentWidth(100, 200)}, // 3/4
        {DrumToy::Zoetrope, true, QSize(30, 40), 1.0},
        {DrumToy::Praxinoscope, false, QSize(10, 40), 1.0}, // a mirror narrows nothing
    };
    for (const Case& c : cases) {
        ZoetropeSettings s;
        s.toy = c.toy;
        s.widened = c.widened;
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const DrumViewSimulation view(s, QList<QImage>(12, picture), 1.5, 600);
        const QImage glimpse = view.Glimpse(0);
        const int x = view.Size().width() / 2, y = view.Size().height() / 2;
        const double wide = RunThrough(glimpse, x, y, true), tall = RunThrough(glimpse, x, y, false);
        const double drawn = double(c.picture.width()) / c.picture.height();
        EXPECT_NEAR(wide / tall / drawn, c.apparent, 0.03) << int(c.toy) << (c.widened ? " widened" : "");
    }
}

TEST(DrumView, TheViewGifLastsOneTurnInTrueTime)
{
    for (DrumToy toy : {DrumToy::Zoetrope, DrumToy::Praxinoscope}) {
        ZoetropeSettings s;
        s.toy = toy;
        int step = 0;
        const GifFile gif = ReadGif(DrumViewGif(s, HalfColoured(12), 1.5, 300, &step));
        int total = 0;
        for (int delay : gif.delaysCs)
            total += delay;
        EXPECT_NEAR(total, 100 / 1.5, 1) << int(toy); // one turn
        // 18 pictures a second: every glimpse for a zoetrope, every other of a
        // praxinoscope's four a picture (72 a second), as players show 50 at most.
        EXPECT_EQ(step, toy == DrumToy::Zoetrope ? 1 : 2) << int(toy);
        EXPECT_EQ(gif.frames.size(), toy == DrumToy::Zoetrope ? 12 : 24) << int(toy);
        EXPECT_EQ(gif.frames[0].width(), 300);
    }
}
