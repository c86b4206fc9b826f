/*
 * Makes a GIF of the design on a worker thread and writes it to a file. The toy, the disc and the
 * path are checked in turn on the caller's thread, each failure ending in a warning and false.
 * RunInBackground then waits for the worker, whose exceptions come back as the outcome's error.
 */
#include "designer/CameraExport.h"
#include "designer/BackgroundWork.h"
#include "disc/design/DiscProblem.h"
#include "disc/output/CameraFilm.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

bool ExportCameraFilmTo(QWidget* parent, const DiscDesign& design, const QString& path)
{
    const QString title = QCoreApplication::translate("CameraExport", "Cannot export");
    if (design.settings.toy != Toy::Disc) {
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate(
                                 "CameraExport", "A %1 is not filmed on a turntable: choose a disc under Object, or "
                                                 "export the drum's view.")
                                 .arg(ToyWord(design.settings.toy)));
        return false;
    }
    if (const QString problem = DiscProblem(design.settings, design.FrameCount()); !problem.isEmpty()) {
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("CameraExport", "This disc cannot be made: %1").arg(problem));
        return false;
    }
    // Said before the film is made, not after it.
    if (const QString unwritable = WhyNotWritable(path); !unwritable.isEmpty()) {
        QMessageBox::warning(parent, title, unwritable);
        return false;
    }
    // The lambda copies `path` and `design` because a cancelled export returns at once while the
    // worker may still be making the film.
    const WorkOutcome outcome = RunInBackground(
        parent, QCoreApplication::translate("CameraExport", "Exporting %1…").arg(QFileInfo(path).fileName()),
        [path, design](WorkControl& control) {
            const QByteArray bytes = CameraGif(design, 600, CameraShotFor(design.settings));
            // The film is complete before the path is touched: a Cancel during CameraGif makes
            // this false and nothing is written.
            if (control.BeginLastStep())
                WriteFileSafely(path, bytes);
        });
    // A cancelled export gives false too, but without a message.
    if (outcome.end == WorkEnd::Failed)
        QMessageBox::warning(parent, title, outcome.error);
    return outcome.end == WorkEnd::Done;
}
