// The view pane shows what the design can be seen by: a disc without slits (a
// turntable's) is shown filmed on its turntable, when it is made one and when
// its file is opened, never in a mirror that has nothing to show.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "disc/output/DiscFile.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString ShownMode(MainWindow& window)
{
    return window.ViewModes()->tabText(window.ViewModes()->currentIndex());
}

DiscSettings OnATurntable(DiscSettings settings)
{
    settings.noSlits = true;
    settings.turntable.onTurntable = true;
    return settings;
}

} // namespace

TEST(ViewMode, ADiscWithoutSlitsIsShownOnItsTurntableWhenMadeAndWhenOpened)
{
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    MainWindow window;
    window.show();
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    EXPECT_EQ(ShownMode(window), "In the mirror");
    ASSERT_EQ(window.Document()->ChangeSettings(OnATurntable(window.Document()->Design().settings), "Turntable"), "");
    EXPECT_EQ(ShownMode(window), "On a turntable");
    DiscDesign design = window.Document()->Design();
    window.Document()->MarkSaved();

    WriteDiscFile(dir.File("turntable.tessaline"), design);
    MainWindow reopened;
    reopened.show();
    ASSERT_TRUE(reopened.OpenPaths({dir.File("turntable.tessaline")}));
    EXPECT_EQ(ShownMode(reopened), "On a turntable");
    reopened.Document()->MarkSaved();
}
