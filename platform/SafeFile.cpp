#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void Fail(const String& fileName, const String& reason)
{
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason));
}

String Reason(const QSaveFile& file)
{
    // The system's own words for errno are clearer than Qt's wrapping of them.
    if (errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno)) + u'.';
    return file.errorString() + u'.';
}

} // namespace

void WriteFileSafely(const String& fileName, const std::function<bool(QIODevice&)>& write)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        Fail(fileName, QStringLiteral("A directory of that name is in the way."));

    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        Fail(fileName, Reason(file));
    errno = 0;
    if (!write(file)) {
        const String reason = Reason(file);
        file.cancelWriting();
        Fail(fileName, reason);
    }
    errno = 0;
    if (!file.commit())
        Fail(fileName, Reason(file));
}

void WriteFileSafely(const String& fileName, const QByteArray& data)
{
    WriteFileSafely(fileName, [&data](QIODevice& file) { return file.write(data) == data.size(); });
}
