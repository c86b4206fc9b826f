// Files made from a design are named after it and suggested beside it.
#include "designer/DesignNames.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

// Checks how a file made from a design gets its name: what is suggested before a dialog opens, and
// what is written for the name typed into it. DesignName gives the bare name, SuggestedPath adds a
// folder before it and an ending after it, and WithFormatSuffix completes a typed name. Both tests
// are tables of inputs and exact results.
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
    // The design file wins over the sources. Pictures from one folder take the folder's name and
    // go beside it, not into it: anim/ball/f1.png and f2.png give anim/ball.pdf. With neither, the
    // name is empty, but the path falls back to "disc" in the current directory.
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

TEST(DesignNames, ASaveKeepsAFormatsSuffixAndGivesOneToAnyOtherName)
{
    const QStringList design{"tessaline"};
    const QStringList disc{"pdf", "svg", "png"};
    struct Case {
        QString typed;
        QStringList suffixes;
        QString chosen, written;
    };
    // A suffix is kept only if it is in the list, whatever its case; otherwise the chosen one is
    // added after the whole name. A dot at the end is not doubled, and an empty name stays empty.
    const Case cases[] = {
        {"/a/walk.gif", design, "tessaline", "/a/walk.gif.tessaline"},
        {"/a/walk.GIF", design, "tessaline", "/a/walk.GIF.tessaline"},
        {"/a/walk.webp", design, "tessaline", "/a/walk.webp.tessaline"},
        {"/a/walk.tessaline", design, "tessaline", "/a/walk.tessaline"},
        {"/a/walk.Tessaline", design, "tessaline", "/a/walk.Tessaline"},
        {"/a/walk", design, "tessaline", "/a/walk.tessaline"},
        {"/a/walk.", design, "tessaline", "/a/walk.tessaline"},
        {"/a/walk.v2", design, "tessaline", "/a/walk.v2.tessaline"},
        {"/a/walk.gif", disc, "pdf", "/a/walk.gif.pdf"},
        {"/a/walk.svg", disc, "pdf", "/a/walk.svg"}, // another of the dialog's formats, typed on purpose
        {"/a/walk.png", disc, "svg", "/a/walk.png"},
        {"/a/walk.png", {"gif"}, "gif", "/a/walk.png.gif"},
        {"", design, "tessaline", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(WithFormatSuffix(c.typed, c.suffixes, c.chosen), c.written);
    }
}
