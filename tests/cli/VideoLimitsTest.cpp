// tessaline-render short of address space (prlimit's limit, as on a machine
// short of memory): a clip of a hundred large video streams costs what one
// does, and the command ends (with its disc, or one line), never waits.
#include "tests/cli/RenderProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/VideoClips.h"

#include <QFile>
#include <gtest/gtest.h>

// g++ says __SANITIZE_ADDRESS__; clang says it through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIDEO_LIMITS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VIDEO_LIMITS_UNDER_ASAN 1
#endif

TEST(VideoLimits, AHundredStreamsAreReadWithinTheMemoryOfOne)
{
#ifdef VIDEO_LIMITS_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    CurrentTempDir dir;
    QStringList streams;
    for (int i = 0; i < 100; ++i)
        streams << "-map" << "0:v";
    // Two frames of 1280 x 720 in each stream: probing them all took 614 MB.
    RunFfmpeg(QStringList{"-f", "lavfi", "-i", "color=black:s=1280x720:r=25:d=0.08"} + streams +
              QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-threads", "1", "many.mkv"});
    QProcess limited;
    limited.start("prlimit", {QStringLiteral("--as=%1").arg(700 << 20), TESSALINE_RENDER, "many.mkv", "--frames", "4"});
    ASSERT_TRUE(limited.waitForFinished(60000)) << "tessaline-render waited";
    EXPECT_EQ(limited.exitCode(), 0) << limited.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(dir.File("many.pdf")));
}
