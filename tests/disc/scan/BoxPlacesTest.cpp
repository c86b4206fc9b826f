// Boxes placed by their own guides on a strip blank's page, where the boxes
// stand side by side a few millimetres apart: a page turned a few degrees or
// photographed with a little perspective has every box placed and sure, while
// a page that is really wavy is still refused.
#include "disc/paint/StripBlank.h"
#include "disc/scan/BoxPlaces.h"
#include "disc/scan/FindDisc.h"
#include "tests/support/DrawnStrip.h"
#include "tests/support/SyntheticScan.h"

#include <gtest/gtest.h>

namespace {

constexpr double StripDpi = 150;

const QList<PrintedStripPage>& StripPages(Toy toy)
{
    static const auto print = [](Toy t) {
        DiscSettings settings;
        settings.toy = t;
        settings.drum.drumDiameterMm = 150;
        return PrintStripBlank(settings, 12, Paper::A4, StripDpi);
    };
    static const QList<PrintedStripPage> zoetrope = print(Toy::Zoetrope), praxinoscope = print(Toy::Praxinoscope);
    return toy == Toy::Zoetrope ? zoetrope : praxinoscope;
}

// The boxes of the one page found, each with how sure its place is; the problem when none is found.
PagePlaces Placed(const QImage& image, QString* problem)
{
    const FindDiscResult result = FindDisc(image);
    *problem = result.problem;
    return result.found ? result.found->places : PagePlaces{};
}

} // namespace

TEST(BoxPlaces, StripPagesTurnedOrInPerspectiveHaveEveryBoxSure)
{
    const struct {
        const char* name;
        double degrees, tilt;
        QColor background;
    } looks[] = {
        {"turned 4 degrees", 4, 0, Qt::white},
        {"turned 6 degrees on brown", 6, 0, QColor(120, 80, 50)},
        {"in perspective", 0, 8, Qt::white},
    };
    for (const Toy toy : {Toy::Zoetrope, Toy::Praxinoscope})
        for (const auto& l : looks) {
            SCOPED_TRACE(std::string(toy == Toy::Zoetrope ? "zoetrope, " : "praxinoscope, ") + l.name);
            ScanLook look;
            look.degrees = l.degrees, look.tiltDegrees = l.tilt, look.tiltTowardsDegrees = 20;
            look.background = l.background, look.dpi = StripDpi;
            const PrintedStripPage& page = StripPages(toy)[1];
            QString problem;
            const PagePlaces places = Placed(MakeScan(page.image, StripDpi, look).image, &problem);
            EXPECT_EQ(places.boxes.size(), 4) << problem.toStdString();
            for (const BoxPlace& box : places.boxes)
                EXPECT_LT(box.uncertainMm, MostUncertainMm) << BoxName(box.box).toStdString();
        }
}

// The boxes' room beside each other keeps the search for a bent box short of
// the neighbours' guides, yet a box a bulge bends is still named, and a page
// bent under several boxes still refused.
TEST(BoxPlaces, ABulgedBoxIsNamedAndAWavyStripPageRefused)
{
    const PrintedStripPage& page = StripPages(Toy::Praxinoscope)[1];
    const QPointF third = page.pageToImage.map(StripPieceBoxes(page.page)[2].center());
    const auto bulged = [&](double mm, double radiusMm) {
        ScanLook look;
        look.dpi = StripDpi, look.degrees = 4;
        look.waveMm = mm, look.wavelengthMm = 40, look.waveDegrees = 30, look.waveRadiusMm = radiusMm;
        look.waveCentre = QPointF(third.x() / page.image.width(), third.y() / page.image.height());
        return MakeScan(page.image, StripDpi, look).image;
    };
    QString problem;
    const PagePlaces places = Placed(bulged(1.5, 25), &problem);
    ASSERT_EQ(places.boxes.size(), 4) << problem.toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(places.boxes[i].uncertainMm > MostUncertainMm, i == 2) << i << ": " << places.boxes[i].uncertainMm;
    Placed(bulged(2, 35), &problem);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("the page does not lie flat"))) << problem.toStdString();
}
