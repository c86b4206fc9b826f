// Every kind of design the window accepts is saved and opened again the same:
// settings equal, the disc's frames pixel for pixel, the sequence they come from.
#include "designer/DesignDocument.h"
#include "designer/MainWindow.h"
#include "tests/support/Animations.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Each case writes a bouncing-ball GIF, imports it into one window, edits the document through its
// own change function and saves it. A second window then opens the saved file, so the comparison
// sees only what the file carried. Settings edits start from a copy of the current settings, while
// frame count and range edits call the document directly. An edit that is refused, or a design
// with a problem, fails the test before anything is saved.
struct Case {
    const char* what;
    int animationFrames;
    std::function<void(DesignDocument&)> change;
};

DiscSettings With(const DesignDocument& document, const std::function<void(DiscSettings&)>& change)
{
    // The copy keeps the fields a case doesn't name at the values the import gave them.
    DiscSettings settings = document.Design().settings;
    change(settings);
    return settings;
}

void ExpectSameDesign(const DiscDesign& reopened, const DiscDesign& saved)
{
    EXPECT_TRUE(reopened.settings == saved.settings);
    EXPECT_TRUE(reopened.sequence == saved.sequence);
    // The loop below indexes both frame lists by the saved count, so a differing count has to stop
    // here.
    ASSERT_EQ(reopened.FrameCount(), saved.FrameCount());
    for (int i = 0; i < saved.FrameCount(); ++i) {
        SCOPED_TRACE(i);
        // QImage equality is false for differing formats, so both sides are brought to one format
        // and only the pixels decide.
        const QImage a = reopened.frames[i].convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = saved.frames[i].convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(a == b) << "frame " << i << " differs";
    }
}

} // namespace

TEST(RoundTrip, EveryDesignTheWindowAcceptsReopensTheSame)
{
    QStandardPaths::setTestModeEnabled(true);
    CurrentTempDir dir;
    const auto settings = [](std::function<void(DiscSettings&)> change) {
        // The change is captured by value because the returned function runs long after this
        // parameter is gone.
        return [change](DesignDocument& d) { ASSERT_EQ(d.ChangeSettings(With(d, change), "change"), ""); };
    };
    const Case cases[] = {
        {"twelve frames as imported", 12, [](DesignDocument&) {}},
        {"one frame", 1, [](DesignDocument&) {}},
        {"a long animation resampled", 133, [](DesignDocument&) {}},
        {"resampled to eight", 24, [](DesignDocument& d) { ASSERT_EQ(d.ChangeFrameCount(8), ""); }},
        {"part of a long animation", 133, [](DesignDocument& d) { ASSERT_EQ(d.ChangeRange({40, 61}), ""); }},
        {"part, then fewer frames", 60, [](DesignDocument& d) {
             ASSERT_EQ(d.ChangeRange({5, 30}), "");
             ASSERT_EQ(d.ChangeFrameCount(9), "");
         }},
        {"diameter and lengths at full precision", 12, settings([](DiscSettings& s) {
             // Figures with two or three decimals show up any rounding on the way through the
             // file.
             s.diameterMm = 254.37;
             s.slitWidthMm = 2.54;
             s.slitLengthMm = 30.125;
             s.holeMm = 7.24;
             s.turnsPerSecond = 0.555;
         })},
        {"walking forward", 12, settings([](DiscSettings& s) { s.slitCount = 13; })},
        {"walking backward", 12, settings([](DiscSettings& s) { s.slitCount = 11; })},
        {"mirror, numbers and guide", 16, settings([](DiscSettings& s) {
             s.mirror = true;
             s.frameNumbers = true;
             s.guideWeb = true;
         })},
        {"a small disc", 10, settings([](DiscSettings& s) { s.diameterMm = 60; s.holeMm = 3; })},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString gif = dir.File(QString("anim%1.gif").arg(n));
        // The number goes up only here, after the GIF's name has used it, so a case's two files
        // share it.
        const QString file = dir.File(QString("design%1.tessaline").arg(n++));
        WriteGif(gif, BouncingBall(c.animationFrames));
        MainWindow window;
        ASSERT_TRUE(window.OpenPaths({gif}));
        c.change(*window.Document());
        ASSERT_EQ(window.Document()->Problem(), "");
        ASSERT_TRUE(window.SaveTo(file));
        MainWindow again;
        ASSERT_TRUE(again.OpenPaths({file}));
        ExpectSameDesign(again.Document()->Design(), window.Document()->Design());
    }
}
