/*
 * Turns the reasons why a design cannot be made or a path cannot be written into warning boxes,
 * and into a yes or no for the caller. The checks asked for a reason give an empty string when
 * there is no objection; other text is shown and means false.
 */
#include "designer/DesignChecks.h"
#include "disc/design/DiscProblem.h"
#include "disc/output/DiscOutputs.h"
#include "disc/paint/SettingsCode.h"
#include "platform/SafeFile.h"
#include "disc/paint/PrintedDiscRules.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void ShowFileError(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::warning(parent, title, message);
}

bool CanBeMade(QWidget* parent, const QString& title, const DiscDesign& design)
{
    // The settings code is looked at only when the disc itself is possible and registration marks
    // are on, so the user gets one reason at a time.
    QString problem = DiscProblem(design.settings, design.FrameCount());
    // A code cut short to fit would print a page that never scans back.
    if (problem.isEmpty() && design.settings.registrationMarks && !SettingsCodeFits(PrintedDiscOf(design)))
        problem = QCoreApplication::translate("DesignFiles",
                                              "the settings code round the disc has no room for %1 rings' counts and "
                                              "places: leave out the registration marks, or give fewer rings.")
                      .arg(design.RingCount());
    if (!problem.isEmpty())
        ShowFileError(parent, title,
                      QCoreApplication::translate("DesignFiles", "This %1 cannot be made: %2")
                          .arg(ToyWord(design.settings.toy), problem));
    return problem.isEmpty();
}

bool CanBeWritten(QWidget* parent, const QString& title, const QString& path)
{
    const QString unwritable = WhyNotWritable(path);
    if (!unwritable.isEmpty())
        ShowFileError(parent, title, unwritable);
    return unwritable.isEmpty();
}
