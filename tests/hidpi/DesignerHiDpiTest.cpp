// The designer on a screen of twice the density: the disc and the view are
// drawn at device pixels, so they stay sharp.
#include "designer/DesignDocument.h"
#include "designer/views/DiscView.h"
#include "designer/MainWindow.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The share of the disc's opaque pixels in `shown` (placed at `at`) that differ
// from `painted` by more than a shade.
double ShareDiffering(const QImage& shown, QPoint at, const QImage& painted)
{
    int opaque = 0, differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb want = painted.pixel(x, y);
            if (qAlpha(want) != 255)
                continue;
            ++opaque;
            const QRgb got = shown.pixel(at.x() + x, at.y() + y);
            if (std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))}) > 8)
                ++differing;
        }
    return opaque == 0 ? 1 : double(differing) / opaque;
}

} // namespace

// The disc is painted at the screen's own pixels, and the view shows those
// pixels one for one: a disc painted at half the pixels and scaled up differs
// from one painted at the full size along every edge of its slits and figures.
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
    const QImage disc = window.Disc()->Picture().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(disc.devicePixelRatio(), 2.0);
    const int logical = std::min(window.Disc()->width(), window.Disc()->height());
    EXPECT_NEAR(disc.width(), 2 * logical - 32, 2) << "twice the logical size, less the margin";

    QImage painted(disc.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    PaintDiscFilling(painted, window.Document()->Design());
    painted = painted.convertToFormat(QImage::Format_ARGB32);
    EXPECT_LT(ShareDiffering(disc, QPoint(0, 0), painted), 0.002) << "the picture kept is not the disc at its size";

    const QImage shown = window.Disc()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), 2 * window.Disc()->size());
    const QPoint at((shown.width() - disc.width()) / 2, (shown.height() - disc.height()) / 2);
    EXPECT_LT(ShareDiffering(shown, at, painted), 0.002) << "the view does not show the disc's pixels one for one";
    window.Document()->MarkSaved();
}
