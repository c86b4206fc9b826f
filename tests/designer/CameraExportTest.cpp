// File > Export Camera Film: the film is written as a GIF of one turn in true
// time.
#include "designer/CameraExport.h"
#include "disc/Turntable.h"
#include "tests/support/Animations.h"
#include "tests/support/GifFile.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(CameraExport, TheFilmIsAGifOfOneTurnInTrueTime)
{
    CurrentTempDir dir;
    ASSERT_TRUE(ExportCameraFilmTo(nullptr, TurntableBall(), dir.File("film.gif")));
    const GifFile gif = ReadGif(ReadAll(dir.File("film.gif")));
    ASSERT_EQ(gif.frames.size(), 54) << "one turn at 30 fps";
    EXPECT_EQ(gif.frames[0].size(), QSize(600, 600));
    int total = 0;
    for (int delay : gif.delaysCs)
        total += delay;
    EXPECT_EQ(total, 180) << "54 frames at 30 a second";
}
