#include "tests/support/DesignerWindow.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignDocument.h"
#include "tests/support/Animations.h"

#include <QStandardPaths>
#include <QTest>

void DesignerWindow::SetUp()
{
    QStandardPaths::setTestModeEnabled(true);
    window.show();
    window.activateWindow();
    // Shortcuts reach only the active window; on a busy machine it becomes active later.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void DesignerWindow::TearDown()
{
    window.Document()->MarkSaved();
    WaitForBackgroundWork();
}

void DesignerWindow::OpenBall(const QString& name, int frames)
{
    WriteGif(dir.File(name), BouncingBall(frames));
    ASSERT_TRUE(window.OpenPaths({dir.File(name)}));
}
