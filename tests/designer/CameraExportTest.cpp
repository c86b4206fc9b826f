// File > Export Camera Film: the film is written as a GIF of one turn in true
// time.
#include "designer/CameraExport.h"
#include "disc/design/Turntable.h"
#include "tests/support/Animations.h"
#include "tests/support/DialogWatcher.h"
#include "tests/support/GifFile.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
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

// A film that cannot be written is said at once, before any of it is made,
// and nothing is left behind.
TEST(CameraExport, AFolderThatIsMissingOrReadOnlyIsSaidBeforeTheFilmIsMade)
{
    CurrentTempDir dir;
    QDir().mkdir(dir.File("kept"));
    QFile::setPermissions(dir.File("kept"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const struct {
        QString path, error;
    } cases[] = {
        {dir.File("no/such/film.gif"), "Cannot create file \"%1\". No such file or directory."},
        {dir.File("kept/film.gif"), "Cannot create file \"%1\". Permission denied."},
    };
    for (const auto& c : cases) {
        AsNobody nobody;
        DialogWatcher box;
        EXPECT_FALSE(ExportCameraFilmTo(nullptr, TurntableBall(), c.path));
        EXPECT_EQ(box.Seen, 1);
        EXPECT_EQ(box.Text, c.error.arg(c.path));
    }
    EXPECT_EQ(QDir(dir.File("kept")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}
