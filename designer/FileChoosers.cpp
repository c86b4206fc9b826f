/*
 * Runs the dialogs that choose files and folders, and keeps the folder last opened from in
 * QSettings. Saving is a loop: the name typed gets the chosen filter's suffix, the user is asked
 * about replacing a file of that final name, and a refusal brings the dialog back. The filter
 * texts are the one source of the suffixes, so each must hold its pattern in the form "(*.ext".
 */
#include "designer/FileChoosers.h"
#include "designer/DesignNames.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString OpenedFolderKey = QStringLiteral("files/openedFolder");

// "pdf" for "PDF, pages at 100 % (*.pdf)".
QString FilterSuffix(const QString& filter)
{
    // Takes the first pattern in the brackets only; a filter without one gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

QStringList FilterSuffixes(const QStringList& filters)
{
    QStringList suffixes;
    for (const QString& filter : filters)
        suffixes << FilterSuffix(filter).toLower();
    return suffixes;
}

// True when the path is free or the user agrees. No is the default button, so a hasty Enter
// replaces nothing.
bool MayReplace(QWidget* parent, const QString& title, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return QMessageBox::question(parent, title,
                                 QObject::tr("%1 already exists.\nDo you want to replace it?")
                                     .arg(QFileInfo(path).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters)
{
    QFileDialog dialog(parent, title, QFileInfo(suggested).absolutePath(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Starts on the filter that fits the suggested name: "ball.svg" selects the SVG filter.
    // Without a match the dialog's own first choice stays.
    const QString suffix = QFileInfo(suggested).suffix().toLower();
    for (const QString& filter : dialog.nameFilters())
        if (FilterSuffix(filter) == suffix)
            dialog.selectNameFilter(filter);
    // Set once by hand for the starting filter, since filterSelected only reports later choices by
    // the user.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    dialog.selectFile(QFileInfo(suggested).fileName());
    // The dialog's own question would be about the name as typed; ours is about
    // the name with the format's suffix, which is the file really written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Answering No to the replace question opens the dialog again for another name; only
    // cancelling the dialog itself leaves the loop and returns an empty path.
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = WithFormatSuffix(dialog.selectedFiles().value(0), FilterSuffixes(dialog.nameFilters()),
                                              FilterSuffix(dialog.selectedNameFilter()).toLower());
        if (MayReplace(parent, title, path))
            return path;
    }
    return QString();
}

QString ChooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title, start);
}

QString PicturePatterns()
{
    return QStringLiteral("*.gif *.webp *.png *.jpg *.jpeg *.heic *.heif *.bmp");
}

QString VideoPatterns()
{
    return QStringLiteral("*.mp4 *.mov *.m4v *.webm *.mkv *.avi");
}

QString OpenedFolder(const QString& fallback)
{
    const QString folder = QSettings().value(OpenedFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void RememberOpenedFolder(const QString& openedPath)
{
    const QFileInfo opened(openedPath);
    // A folder is remembered as itself, a file by the folder it lies in: "/a/frames" stays
    // "/a/frames", while "/a/walk.gif" gives "/a".
    QSettings().setValue(OpenedFolderKey, opened.isDir() ? opened.absoluteFilePath() : opened.absolutePath());
}
