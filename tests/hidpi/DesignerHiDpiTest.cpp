// The designer on a screen of twice the density: the disc and the view are
// drawn at device pixels, so they stay sharp.
#include "designer/DesignDocument.h"
#include "designer/views/DiscView.h"
#include "designer/MainWindow.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

TEST(DesignerHiDpi, TheDiscIsDrawnAtDevicePixels)
{
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    WriteGif(dir.File("ball.gif"), BouncingBall(12));
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    ASSERT_TRUE(window.OpenPaths({dir.File("ball.gif")}));
    const QImage disc = window.Disc()->Picture();
    EXPECT_EQ(disc.devicePixelRatio(), 2.0);
    const int logical = std::min(window.Disc()->width(), window.Disc()->height());
    EXPECT_NEAR(disc.width(), 2 * logical - 32, 2) << "twice the logical size, less the margin";
    window.Document()->MarkSaved();
}
