// Files made from a design are named after it and suggested beside it.
#include "designer/DesignNames.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(DesignNames, AfterTheDesignFileOrWhatItWasImportedFrom)
{
    CurrentTempDir dir;
    QDir(dir.Path()).mkpath("anim/ball");
    QDir(dir.Path()).mkpath("work");
    const QString anim = dir.File("anim");
    struct Case {
        QString designFile;
        QStringList sources;
        QString name, pdf, view;
    };
    const Case cases[] = {
        {dir.File("work/disc.tessaline"), {anim + "/ball.gif"}, "disc", dir.File("work/disc.pdf"), dir.File("work/disc-view.gif")},
        {"", {anim + "/ball.gif"}, "ball", anim + "/ball.pdf", anim + "/ball-view.gif"},
        {"", {anim + "/horse.final.webp"}, "horse.final", anim + "/horse.final.pdf", anim + "/horse.final-view.gif"},
        {"", {anim + "/ball"}, "ball", anim + "/ball.pdf", anim + "/ball-view.gif"},
        {"", {anim + "/ball/"}, "ball", anim + "/ball.pdf", anim + "/ball-view.gif"},
        {"", {anim + "/ball/f1.png", anim + "/ball/f2.png"}, "ball", anim + "/ball.pdf", anim + "/ball-view.gif"},
        {"", {}, "", dir.File("disc.pdf"), dir.File("disc-view.gif")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources.join(' ').toStdString());
        EXPECT_EQ(DesignName(c.designFile, c.sources), c.name);
        EXPECT_EQ(SuggestedPath(c.designFile, c.sources, ".pdf"), c.pdf);
        EXPECT_EQ(SuggestedPath(c.designFile, c.sources, "-view.gif"), c.view);
    }
}
