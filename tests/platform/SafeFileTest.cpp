// Replacing files: the target is always the old file or the whole new one.
#include "platform/SafeFile.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

namespace {

// Turns the outcome of a save into a string, so one EXPECT_EQ covers both a wrong message and a
// missing exception, which shows up as "no error". An exception of another type passes through and
// fails the calling test.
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
    // The tests rely on the temporary directory being the current one: the plain name "a.bin" and
    // dir.File("a.bin") must mean the same file.
    CurrentTempDir dir;
    WriteFileSafely("a.bin", "first");
    EXPECT_EQ(ReadAll(dir.File("a.bin")), "first");
    WriteFileSafely("a.bin", "second, longer");
    EXPECT_EQ(ReadAll(dir.File("a.bin")), "second, longer");
    // Entries() lists hidden names as well, so an exact match also shows that no temporary file
    // stayed behind.
    EXPECT_EQ(dir.Entries(), QStringList{"a.bin"});
    EXPECT_TRUE(QFile::permissions("a.bin") & QFile::ReadOther) << "an ordinary, readable file";
}

TEST(SafeFile, FailuresNameTheFileAndTheReasonAndLeaveNothingBehind)
{
    CurrentTempDir dir;
    // A directory holds the target name, and a file cannot be renamed over it.
    QDir().mkdir("Frame12.BMP");
    EXPECT_EQ(ErrorOf("Frame12.BMP", "x"),
              "Cannot create file \"Frame12.BMP\". A directory of that name is in the way.");

    WriteAll(dir.File("Frame13.BMP"), "old");
    // Without write permission on the directory no entry can be added or replaced in it, whatever
    // the mode of the old file.
    QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    {
        // Permission bits do not hold root back, so the refusal needs an ordinary user. The block
        // limits this to the two saves below.
        AsNobody nobody;
        EXPECT_EQ(ErrorOf("Frame13.BMP", "new"), "Cannot create file \"Frame13.BMP\". Permission denied.");
        EXPECT_EQ(ErrorOf("missing/Frame9.BMP", "new"),
                  "Cannot create file \"missing/Frame9.BMP\". No such file or directory.");
    }
    EXPECT_EQ(ReadAll(dir.File("Frame13.BMP")), "old");
    EXPECT_EQ(dir.Entries(), (QStringList{"Frame12.BMP", "Frame13.BMP"}));
}

// Runs `body` in a child process whose files may not grow past 4 KiB; true
// when the child reported success.
template <class F>
bool UnderFileSizeLimit(F body)
{
    // The limit belongs to a process, and a lowered hard limit cannot be raised again without
    // privilege, so only a child gets it. The child works on a copy of memory: what `body` changes
    // is lost, and the exit status is the only result.
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. With it ignored, the write that crosses
        // the limit fails with an error the code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips exit handlers and stdio flushing, which belong to the parent's test run.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal counts as a failure too, just like a nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SafeFile, AWriteThatFailsAtAnyPointKeepsTheOldFileWhole)
{
    // Small payloads once sat in a buffer whose failed flush went unnoticed.
    const struct {
        const char* what;
        // The total is split evenly: 5000 bytes in 50 pieces are 100 bytes each, crossing 4096 in
        // the 41st. With 4097 bytes just one byte lies past the limit.
        int bytes, pieces;
    } cases[] = {{"only the tail fails", 4097, 1},
                 {"small payload in one write", 5000, 1},
                 {"many small writes", 5000, 50},
                 {"large payload", 100000, 1}};
    for (bool namedOnly : {false, true}) {
        for (const auto& c : cases) {
            CurrentTempDir dir;
            // 3000 bytes fit under the limit and differ from the new 'n' bytes, so a truncated or
            // mixed file cannot pass for the old one.
            const QByteArray old(3000, 'o');
            WriteAll(dir.File("Frame12.BMP"), old);
            const bool sawError = UnderFileSizeLimit([&] {
                // Set inside the child, so the parent's setting stays as it was and needs no
                // reset.
                UseNamedTemporaryFilesOnly(namedOnly);
                try {
                    WriteFileSafely("Frame12.BMP", [&](QIODevice& file) {
                        const QByteArray piece(c.bytes / c.pieces, 'n');
                        for (int i = 0; i < c.pieces; ++i)
                            if (file.write(piece) != piece.size())
                                return false;
                        return true;
                    });
                } catch (const EFCreateError& error) {
                    // The comparison happens in the child and travels back as the exit code,
                    // because a failed EXPECT there would never reach the parent's results.
                    return error.Message == "Cannot create file \"Frame12.BMP\". File too large.";
                }
                // Reached when the save returned without an exception, which is the failure this
                // test looks for.
                return false;
            });
            EXPECT_TRUE(sawError) << c.what << (namedOnly ? ", named" : "");
            EXPECT_EQ(ReadAll(dir.File("Frame12.BMP")), old) << c.what;
            EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"}) << c.what;
        }
    }
}

TEST(SafeFile, LinksAreFollowedAndDevicesAndFifosWrittenIntoDirectly)
{
    CurrentTempDir dir;
    WriteAll(dir.File("real.bin"), "old");
    ASSERT_TRUE(QFile::link("real.bin", "link.bin"));
    WriteFileSafely("link.bin", "new");
    // Still a link, so the replacement happened at the file it points to, not at the link's own
    // name.
    EXPECT_TRUE(QFileInfo("link.bin").isSymLink());
    EXPECT_EQ(ReadAll(dir.File("real.bin")), "new");

    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    QByteArray received;
    // Opening a FIFO for writing blocks until someone opens it for reading, so the reader needs
    // its own thread.
    std::thread reader([&] { received = ReadAll(dir.File("pipe")); });
    WriteFileSafely("pipe", "through the pipe");
    // `received` is written by the other thread and may be read only after the join.
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    struct stat info {};
    ASSERT_EQ(stat("pipe", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is still one";

    // A copy of /dev/full: a device that is replaced would take the bytes silently.
    if (mknod("full", S_IFCHR | 0666, makedev(1, 7)) == 0) {
        // Creating a device node needs privilege; without it this part is passed over.
        EXPECT_EQ(ErrorOf("full", "x"), "Cannot write \"full\": no space left on the disk.");
        ASSERT_EQ(stat("full", &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device node is still one";
    }
}

TEST(SafeFile, WithoutUnnamedFilesAKilledSavesLeftoverGoesWithTheNextSave)
{
    CurrentTempDir dir;
    UseNamedTemporaryFilesOnly(true);
    WriteFileSafely("a.bin", "first");
    EXPECT_EQ(dir.Entries(), QStringList{"a.bin"});
    // What a killed writer leaves: a hidden file named with its process id.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is reaped, an ended child still occupies its process id. Afterwards the id in the
    // leftover's name belongs to no running process.
    waitpid(child, nullptr, 0);
    const QString leftover = QStringLiteral(".a.bin.tessaline-%1-abc").arg(child);
    WriteAll(dir.File(leftover), "half");
    // This one belongs to another target and carries the id of a running process, so the save of
    // a.bin must leave it alone.
    WriteAll(dir.File(".b.bin.tessaline-1-abc"), "someone else's");
    WriteFileSafely("a.bin", "second");
    UseNamedTemporaryFilesOnly(false);
    EXPECT_EQ(ReadAll(dir.File("a.bin")), "second");
    EXPECT_EQ(dir.Entries(), (QStringList{".b.bin.tessaline-1-abc", "a.bin"}));
}

TEST(SafeFile, AProcessKilledInTheMiddleOfWritingLeavesTheOldFileWhole)
{
    CurrentTempDir dir;
    // Probes the file system first, since support for O_TMPFILE depends on it.
    const int unnamed = open(".", O_TMPFILE | O_WRONLY, 0600);
    if (unnamed < 0)
        GTEST_SKIP() << "this file system has no unnamed files (O_TMPFILE): a killed save leaves "
                        "its hidden temporary file until the next save";
    close(unnamed);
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
            // The writer never returns, so the save cannot reach its final step before the kill.
            for (;;)
                pause();
            return true;
        });
        // Reached only if the save returned after all; the normal exit then fails the WIFSIGNALED
        // check.
        _exit(3);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    // SIGKILL cannot be caught, so no destructor or cleanup code runs in the child.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadAll(dir.File("Frame12.BMP")), old);
    // An unnamed file has no directory entry and vanishes with its last descriptor.
    EXPECT_EQ(dir.Entries(), QStringList{"Frame12.BMP"}) << "no temporary file left behind";
}
