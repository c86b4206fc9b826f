// tessaline-render making record-player discs: frame counts for each speed and
// rate, the summary's words, the camera film read back from its GIF (pictures
// in place at N = 60 F / rpm, drifting by the stated rate otherwise), record
// sizes, the design file, and bad values as one line with status 2.
#include "disc/design/DiscGeometry.h"
#include "disc/design/Turntable.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/GifFile.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Runs the renderer on single-coloured stills and checks its turntable discs through the summary
// text, the files left behind and the camera film's pixels. The fixture writes the stills into a
// temporary folder, and the runs name them by bare file name. Each still's colour follows from its
// number, so the film test can look for a given picture near the angle where it should stand.
// Speeds, drifts and film lengths are compared with figures that follow from the turntable speed
// and the camera rate.
constexpr double Pi = std::numbers::pi;

// Multiplying by 7 gives each picture a hue of its own as long as the count is no multiple of 7,
// which holds for the 54, 12 and 4 used here. With 54 pictures the first hues are 0, 42 and 85
// degrees. Scaling to 330 rather than 360 keeps the last hues from running back into the red of
// picture 0.
QColor PictureColour(int k, int frames)
{
    // Neighbours far apart in hue, so that each picture is told from those beside it.
    return QColor::fromHsv((k * 7 % frames) * 330 / frames, 255, 230);
}

// The temporary folder belongs to the fixture, so each test starts with none of another's stills
// or discs.
struct TurntableCommand : testing::Test {
    CurrentTempDir dir;
    // 54 pictures of one colour each, around the hues.
    QStringList Stills(int frames = 54)
    {
        QStringList names;
        for (int k = 0; k < frames; ++k) {
            QImage picture(24, 24, QImage::Format_RGB32);
            picture.fill(PictureColour(k, frames));
            // Zero-padded to two digits: p00.png, p01.png and so on. The bare names are returned
            // in picture order, ready to stand first among a run's arguments.
            names << QStringLiteral("p%1.png").arg(k, 2, 10, QLatin1Char('0'));
            picture.save(dir.File(names.last()));
        }
        return names;
    }
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Where, in degrees counter-clockwise from the right, `colour` lies on the
// circle of `radiusPx` within 20 degrees of `near`.
double WhereColourIs(const QImage& film, double radiusPx, QColor colour, double near)
{
    // Averages the angles of all matching samples, which gives the middle of the picture's arc
    // rather than one of its edges. The 20 degree window matters: with 54 pictures the closest
    // hues differ by about 23 in Distance, under the limit of 40, but those pictures lie 23
    // places, some 153 degrees, apart on the disc. The nearer neighbours inside the window differ
    // far more.
    double sum = 0;
    int count = 0;
    for (double a = near - 20; a <= near + 20; a += 0.05) {
        const double r = a * Pi / 180;
        // Image rows count downwards, so the sine is subtracted to make angles run
        // counter-clockwise.
        const QColor c = film.pixelColor(int(film.width() / 2.0 + radiusPx * std::cos(r)),
                                         int(film.height() / 2.0 - radiusPx * std::sin(r)));
        if (Distance(c, colour) < 40)
            sum += a, ++count;
    }
    // 1000 is no possible angle here, so a colour that was not found fails the comparison instead
    // of passing as 0.
    return count ? sum / count : 1000;
}

} // namespace

TEST_F(TurntableCommand, TheFrameCountFollowsTheSpeedAndTheRateAndTheSummarySaysWhatTheCameraShows)
{
    struct Case { const char* rpm; const char* fps; const char* says; };
    // A picture stands in place when one camera frame turns the disc by one picture: 60 x 30 / 45
    // = 40. Otherwise the count is rounded and the rest shows as drift. At 78 rpm and 24 fps a
    // frame turns the disc 19.5 degrees while 18 pictures are 20 degrees apart, so the figure
    // falls back 0.5 degrees a frame, a full round in 720 frames or 30 s.
    const Case cases[] = {
        {"33", "30", "54 frames (the 12 frames go round 4 times, frames 1, 5 and 9 shown twice in a row), no slits, 302 mm; at 33 1/3 rpm filmed at 30 fps the figure animates in place"},
        {"45", "30", "40 frames (the 12 frames go round 3 times, frames 1, 4, 7 and 10 shown twice in a row), no slits, 302 mm; at 45 rpm filmed at 30 fps the figure animates in place"},
        {"78", "24", "18 frames (the 12 frames go round once, frames 1, 3, 5, 7, 9 and 11 shown twice in a row), no slits, 302 mm; at 78 rpm filmed at 24 fps the figure walks round against the "
                     "spin once every 30.0 s (0.50 degrees a frame; no whole count stands in place: 60 x 24 / 78 "
                     "= 18.46)"},
        {"45", "25", "33 frames (the 12 frames go round 2 times, 9 of them shown twice in a row, spread evenly), no slits, 302 mm; at 45 rpm filmed at 25 fps the figure walks round against the "
                     "spin once every 132.0 s (0.11 degrees a frame; no whole count stands in place: 60 x 25 / 45 = "
                     "33.33)"},
    };
    const QStringList stills = Stills(12);
    for (const Case& c : cases) {
        const Outcome run = Render(stills + QStringList{"--turntable", c.rpm, "--fps", c.fps, "--diameter", "12in",
                                                        "--rolling-shutter", "0", "-o", "t.pdf"});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.startsWith(QStringLiteral("t.pdf: ") + c.says)) << run.Out.toStdString();
    }
    // A count given by hand replaces the computed 54. Its 27 pictures are 13.33 degrees apart and
    // the disc turns 6.67 a frame, so the figure loses 6.67 degrees each time and is round in 54
    // frames, 1.8 s.
    const Outcome byHand = Render(stills + QStringList{"--turntable", "33", "--frames", "27", "-o", "t.pdf"});
    EXPECT_TRUE(byHand.Out.contains("27 frames (the 12 frames go round 2 times, frames 1, 5 and 9 shown twice in a row), no slits, 180 mm; at 33 1/3 rpm filmed at 30 fps the figure walks "
                                    "round against the spin once every 1.8 s (6.67 degrees a frame; 54 pictures "
                                    "would stand in place)"))
        << byHand.Out.toStdString();
}

TEST_F(TurntableCommand, TheCameraFilmShowsEachPictureInPlaceAndDriftingAtAnotherRate)
{
    const Outcome made = Render(Stills() + QStringList{"--turntable", "33", "--diameter", "12in", "--rolling-shutter", "0", "--camera",
                                                       "in-place.gif", "--camera-size", "300", "-o", "disc.tessaline"});
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
    // The second film starts from the saved design with another rate, so its 54 pictures stay as
    // they were. At 25 fps the disc turns 8 degrees a frame against a spacing of 6.67, which
    // leaves 1.33 degrees with the spin.
    const Outcome drifting = Render({"disc.tessaline", "--fps", "25", "--rolling-shutter", "0", "--camera",
                                     "drifting.gif", "--camera-size", "300", "-o", "disc25.pdf"});
    ASSERT_EQ(drifting.Status, 0) << drifting.Err.toStdString();
    EXPECT_TRUE(drifting.Out.contains("the figure walks round with the spin once every 10.8 s (1.33 degrees a frame"))
        << drifting.Out.toStdString();

    DiscSettings s;
    // These must agree with the disc made above, 12in being 302 mm, or the ring below would miss
    // the pictures. The stills are square, hence the aspect of 1.0.
    s.diameterMm = 302, s.noSlits = true, s.holeMm = SpindleHoleMm;
    const PicturePlace place = ComputeGeometry(s, 54).PlaceFor(1.0);
    // Radius through the middle of the pictures, turned from millimetres into film pixels: 300
    // pixels show the 302 mm disc.
    const double ring = (place.bottomRadius + place.size.height() / 2) * 300 / 302;
    struct Case { const char* file; int frames; double drift; };
    // One turn takes 54 frames at 30 fps and 360 / 8 = 45 at 25 fps.
    for (const Case& c : {Case{"in-place.gif", 54, 0.0}, Case{"drifting.gif", 45, 4.0 / 3}}) {
        const GifFile gif = ReadGif(ReadAll(dir.File(c.file)));
        ASSERT_EQ(gif.frames.size(), c.frames) << c.file << ": one turn of the disc";
        for (const int f : {0, 1, 2, 7, 13}) {
            // Picture f is looked for at the top in frame f, and drift with the clockwise spin
            // lowers its angle. For frame 13 of the drifting film that is 90 - 17.33 = 72.67.
            // Frame 1 has moved just 1.33 degrees, within the tolerance of 1.5, so it takes the
            // later frames to tell a drifting film from a still one.
            const double expected = 90 - f * c.drift;
            EXPECT_NEAR(WhereColourIs(gif.frames[f], ring, PictureColour(f, 54), expected), expected, 1.5)
                << c.file << ", frame " << f;
        }
    }
}

TEST_F(TurntableCommand, StrobeAndSyncRingsAndAWrongSpeedAreSaid)
{
    const QStringList stills = Stills(12);
    Outcome run = Render(stills + QStringList{"--turntable", "33", "--strobe", "50", "--sync-ring", "--sync-duty",
                                              "5", "-o", "s.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // Mains light flashes twice a cycle, so 50 Hz gives 100 flashes a second and 60 x 100 / 33 1/3
    // = 180 bars. The sync ring has one mark for each of the 54 pictures.
    EXPECT_TRUE(run.Out.contains("; the 50 Hz strobe ring has 180 bars and stands still; the sync ring has 54 marks "
                                 "of 5 % of a picture"))
        << run.Out.toStdString();
    run = Render(stills + QStringList{"--turntable", "45", "--strobe", "50", "--rpm-error", "1", "-o", "s.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // One percent fast turns the disc 9.09 degrees a frame against a spacing of 9, so the figure
    // needs 4000 frames, 133.3 s, to walk round.
    EXPECT_TRUE(run.Out.contains("; at 45.45 rpm the figure walks round with the spin once every 133.3 s"))
        << run.Out.toStdString();
    // The exact count would be 133.33, so even at the right speed 133 bars could not stand quite
    // still. At 45.45 rpm about 100.75 bars pass a second against 100 flashes, one bar gained in
    // 1.3 s.
    EXPECT_TRUE(run.Out.contains("; the 50 Hz strobe ring has 133 bars and at 1 % fast drifts with the spin one bar "
                                 "every 1.3 s"))
        << run.Out.toStdString();
    run = Render(stills + QStringList{"--turntable", "45", "--strobe", "60", "--diameter", "7in", "-o", "s.pdf"});
    EXPECT_TRUE(run.Out.contains("40 frames (the 12 frames go round 3 times, frames 1, 4, 7 and 10 shown twice in a row), no slits, 175 mm;")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("the 60 Hz strobe ring has 160 bars and stands still")) << run.Out.toStdString();
}

TEST_F(TurntableCommand, BadValuesAreOneLineWithStatus2AndNoFile)
{
    const QStringList stills = Stills(4);
    struct Case { QStringList arguments; const char* message; };
    // Each entry is added to good stills and a good output name, so the fault lies in the listed
    // options, alone or in combination. The 1800 pictures are 60 x 1000 / 33 1/3.
    const Case cases[] = {
        {{"--turntable", "40"}, "--turntable 40: give 33 (for 33 1/3), 45 or 78"},
        {{"--fps", "0"}, "--fps 0: give frames (or flashes) a second from 1 to 1000, such as 30"},
        {{"--shutter", "1/0"}, "--shutter 1/0: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500"},
        {{"--shutter", "fast"}, "--shutter fast: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500"},
        {{"--rolling-shutter", "-1"},
         "--rolling-shutter -1: give the readout time in ms from 0 (a global shutter) to 1000, such as 20"},
        {{"--strobe", "55"}, "--strobe 55: give the mains frequency, 50 or 60"},
        {{"--sync-duty", "0"}, "--sync-duty 0: give the mark's share of a picture's angle in %, from 0.1 to 99.9, such as 10"},
        {{"--sync-phase", "101"},
         "--sync-phase 101: give where the mark starts, in % of a picture's angle past its centre, from 0 to 100, such as 0"},
        {{"--rpm-error", "60"},
         "--rpm-error 60: give how far the turntable runs fast (or slow, below 0) in %, from -50 to 50, such as 0.5"},
        {{"--camera", "film.png"}, "--camera film.png: name a .gif file"},
        {{"--turntable", "33", "--fps", "1000"},
         "A camera at 1000 frames a second needs 1800 pictures at 33 1/3 rpm, and a disc takes at most 360: give a "
         "lower --fps or --frames N"},
        {{"--camera-size", "5"}, "--camera-size 5: give a whole number from 16 to 2000"},
        {{"--turntable", "33", "--view", "v.gif"},
         "--view v.gif: this disc has no slits to look through; film it with --camera instead, or give --slits"},
        {{"--slits", "4", "--camera", "v.gif", "--view", "v.gif"}, "v.gif: the camera film must be a file of its own"},
        {{"--turntable", "33", "--strobe", "50", "--sync-ring", "--diameter", "40mm", "--hole", "20mm"},
         "The rings at the rim leave no room for pictures on a 40 mm disc with a 20 mm hole."},
    };
    for (const Case& c : cases) {
        const Outcome run = Render(stills + c.arguments + QStringList{"-o", "out.pdf"});
        EXPECT_EQ(run.Status, 2) << c.message;
        // The whole error text is compared, so a second message or a usage text after the first
        // would fail.
        EXPECT_EQ(run.Err, QStringLiteral("tessaline-render: %1\n").arg(c.message));
        EXPECT_FALSE(QFileInfo::exists(dir.File("out.pdf"))) << c.message;
        // Some cases name v.gif as a film or a view, so a refusal must come before that file is
        // written as well.
        EXPECT_FALSE(QFileInfo::exists(dir.File("v.gif"))) << c.message;
    }
}

TEST_F(TurntableCommand, ATurntableDesignKeepsItsSettingsAndSlitsComeOnlyWhenAsked)
{
    const QStringList stills = Stills(12);
    Outcome run = Render(stills + QStringList{"--turntable", "45", "--strobe", "60", "--shutter", "1/1000",
                                              "-o", "t.tessaline"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // No turntable option is repeated here, so the speed, strobe and shutter in the summary have
    // to come from the design file.
    run = Render({"t.tessaline", "-o", "again.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The rim of a 180 mm disc at 45 rpm moves about 424 mm a second, so 1/1000 s smears it 0.4
    // mm.
    EXPECT_TRUE(run.Out.startsWith("again.pdf: 40 frames, no slits, 180 mm; at 45 rpm filmed at 30 fps the figure "
                                   "animates in place; the 1/1000 s shutter smears the rim 0.4 mm"))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("the 60 Hz strobe ring has 160 bars")) << run.Out.toStdString();
    // Asking for slits brings back the summary for looking through them: 40 pictures at 0.75 turns
    // a second make 30 a second.
    run = Render(stills + QStringList{"--slits", "40", "--turntable", "45", "--diameter", "12in", "-o", "s.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("s.pdf: 40 frames (the 12 frames go round 3 times, frames 1, 4, 7 and 10 shown twice in a row), 40 slits, 302 mm; 30 pictures a second at 0.75 turns a second"))
        << run.Out.toStdString();
}

// The film loops where the disc comes back within 600 frames; a turntable 1 %
// fast comes back much later, and the summary says when.
TEST_F(TurntableCommand, TheCameraFilmSaysWhenADiscRunningOffItsSpeedComesBack)
{
    // The films are 16 pixels wide, the least the option takes, because the tests below need their
    // length and not their pictures.
    const QStringList stills = Stills(12);
    Outcome run = Render(stills + QStringList{"--turntable", "78", "--camera", "f78.gif", "--camera-size", "16",
                                              "-o", "t.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains("camera film stops")) << run.Out.toStdString();
    // At 78 rpm a frame turns the disc 13/300 of a round, so it first comes back exactly after 300
    // frames, within the limit of 600.
    EXPECT_EQ(ReadGif(ReadAll(dir.File("f78.gif"))).frames.size(), 300) << "13 turns in 10 s at 30 fps";
    run = Render(stills + QStringList{"--turntable", "45", "--rpm-error", "1", "--camera", "f45.gif", "--camera-size",
                                      "16", "-o", "t.pdf"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // At 45.45 rpm a frame is 101/4000 of a round, so the loop would need 4000 frames and the film
    // is cut at 600, 20 s at 30 fps.
    EXPECT_TRUE(run.Out.contains("; the camera film stops after 600 frames (20.0 s): the disc comes back to where it "
                                 "was after 4000 frames, 101 turns, 133.3 s"))
        << run.Out.toStdString();
}
