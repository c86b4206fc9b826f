#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool NamedOnly = false;

[[noreturn]] void Fail(const String& fileName, const String& reason)
{
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason));
}

[[noreturn]] void FailWith(const String& fileName, int error)
{
    // Nothing was wrong with the name or the folder: the disk is full.
    if (error == ENOSPC)
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": no space left on the disk.").arg(fileName));
    Fail(fileName, QString::fromLocal8Bit(std::strerror(error)) + u'.');
}

// Closes the descriptor it holds unless released.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : Fd(fd) {}
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Fd; }
    // Closes now and reports the error a delayed write may only show here.
    int Close()
    {
        const int status = ::close(Fd);
        Fd = -1;
        return status == 0 ? 0 : errno;
    }

private:
    int Fd;
};

// The file a chain of symbolic links ends at; the name itself when it is none.
QString FollowLinks(const QString& fileName)
{
    QString path = fileName;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    return path;
}

// Names of our temporary files for `base`: hidden, with the writer's process id.
QString TemporaryPrefix(const QString& base)
{
    return u'.' + base + QStringLiteral(".tessaline-");
}

// Removes temporary files for `base` whose writer is no longer running here.
void RemoveAbandoned(const QString& dir, const QString& base)
{
    const QString prefix = TemporaryPrefix(base);
    const QStringList names = QDir(dir).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        bool ok = false;
        const pid_t pid = name.mid(prefix.size()).section(u'-', 0, 0).toInt(&ok);
        if (ok && pid > 0 && pid != getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            QFile::remove(QDir(dir).filePath(name));
    }
}

QByteArray NewTemporaryName(const QString& base)
{
    return QFile::encodeName(TemporaryPrefix(base) + QString::number(getpid()) + u'-' +
                             QString::number(QRandomGenerator::global()->generate(), 36));
}

// The whole payload goes through `write`, then to the disk; errors at any step fail.
void WriteAndSync(int fd, const String& fileName, const TFileWriter& write, bool sync)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        Fail(fileName, file.errorString() + u'.');
    errno = 0;
    const bool written = write(file) && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        // The system's own words for errno are clearer than Qt's wrapping of them.
        if (errno != 0)
            FailWith(fileName, errno);
        Fail(fileName, file.errorString() + u'.');
    }
    if (sync && ::fsync(fd) != 0)
        FailWith(fileName, errno);
}

// Devices and FIFOs take the bytes as they come; there is nothing to replace.
void WriteInPlace(const QString& path, const String& fileName, const TFileWriter& write)
{
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        FailWith(fileName, errno);
    WriteAndSync(fd.Get(), fileName, write, false);
    if (const int error = fd.Close())
        FailWith(fileName, error);
}

// An unnamed file in `dirFd`, or a hidden named one where the system has none.
int OpenTemporary(int dirFd, const QString& dir, const QString& base, QByteArray& name)
{
    if (!NamedOnly) {
        const int fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return fd;
    }
    RemoveAbandoned(dir, base);
    for (;;) {
        name = NewTemporaryName(base);
        const int fd = ::openat(dirFd, name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// Gives an unnamed temporary file a hidden name so that it can be renamed.
int LinkUnnamed(int fd, int dirFd, const QString& base, QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (;;) {
        name = NewTemporaryName(base);
        if (::linkat(AT_FDCWD, self.constData(), dirFd, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
}

// A complete new file under a hidden name beside its target, synced, not yet
// renamed over it.
struct StagedFile {
    String fileName;
    std::shared_ptr<Descriptor> dirFd;
    QByteArray name, nativeBase;

    void Discard() const { ::unlinkat(dirFd->Get(), name.constData(), 0); }
    void Commit() const
    {
        if (::renameat(dirFd->Get(), name.constData(), dirFd->Get(), nativeBase.constData()) != 0) {
            const int error = errno;
            Discard();
            FailWith(fileName, error);
        }
        // The rename itself reaches the disk; some file systems cannot sync a directory.
        if (::fsync(dirFd->Get()) != 0 && errno != EINVAL && errno != EROFS)
            FailWith(fileName, errno);
    }
};

StagedFile Stage(const QString& path, const String& fileName, const TFileWriter& write)
{
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    const QString base = info.fileName();
    StagedFile staged{fileName, std::make_shared<Descriptor>(
                                    ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
                      {}, QFile::encodeName(base)};
    const int dirFd = staged.dirFd->Get();
    if (dirFd < 0)
        FailWith(fileName, errno);
    struct stat old {};
    const bool exists = ::fstatat(dirFd, staged.nativeBase.constData(), &old, 0) == 0;

    // The name stays empty while the file is unnamed.
    Descriptor fd(OpenTemporary(dirFd, dir, base, staged.name));
    if (fd.Get() < 0)
        FailWith(fileName, errno);
    try {
        // The new file keeps the old one's permissions.
        if (exists)
            (void)::fchmod(fd.Get(), old.st_mode & 07777);
        WriteAndSync(fd.Get(), fileName, write, true);
        if (staged.name.isEmpty())
            if (const int error = LinkUnnamed(fd.Get(), dirFd, base, staged.name))
                FailWith(fileName, error);
        if (const int error = fd.Close())
            FailWith(fileName, error);
    } catch (...) {
        if (!staged.name.isEmpty())
            staged.Discard();
        throw;
    }
    return staged;
}

// Where a file goes: replaced through a staged file, or written into in place.
struct Target {
    QString path;
    bool inPlace = false;
};

Target TargetOf(const String& fileName)
{
    const QString path = FollowLinks(fileName);
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            Fail(fileName, QStringLiteral("A directory of that name is in the way."));
        if (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode))
            return {path, true};
        if (!S_ISREG(target.st_mode))
            Fail(fileName, QStringLiteral("It is not a regular file."));
    }
    return {path, false};
}

} // namespace

void WriteToDescriptor(int fd, const String& fileName, const TFileWriter& write)
{
    WriteAndSync(fd, fileName, write, false);
}

void WriteFileSafely(const String& fileName, const TFileWriter& write)
{
    WriteFilesSafely({{fileName, write}});
}

void WriteFilesSafely(const QList<std::pair<String, TFileWriter>>& files)
{
    QList<Target> targets;
    for (const auto& [fileName, write] : files)
        targets << TargetOf(fileName);
    std::vector<StagedFile> staged;
    try {
        for (qsizetype i = 0; i < files.size(); ++i)
            if (!targets[i].inPlace)
                staged.push_back(Stage(targets[i].path, files[i].first, files[i].second));
    } catch (...) {
        for (const StagedFile& file : staged)
            file.Discard();
        throw;
    }
    for (const StagedFile& file : staged)
        file.Commit();
    for (qsizetype i = 0; i < files.size(); ++i)
        if (targets[i].inPlace)
            WriteInPlace(targets[i].path, files[i].first, files[i].second);
}

String WhyNotWritable(const String& fileName)
{
    try {
        const Target target = TargetOf(fileName);
        // A new file needs to be made in its folder; a device is written where it is.
        const QString where = target.inPlace ? target.path : QFileInfo(target.path).absolutePath();
        if (::faccessat(AT_FDCWD, QFile::encodeName(where).constData(), target.inPlace ? W_OK : W_OK | X_OK,
                        AT_EACCESS) != 0)
            FailWith(fileName, errno);
    } catch (const EFCreateError& error) {
        return error.Message;
    }
    return String();
}

void WriteFileSafely(const String& fileName, const QByteArray& data)
{
    WriteFileSafely(fileName, [&data](QIODevice& file) { return file.write(data) == data.size(); });
}

void UseNamedTemporaryFilesOnly(bool namedOnly)
{
    NamedOnly = namedOnly;
}
