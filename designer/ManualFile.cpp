/*
 * Finds the manual as a file on disk and hands it to the desktop to open. OpenManual gets the path
 * from ManualPath, which tries the list in Places in order; the same list fills the message when
 * no copy is found.
 */
#include "designer/ManualFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

QStringList Places()
{
    const QString bin = QApplication::applicationDirPath();
    // Order matters: the installed copy wins over the source tree's. cleanPath folds the "..", so
    // /usr/bin gives /usr/share/doc/tessaline/manual.md.
    return {QDir::cleanPath(bin + QStringLiteral("/../share/doc/tessaline/manual.md")),
            QStringLiteral(TESSALINE_SOURCE_DIR "/docs/manual.md")};
}

} // namespace

QString ManualPath()
{
    for (const QString& place : Places())
        if (QFileInfo(place).isFile())
            return place;
    return QString();
}

bool OpenManual(QWidget* parent)
{
    const QString path = ManualPath();
    // An empty path stops here, before openUrl; the warning below tells the two failures apart by
    // it.
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    QMessageBox::warning(parent, QApplication::translate("ManualFile", "Cannot open the manual"),
                         path.isEmpty()
                             ? QApplication::translate("ManualFile", "The manual is in none of: %1.")
                                   .arg(Places().join(QStringLiteral(", ")))
                             : QApplication::translate("ManualFile", "No program here opens %1.").arg(path));
    return false;
}
