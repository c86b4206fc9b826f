#pragma once
// The designer's window as its tests start it: shown and active, in a fresh
// current folder, recent files kept out of the user's settings. At the end the
// design counts as saved (nothing asks) and work still running has ended.
#include "designer/MainWindow.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <gtest/gtest.h>

struct DesignerWindow : testing::Test {
    CurrentTempDir dir;
    MainWindow window;

    void SetUp() override;
    void TearDown() override;

    // Writes the bouncing ball of `frames` pictures as `name` in the folder and opens it.
    void OpenBall(const QString& name = QStringLiteral("ball.gif"), int frames = 12);
};
