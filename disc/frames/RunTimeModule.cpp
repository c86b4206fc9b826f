/*
 * Resolves Linux's /proc/self/exe link, so starting through a symlink still finds the modules.
 */
#include "disc/frames/RunTimeModule.h"

#include <QFileInfo>

QString RunTimeModulePath(const QString& name)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(program).absolutePath() + QStringLiteral("/../lib/tessaline/") + name;
}
