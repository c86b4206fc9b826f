#pragma once
// A fresh temporary directory made the current one for the life of the object,
// and a way to act as an unprivileged user even when the tests run as root.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CurrentTempDir {
public:
    CurrentTempDir();
    ~CurrentTempDir();
    QString Path() const { return Dir.path(); }
    QString File(const QString& name) const { return Dir.filePath(name); }
    QStringList Entries() const;

private:
    QTemporaryDir Dir;
    QString Previous;
};

// File access checks of this thread run as user "nobody" while the object lives:
// root would otherwise write into any directory.
class AsNobody {
public:
    AsNobody();
    ~AsNobody();
};

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& bytes);
