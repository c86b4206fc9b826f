// Drawing with the pointer on a real X server: xdotool presses the button on
// the canvas, drags and lets go, as a hand on a mouse does.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/DrawingPane.h"
#include "tests/keys/XServer.h"
#include "tests/support/TempDir.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

// Sends one real pointer drag through xdotool to the canvas of a new drawing, then checks the
// pixels it left, the single undo step and the frame that the keys step to. Fractions of the
// canvas's picture area give the screen positions, and the same fractions pick the pixels read
// back from the design. The events come from another process, so the test waits for the document
// to change before it reads any pixel.
QString XServerProblem();

namespace {

// All steps run in order in one xdotool process. The call blocks until it exits, and a program
// that cannot start gives a negative code, so that counts as failure too.
bool Pointer(const QStringList& steps)
{
    return QProcess::execute(QStringLiteral("xdotool"), steps) == 0;
}

QStringList MoveTo(QPoint at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
}

} // namespace

TEST(DrawingDrag, APointerDragOnTheCanvasDrawsWhereItWentAndTheKeysStepOn)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "No X server for the key tests: " << XServerProblem().toStdString();
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
    ASSERT_TRUE(PressKeys({"ctrl+shift+n"}));
    DesignDocument* document = window.Document();
    DrawingCanvas* canvas = window.Drawing()->Canvas();
    ASSERT_TRUE(QTest::qWaitFor([&] { return document->Design().FrameCount() == 12 && canvas->isVisible(); }, 10000));
    QTest::qWait(200); // the pane laid out at its size before its place is read
    const QRectF area = canvas->PictureArea();
    auto screenAt = [&](double x, double y) {
        return canvas->mapToGlobal(QPointF(area.left() + x * area.width(), area.top() + y * area.height())).toPoint();
    };
    // Six moves of 0.1 take the pointer from 0.2 to 0.8 of the width: 0.5 lies on the path and 0.1
    // before its start.
    QStringList drag = MoveTo(screenAt(0.2, 0.5)) + QStringList{"mousedown", "1"};
    for (int i = 1; i <= 6; ++i)
        drag += MoveTo(screenAt(0.2 + 0.1 * i, 0.5)) + QStringList{"sleep", "0.02"};
    drag += QStringList{"mouseup", "1"};
    ASSERT_TRUE(Pointer(drag));
    ASSERT_TRUE(QTest::qWaitFor([&] { return document->UndoStack()->count() == 1; }, 10000)) << "one stroke, one step";
    const QImage& drawn = document->Design().frames[0];
    auto alpha = [&](double x, double y) { return qAlpha(drawn.pixel(int(x * drawn.width()), int(y * drawn.height()))); };
    EXPECT_GT(alpha(0.5, 0.5), 200) << "along the drag";
    EXPECT_EQ(alpha(0.5, 0.3), 0) << "nowhere else";
    EXPECT_EQ(alpha(0.1, 0.5), 0) << "not before it started";
    // From frame 0, two steps on and one back: 1, 2, 1.
    ASSERT_TRUE(PressKeys({"period", "period", "comma"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->Shown() == 1; }, 10000)) << canvas->Shown();
    document->MarkSaved();
}
