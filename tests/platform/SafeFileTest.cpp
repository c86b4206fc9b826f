// Replacing files: the target is always the old file or the whole new one.
#include "platform/SafeFile.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

namespace {

std::string ErrorOf(const QString& name, const QByteArray& data)
{
    try {
        WriteFileSafely(name, data);
    } catch (const EFCreateError& error) {
        return error.Message.toStdString();
    }
    return "no error";
}

} // namespace

TEST(SafeFile, WritesANewFileAndReplacesAnOldOne)
{
    CurrentTempDir dir;
    WriteFileSafely("a.bin", "first");
    EXPECT_EQ(ReadAll(dir.File("a.bin")), "first");
    WriteFileSafely("a.bin", "second, longer");
    EXPECT_EQ(ReadAll(dir.File("a.bin")), "second, longer");
    EXPECT_EQ(dir.Entries(), QStringList{"a.bin"});
    EXPECT_TRUE(QFile::permissions("a.bin") & QFile::ReadOther) << "an ordinary, readable file";
}

TEST(SafeFile, FailuresNameTheFileAndTheReasonAndLeaveNothingBehind)
{
    CurrentTempDir dir;
    QDir().mkdir("Frame12.BMP");
    EXPECT_EQ(ErrorOf("Frame12.BMP", "x"),
              "Cannot create file \"Frame12.BMP\". A directory of that name is in the way.");

    WriteAll(dir.File("Frame13.BMP"), "old");
    QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    {
        AsNobody nobody;
        EXPECT_EQ(ErrorOf("Frame13.BMP", "new"), "Cannot create file \"Frame13.BMP\". Permission denied.");
        EXPECT_EQ(ErrorOf("missing/Frame9.BMP", "new"),
                  "Cannot create file \"missing/Frame9.BMP\". No such file or directory.");
    }
    EXPECT_EQ(ReadAll(dir.File("Frame13.BMP")), "old");
    EXPECT_EQ(dir.Entries(), (QStringList{"Frame12.BMP", "Frame13.BMP"}));
}

TEST(SafeFile, ADiskFullHalfwayKeepsTheOldFileWhole)
{
    CurrentTempDir dir;
    const QByteArray old(5000, 'o');
    WriteAll(dir.File("Frame12.BMP"), old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Files of this process may not grow past 4 KiB: the write fails halfway.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = ErrorOf("Frame12.BMP", QByteArray(100000, 'n'));
        _exit(error == "Cannot create file \"Frame12.BMP\". File too large." ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child saw the error";
    EXPECT_EQ(ReadAll(dir.File("Frame12.BMP")), old);
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"});
}

TEST(SafeFile, AProcessKilledInTheMiddleOfWritingLeavesTheOldFileWhole)
{
    CurrentTempDir dir;
    const QByteArray old(5000, 'o');
    WriteAll(dir.File("Frame12.BMP"), old);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFileSafely("Frame12.BMP", [&](QIODevice& file) {
            file.write(QByteArray(300000, 'n'));
            file.waitForBytesWritten(-1);
            (void)!write(ready[1], "w", 1); // halfway: tell the parent, and wait to be killed
            for (;;)
                pause();
            return true;
        });
        _exit(3);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadAll(dir.File("Frame12.BMP")), old);
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"}) << "no temporary file left behind";
}
