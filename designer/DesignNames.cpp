/*
 * Works out one origin for a design, from which both its name and its folder follow: the design
 * file when there is one, otherwise the imported sources. Names and suggested paths both go
 * through Origin, so they agree; WithFormatSuffix works on the text of the path alone and does not
 * look at the disk.
 */
#include "designer/DesignNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file or folder the design comes from.
QFileInfo Origin(const QString& designFile, const QStringList& sources)
{
    if (!designFile.isEmpty())
        return QFileInfo(designFile);
    if (sources.size() == 1)
        return QFileInfo(QDir::cleanPath(sources[0])); // a folder named with a trailing slash too
    if (!sources.isEmpty())
        return QFileInfo(QFileInfo(sources[0]).absolutePath()); // the pictures' folder
    return QFileInfo();
}

} // namespace

QString DesignName(const QString& designFile, const QStringList& sources)
{
    const QFileInfo origin = Origin(designFile, sources);
    if (origin.filePath().isEmpty())
        return QString();
    // A folder keeps its full name, dots included; a file loses just its last suffix, so
    // walk.v2.gif gives walk.v2.
    return origin.isDir() ? origin.fileName() : origin.completeBaseName();
}

QString SuggestedPath(const QString& designFile, const QStringList& sources, const QString& ending)
{
    const QFileInfo origin = Origin(designFile, sources);
    const QString name = DesignName(designFile, sources);
    const QString folder = origin.filePath().isEmpty() ? QDir::currentPath() : origin.absolutePath();
    // With neither a file nor sources, the ending ".pdf" gives disc.pdf in the current folder.
    return QDir(folder).filePath((name.isEmpty() ? QStringLiteral("disc") : name) + ending);
}

QString WithFormatSuffix(const QString& path, const QStringList& suffixes, const QString& chosen)
{
    if (path.isEmpty() || chosen.isEmpty() || suffixes.contains(QFileInfo(path).suffix().toLower()))
        return path;
    QString base = path;
    while (base.endsWith(u'.'))
        base.chop(1); // "name." is "name.tessaline", not "name..tessaline"
    return base + u'.' + chosen;
}
