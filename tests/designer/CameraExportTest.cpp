// File > Export Camera Film: the film is written as a GIF of one turn in true
// time.
#include "designer/CameraExport.h"
#include "disc/Turntable.h"
#include "tests/support/Animations.h"
#include "tests/support/GifFile.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

DiscDesign TurntableDesign()
{
    DiscDesign design{{}, BouncingBall(54), {}};
    design.settings.noSlits = true;
    design.settings.turnsPerSecond = Rpm33 / 60;
    design.settings.turntable.onTurntable = true;
    return design;
}

} // namespace

TEST(CameraExport, TheFilmIsAGifOfOneTurnInTrueTime)
{
    CurrentTempDir dir;
    ASSERT_TRUE(ExportCameraFilmTo(nullptr, TurntableDesign(), dir.File("film.gif")));
    const GifFile gif = ReadGif(ReadAll(dir.File("film.gif")));
    ASSERT_EQ(gif.frames.size(), 54) << "one turn at 30 fps";
    EXPECT_EQ(gif.frames[0].size(), QSize(600, 600));
    int total = 0;
    for (int delay : gif.delaysCs)
        total += delay;
    EXPECT_EQ(total, 180) << "54 frames at 30 a second";
}
