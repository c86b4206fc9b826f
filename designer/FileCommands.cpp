/*
 * Carries out the File menu for one window, between the document, the dialogs and the functions
 * that read and write files. Before the document is reset, MaybeSave settles unsaved changes and
 * the new design is ready, so a cancelled or failed step leaves the open design in place. Saving
 * and several exports come in two halves: one asks for a path, and its partner ending in To writes
 * there, so a caller that has a path needs no dialog. Results go out through Told, which the
 * window shows.
 */
#include "designer/FileCommands.h"
#include "designer/CameraExport.h"
#include "designer/DesignDocument.h"
#include "designer/DesignExport.h"
#include "designer/DesignFiles.h"
#include "designer/DesignPrint.h"
#include "designer/DesignNames.h"
#include "designer/FileChoosers.h"
#include "designer/PicturesExport.h"
#include "designer/StripBlankDialog.h"
#include "disc/output/StripBlankOutputs.h"
#include "designer/canvas/PictureShape.h"
#include "disc/frames/FrameImport.h"
#include "disc/frames/VideoFrames.h"
#include "disc/paint/BlankDisc.h"

#include <QFile>
#include <algorithm>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

namespace {
constexpr int MaxRecentFiles = 8;
const QString RecentKey = QStringLiteral("recentFiles");
// Built by function calls rather than from constants of another source file, whose order of
// initialisation against these would not be fixed.
const QString PictureFilter = PicturePatterns();
const QString VideoFilter = VideoPatterns();

// A video is an animation, never a photo of a disc.
bool IsVideoFile(const QString& path)
{
    return ReadAsVideo(path);
}
} // namespace

// The window is the QObject parent, so it deletes this object; the document is only borrowed and
// must outlive every command.
FileCommands::FileCommands(QWidget* window, DesignDocument* document) : QObject(window), Window(window), Doc(document) {}

bool FileCommands::OpenPaths(const QStringList& paths)
{
    // The empty list is tested first, so a cancelled file dialog does not raise the question about
    // unsaved changes.
    if (paths.isEmpty() || !MaybeSave())
        return false;
    const LoadedDesign loaded = LoadDesign(Window, paths);
    if (!loaded.ok)
        return false; // the design open before stays as it was
    // A design file passes its path on, and Save will write there. Pictures and videos leave the
    // path empty and are handed over as sources instead, so Save asks for a new name and does not
    // write over them.
    Doc->Reset(loaded.design, loaded.path, loaded.path.isEmpty() ? paths : QStringList(), loaded.sourceFrameCount,
               loaded.sourceDelaysMs, loaded.clip);
    // Only design files enter the recent list; opened pictures and videos do not.
    if (!loaded.path.isEmpty())
        AddRecent(loaded.path);
    RememberOpenedFolder(paths.first());
    const int frames = Doc->Design().FrameCount();
    // The count is read after the reset, so it is what the design really holds: a source of 300
    // frames of which 24 were kept tells both numbers, otherwise just the one.
    if (loaded.sourceFrameCount > frames)
        emit Told(tr("%1 frames, kept %2 evenly").arg(loaded.sourceFrameCount).arg(frames));
    else
        emit Told(Counted(frames, tr("frame"), tr("frames")));
    return true;
}

void FileCommands::NewDesign()
{
    if (MaybeSave()) {
        // A default design also replaces the settings, unlike NewBlankDisc and NewDrawing, which
        // carry them over.
        Doc->Reset(DiscDesign{}, QString());
        emit Told(QString());
    }
}

// A disc to draw on, with the settings in force and registration marks, ready
// to print or export; its frame count is the design's, or a dozen.
void FileCommands::NewBlankDisc()
{
    // A drum toy chosen: its strip blank, to print (the window's design stays).
    if (Doc->Design().settings.toy != Toy::Disc)
        return NewBlankStrip();
    if (!MaybeSave())
        return;
    // The frame count and settings are taken from the open design now, because ResetToBlank
    // replaces it below.
    const int frames = Doc->IsEmpty() ? 12 : Doc->Design().FrameCount();
    DiscSettings settings = Doc->Design().settings;
    settings.registrationMarks = true;
    Doc->ResetToBlank(BlankDesign(settings, frames));
    emit Told(tr("A blank disc of %n frame(s): print it, draw on it, then open its scan", nullptr, frames));
}

// Pictures to draw here, in the shape and at the print resolution of their
// boxes on the object chosen; nothing of the fresh drawing is lost unsaved.
void FileCommands::NewDrawing()
{
    if (!MaybeSave())
        return;
    constexpr int frames = 12;
    Doc->ResetToBlank(BlankDrawing(Doc->Design().settings, frames));
    // Read after the reset, when frame 0 is the new drawing's first picture, so the message gives
    // the size the drawing really has.
    const QSize size = Doc->Design().frames[0].size();
    emit Told(tr("A drawing of %n picture(s) of %1 x %2 pixels: draw on the canvas, \".\" and \",\" for the next and "
                 "previous picture",
                 nullptr, frames)
                  .arg(size.width())
                  .arg(size.height()));
    // Comes last because the window answers by showing picture 0 on the canvas, which must already
    // hold the new drawing.
    emit DrawingStarted();
}

bool FileCommands::OpenScanPath(const QString& path)
{
    return OpenScanPaths({path});
}

bool FileCommands::OpenScanPaths(const QStringList& paths)
{
    if (paths.isEmpty() || !MaybeSave())
        return false;
    const ScannedDesign scanned = ReadScannedDesign(Window, paths, true);
    if (!scanned.ok)
        return false;
    // The scans become sources and the file path stays empty, so the first save asks for a name
    // and the scan files are left alone.
    Doc->Reset(scanned.design, QString(), paths);
    emit Told(ScanNotice(scanned, paths[0]));
    return true;
}

// One scan of a disc, or the pages of a strip blank, several picked at once in any order.
void FileCommands::OpenScan()
{
    // Starts beside the open design or its sources, not in the remembered folder that Open uses.
    // Cancelling gives an empty list, which OpenScanPaths turns down.
    const QStringList paths = QFileDialog::getOpenFileNames(
        Window, tr("Open a Scan or Photo of a Disc"), QFileInfo(SuggestedPath(Doc->FilePath(), Doc->Sources(), {})).absolutePath(),
        tr("Scans and photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)"));
    OpenScanPaths(paths);
}

// A zoetrope's or praxinoscope's strip blank, written as a PDF to print: the
// design open stays as it is, as the blank is drawn on paper, not here.
void FileCommands::NewBlankStrip()
{
    const int frames = Doc->IsEmpty() ? 12 : Doc->Design().FrameCount();
    // The open design only supplies starting values. Its count is clamped to the range from
    // MinDiscFrames to MaxDiscFrames before the dialog gets it.
    StripBlankDialog dialog(Window, Doc->Design().settings, std::clamp(frames, MinDiscFrames, MaxDiscFrames), ExportPaper);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // From here on the dialog's settings count, not the document's: the toy chosen there decides
    // the ending of the suggested name. The document is not reset, so MaybeSave is not needed.
    const DiscSettings settings = dialog.Settings();
    const QString path = ChooseSaveFile(Window, tr("Export Blank Strip"),
                                        Suggested(settings.toy == Toy::Praxinoscope ? QStringLiteral("-praxinoscope-blank.pdf")
                                                                                    : QStringLiteral("-zoetrope-blank.pdf")),
                                        tr("PDF, a piece a page at 100 % (*.pdf)"));
    if (path.isEmpty() || !ExportStripBlank(Window, path, settings, dialog.Frames(), ExportPaper))
        return;
    // Counted from the same settings, frames and paper as the export, so that the message agrees
    // with the file.
    const int pages = int(StripBlankPages(settings, dialog.Frames(), ExportPaper).size());
    emit Told(tr("%1: a strip blank of %n page(s): print it at 100 %, draw on it, then open the pages' scans together",
                 nullptr, pages).arg(QFileInfo(path).fileName()));
}

// One dropped PDF is a scan; one dropped picture is a scan when its marks are
// found, and otherwise opened as a picture; anything else opens as usual.
void FileCommands::OpenDropped(const QStringList& paths)
{
    // A single folder does not count as single here: it goes to OpenPaths like a drop of several
    // files.
    const bool single = paths.size() == 1 && !QFileInfo(paths[0]).isDir();
    if (single && paths[0].endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        OpenScanPath(paths[0]);
        return;
    }
    // These kinds skip the search for marks and go straight to OpenPaths.
    if (!single || paths[0].endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive) ||
        paths[0].endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) || IsVideoFile(paths[0])) {
        OpenPaths(paths);
        return;
    }
    // The scan is read before MaybeSave, so the question comes only once something is ready to
    // replace the design. On the other way out OpenPaths asks for itself, so the user is not asked
    // twice.
    const ScannedDesign scanned = ReadScannedDesign(Window, paths[0], false);
    if (scanned.ok) {
        if (!MaybeSave())
            return;
        Doc->Reset(scanned.design, QString(), paths);
        emit Told(ScanNotice(scanned, paths[0]));
    } else if (!scanned.cannotBeMade && OpenPaths(paths)) {
        emit Told(tr("Opened as a picture: %1").arg(scanned.problem));
    }
}

void FileCommands::Open()
{
    // The first filter joins all kinds, so %1 and %2 each stand twice in the text and arg fills
    // both places.
    const QStringList paths = QFileDialog::getOpenFileNames(
        Window, tr("Open a Design or Frames"), OpenedFolder(),
        tr("Designs, pictures and videos (*.tessaline %1 %2);;Designs (*.tessaline);;Pictures (%1);;Videos (%2)")
            .arg(PictureFilter, VideoFilter));
    OpenPaths(paths);
}

void FileCommands::OpenFolder()
{
    // The design's own folder is merely the fallback, used while no remembered folder exists.
    const QString folder = ChooseFolder(Window, tr("Open a Folder of Numbered Pictures"),
                                        OpenedFolder(QFileInfo(SuggestedPath(Doc->FilePath(), Doc->Sources(), {})).absolutePath()));
    if (!folder.isEmpty())
        OpenPaths({folder});
}

QString FileCommands::Name() const
{
    return DesignName(Doc->FilePath(), Doc->Sources());
}

QString FileCommands::Suggested(const QString& ending) const
{
    return SuggestedPath(Doc->FilePath(), Doc->Sources(), ending);
}

bool FileCommands::SaveTo(const QString& path)
{
    // The file is written before the document changes: after a failure neither the path nor the
    // saved state has moved.
    if (!SaveDesignFile(Window, path, Doc->Design()))
        return false; // the design stays open and unsaved
    // Made absolute, so that later saves and the recent list do not depend on the working
    // directory.
    Doc->SetFilePath(QFileInfo(path).absoluteFilePath());
    Doc->MarkSaved();
    AddRecent(Doc->FilePath());
    emit Saved();
    emit Told(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool FileCommands::Save()
{
    return Doc->FilePath().isEmpty() ? SaveAs() : SaveTo(Doc->FilePath());
}

bool FileCommands::SaveAs()
{
    const QString path = ChooseSaveFile(Window, tr("Save Design"), Suggested(QStringLiteral(".tessaline")),
                                        tr("Designs (*.tessaline)"));
    // False on cancelling as well as on a failed write; MaybeSave relies on this to stop whatever
    // would have replaced the design.
    return !path.isEmpty() && SaveTo(path);
}

bool FileCommands::ExportTo(const QString& path)
{
    // 300 is the resolution named in Export's PNG filter, so the two must change together. The
    // path is the only argument that can tell the formats apart.
    if (!ExportDisc(Window, path, Doc->Design(), ExportPaper, 300))
        return false;
    emit Told(tr("Exported %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool FileCommands::ExportViewTo(const QString& path)
{
    if (!ExportViewGif(Window, path, Doc->Design()))
        return false;
    emit Told(tr("Exported the view as %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool FileCommands::ExportCameraFilmTo(const QString& path)
{
    // The leading :: is needed: without it the name finds this member, which hides the free
    // function, and the call does not compile.
    if (!::ExportCameraFilmTo(Window, Doc->Design(), path))
        return false;
    emit Told(tr("Exported the camera film as %1").arg(QFileInfo(path).fileName()));
    return true;
}

void FileCommands::Export()
{
    // A drum's strips are offered as PDF or SVG, with no PNG. The suggested ".pdf" makes
    // ChooseSaveFile start on the PDF filter in both cases.
    const bool drum = Doc->Design().settings.toy != Toy::Disc;
    const QString path =
        drum ? ChooseSaveFile(Window, tr("Export Strips"), Suggested(QStringLiteral(".pdf")),
                              tr("PDF, pieces at 100 % (*.pdf);;SVG for cutters, the strips whole (*.svg)"))
             : ChooseSaveFile(Window, tr("Export Disc"), Suggested(QStringLiteral(".pdf")),
                              tr("PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)"));
    if (!path.isEmpty())
        ExportTo(path);
}

void FileCommands::ExportCameraFilm()
{
    const QString path = ChooseSaveFile(Window, tr("Export Camera Film"), Suggested(QStringLiteral("-camera.gif")),
                                        tr("Animated GIF (*.gif)"));
    if (!path.isEmpty())
        ExportCameraFilmTo(path);
}

void FileCommands::ExportPictures()
{
    const QString path =
        ChooseSaveFile(Window, tr("Export Pictures"), Suggested(QStringLiteral("-pictures.gif")), tr("Animated GIF (*.gif)"));
    // Has no partner that takes a path, so the export and its message are both here.
    if (!path.isEmpty() && ExportPicturesGif(Window, path, Doc->Design()))
        emit Told(tr("Exported the pictures as %1").arg(QFileInfo(path).fileName()));
}

void FileCommands::ExportView()
{
    const QString path = ChooseSaveFile(Window, tr("Export View"), Suggested(QStringLiteral("-view.gif")), tr("Animated GIF (*.gif)"));
    if (!path.isEmpty())
        ExportViewTo(path);
}

bool FileCommands::MaybeSave()
{
    // Relies on the window's modified flag, which MainWindow::UpdateTitle sets from the document's
    // unsaved work; a change that does not lead there would go unasked.
    if (!Window->isWindowModified())
        return true;
    const auto answer = QMessageBox::warning(Window, tr("Unsaved Changes"),
                                             tr("The design has changes that are not saved. Save them?"),
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                             QMessageBox::Save);
    // Passes on Save's own result: if the name dialog is cancelled or the write fails, the caller
    // gets false and must leave the design open.
    if (answer == QMessageBox::Save)
        return Save();
    // Only Discard lets the caller go on without saving; Cancel gives false.
    return answer == QMessageBox::Discard;
}

QStringList FileCommands::RecentFiles() const
{
    return QSettings().value(RecentKey).toStringList();
}

void FileCommands::AddRecent(const QString& path)
{
    // Moves a known path to the front instead of listing it twice. With 8 entries, opening the
    // third again leaves 8; a new path makes 9, and mid() drops the oldest.
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    recent.prepend(path);
    QSettings().setValue(RecentKey, recent.mid(0, MaxRecentFiles));
}

void FileCommands::Print(bool preview)
{
    // An empty result leaves the notice of the last command standing.
    const QString printed = PrintDisc(Window, Doc->Design(), Name(), preview);
    if (!printed.isEmpty())
        emit Told(printed);
}
