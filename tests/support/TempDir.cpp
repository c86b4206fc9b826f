/*
 * Gives a test its own current directory and, under root, a weaker identity for file access, each
 * undone by its destructor, with helpers that read and write whole files.
 */
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <sys/fsuid.h>
#include <unistd.h>

CurrentTempDir::CurrentTempDir() : Previous(QDir::currentPath())
{
    QFile::setPermissions(Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    QDir::setCurrent(Dir.path());
}

CurrentTempDir::~CurrentTempDir()
{
    // Owner write comes back first, since an ordinary user cannot empty a folder that a test left
    // read-only.
    QFile::setPermissions(Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir::setCurrent(Previous);
}

QStringList CurrentTempDir::Entries() const
{
    return QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

AsNobody::AsNobody()
{
    if (geteuid() == 0) {
        setfsgid(65534);
        setfsuid(65534);
    }
}

AsNobody::~AsNobody()
{
    // setfsuid leaves the effective user id alone, so this still sees 0 after the constructor's
    // change.
    if (geteuid() == 0) {
        setfsuid(0);
        setfsgid(0);
    }
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
