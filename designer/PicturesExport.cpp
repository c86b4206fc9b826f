/*
 * Flattens a design's pictures onto white, works out how long each shows, and writes both as one
 * GIF. ExportPicturesGif first makes its checks in the calling thread, where it can show a
 * message, then encodes and writes in the background work.
 */
#include "designer/PicturesExport.h"
#include "designer/BackgroundWork.h"
#include "designer/DesignChecks.h"
#include "disc/output/GifWriter.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

QList<QImage> PicturesOnWhite(const DiscDesign& design)
{
    QList<QImage> pictures;
    for (const QImage& picture : design.frames) {
        QImage onWhite(picture.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels and RGB32 has no transparency, so the white must be
        // laid down before the picture is drawn over it.
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, picture);
        pictures << onWhite; // as drawn: a mirror undoes the disc's flip
    }
    return pictures;
}

// At the disc's own pace, but no faster than viewers play a GIF.
QList<int> PictureDelaysCs(const DiscDesign& design)
{
    const double perSecond = PicturesPerSecond(design.settings, design.FrameCount());
    // A speed of 0 would divide by zero, so it falls back to 0.1 s a picture. At 8 pictures a
    // second each gets 0.125 s, unless the shortest delay is longer.
    const double seconds = std::max(ShortestDelayCs / 100, perSecond > 0 ? 1 / perSecond : 0.1);
    return GifDelays(design.FrameCount(), seconds);
}

bool ExportPicturesGif(QWidget* parent, const QString& path, const DiscDesign& design)
{
    const QString title = QCoreApplication::translate("DesignFiles", "Cannot export");
    if (design.frames.isEmpty()) {
        ShowFileError(
            parent, title,
            QCoreApplication::translate("DesignFiles", "Cannot export \"%1\": the design has no pictures.").arg(path));
        return false;
    }
    if (!CanBeWritten(parent, title, path))
        return false;
    // The path and design are captured by value, so the work has its own copies.
    const WorkOutcome outcome =
        RunInBackground(parent, QCoreApplication::translate("DesignFiles", "Exporting %1…").arg(FileName(path)),
                        [path, design](WorkControl& control) {
                            const QByteArray bytes = EncodeGif(PicturesOnWhite(design), PictureDelaysCs(design));
                            // Encoding comes before this question, so a refusal here leaves the
                            // file at the path untouched.
                            if (control.BeginLastStep())
                                WriteFileSafely(path, bytes);
                        });
    if (outcome.end == WorkEnd::Failed)
        ShowFileError(parent, title, outcome.error);
    // Failed alone brings a message; every end but Done returns false.
    return outcome.end == WorkEnd::Done;
}
