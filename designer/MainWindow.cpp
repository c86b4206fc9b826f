#include "designer/MainWindow.h"
#include "designer/CameraExport.h"
#include "designer/CameraViewer.h"
#include "designer/DesignDocument.h"
#include "designer/DesignFiles.h"
#include "designer/DesignNames.h"
#include "designer/DiscView.h"
#include "designer/FileChoosers.h"
#include "designer/RangeControl.h"
#include "designer/SettingsPanel.h"
#include "designer/SlitViewer.h"
#include <QTabWidget>
#include "designer/TimingHelper.h"
#include "designer/UndoKeys.h"
#include "disc/paint/BlankDisc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
constexpr int MaxRecentFiles = 8;
const QString RecentKey = QStringLiteral("recentFiles");

QScrollArea* Scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}
const QString PictureFilter = QStringLiteral("*.gif *.webp *.png *.jpg *.jpeg *.bmp");
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), Doc(new DesignDocument(this))
{
    DiscPicture = new DiscView;
    View = new SlitViewer;
    ViewDescription = new QLabel;
    ViewDescription->setWordWrap(true);
    NoticeLine = new QLabel;
    NoticeLine->setWordWrap(true);
    NoticeLine->setObjectName(QStringLiteral("notice"));
    NoticeLine->hide();
    auto* viewColumn = new QWidget;
    auto* viewLayout = new QVBoxLayout(viewColumn);
    Film = new CameraViewer;
    auto* modes = new QTabWidget;
    modes->addTab(View, tr("Through the slits, in the mirror"));
    modes->addTab(WithSpeedError(Film), tr("Filmed on a turntable"));
    viewLayout->addWidget(modes, 1);
    viewLayout->addWidget(NoticeLine);
    viewLayout->addWidget(ViewDescription);
    auto* splitter = new QSplitter;
    splitter->addWidget(DiscPicture);
    splitter->addWidget(viewColumn);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({560, 420});
    setCentralWidget(splitter);

    // Each dock scrolls, so that the window fits a laptop's screen whatever they hold.
    Panel = new SettingsPanel(Doc);
    auto* settingsDock = new QDockWidget(tr("Settings"));
    settingsDock->setObjectName(QStringLiteral("settings"));
    settingsDock->setWidget(Scrolling(Panel));
    addDockWidget(Qt::RightDockWidgetArea, settingsDock);
    Helper = new TimingHelper(Doc);
    auto* timingDock = new QDockWidget(tr("Timing"));
    timingDock->setObjectName(QStringLiteral("timing"));
    timingDock->setWidget(Scrolling(Helper));
    addDockWidget(Qt::RightDockWidgetArea, timingDock);
    Range = new RangeControl(Doc);
    auto* rangeDock = new QDockWidget(tr("Part of the Animation"));
    rangeDock->setObjectName(QStringLiteral("range"));
    rangeDock->setWidget(Scrolling(Range));
    addDockWidget(Qt::RightDockWidgetArea, rangeDock);

    CreateMenus();
    statusBar(); // there from the start, so that the first size makes room for it
    setAcceptDrops(true);
    connect(Doc, &DesignDocument::Changed, this, &MainWindow::DesignChanged);
    connect(Doc, &DesignDocument::FilePathChanged, this, &MainWindow::UpdateTitle);
    connect(Doc->UndoStack(), &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);
    DesignChanged();
    UpdateTitle();
    FocusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocused(now); });
    FitScreen();
}

MainWindow::~MainWindow()
{
    disconnect(FocusFollower);
}

void MainWindow::FitScreen()
{
    const QSize wanted(1200, 760);
    const QScreen* screen = this->screen();
    if (!screen) {
        resize(wanted);
        return;
    }
    // The window manager's frame is not known before the window is shown: room
    // is kept for a title bar and borders, so the status bar stays on the screen.
    const QRect available = screen->availableGeometry();
    const QSize frame(16, 48);
    const QSize size = wanted.boundedTo(available.size() - frame).expandedTo(minimumSizeHint());
    resize(size);
    move(available.topLeft() + QPoint(std::max(0, (available.width() - size.width() - frame.width()) / 2),
                                      std::max(0, (available.height() - size.height() - frame.height()) / 2)));
}

void MainWindow::ShowFocused(QWidget* focused)
{
    if (!focused || window() != focused->window())
        return;
    for (QWidget* parent = focused->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            area->ensureWidgetVisible(focused, 8, 8);
            return;
        }
}

void MainWindow::Tell(const QString& message)
{
    statusBar()->showMessage(message, 8000);
    NoticeLine->setText(message);
    NoticeLine->setVisible(!message.isEmpty());
}

QString MainWindow::Notice() const
{
    return NoticeLine->text();
}

void MainWindow::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::NewDesign);
    file->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::Open);
    file->addAction(tr("Open &Folder…"), QKeySequence(tr("Ctrl+Shift+O")), this, &MainWindow::OpenFolder);
    file->addAction(tr("Open S&can…"), this, &MainWindow::OpenScan);
    file->addAction(tr("New &Blank Disc"), this, &MainWindow::NewBlankDisc);
    RecentMenu = file->addMenu(tr("Open &Recent"));
    connect(RecentMenu, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    file->addSeparator();
    NeedDesign << file->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::Save);
    // Set by hand: QKeySequence::SaveAs is empty under some desktops.
    NeedDesign << file->addAction(tr("Save &As…"), QKeySequence(tr("Ctrl+Shift+S")), this, &MainWindow::SaveAs);
    file->addSeparator();
    NeedDesign << file->addAction(tr("&Export Disc…"), QKeySequence(tr("Ctrl+Shift+E")), this, &MainWindow::Export);
    NeedDesign << file->addAction(tr("Export &View as GIF…"), this, &MainWindow::ExportView);
    NeedDesign << file->addAction(tr("Export Ca&mera Film as GIF…"), this, &MainWindow::ExportCameraFilm);
    file->addSeparator();
    NeedDesign << file->addAction(tr("&Print…"), QKeySequence::Print, this,
                                  [this] { PrintDisc(this, Doc->Design(), Name(), false); });
    NeedDesign << file->addAction(tr("Print Previe&w…"), this, [this] { PrintDisc(this, Doc->Design(), Name(), true); });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QAction* undo = Doc->UndoStack()->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = Doc->UndoStack()->createRedoAction(this, tr("&Redo"));
    // Each key once: QKeySequence::Redo already holds Ctrl+Shift+Z on X11, and
    // a key bound twice is an ambiguous shortcut that runs nothing.
    redo->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    edit->addAction(undo);
    edit->addAction(redo);
    new UndoKeys(this, {undo, redo});

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About"), this, [this] {
        QMessageBox::about(this, tr("About Tessaline Disc Designer"),
                           tr("<b>Tessaline Disc Designer</b> %1<br>Turns an animation into a phenakistiscope "
                              "disc, shows it through the slits and prints it at its exact size.")
                               .arg(QApplication::applicationVersion()));
    });
}

void MainWindow::DesignChanged()
{
    const DiscDesign& design = Doc->Design();
    DiscPicture->SetDesign(design);
    View->SetDesign(design);
    Film->SetDesign(design);
    const QString problem = Doc->Problem();
    ViewDescription->setText(problem.isEmpty() ? (SlitCount(design.settings, design.FrameCount()) > 0 ? View->Description()
                                                                                         : Film->Description()) : tr("This disc cannot be made: %1").arg(problem));
    for (QAction* action : NeedDesign)
        action->setEnabled(!Doc->IsEmpty());
}

void MainWindow::UpdateTitle()
{
    setWindowFilePath(Doc->FilePath().isEmpty() ? tr("Untitled") : Doc->FilePath());
    setWindowModified(Doc->IsModified() || (Doc->FilePath().isEmpty() && !Doc->IsEmpty()));
}

bool MainWindow::OpenPaths(const QStringList& paths)
{
    if (paths.isEmpty() || !MaybeSave())
        return false;
    const LoadedDesign loaded = LoadDesign(this, paths);
    if (!loaded.ok)
        return false; // the design open before stays as it was
    Doc->Reset(loaded.design, loaded.path, loaded.path.isEmpty() ? paths : QStringList(), loaded.sourceFrameCount,
               loaded.sourceDelaysMs);
    if (!loaded.path.isEmpty())
        AddRecent(loaded.path);
    const int frames = Doc->Design().FrameCount();
    if (loaded.sourceFrameCount > frames)
        Tell(tr("%1 frames, kept %2 evenly").arg(loaded.sourceFrameCount).arg(frames));
    else
        Tell(Counted(frames, tr("frame"), tr("frames")));
    return true;
}

void MainWindow::NewDesign()
{
    if (MaybeSave()) {
        Doc->Reset(DiscDesign{}, QString());
        Tell(QString());
    }
}

// A disc to draw on, with the settings in force and registration marks, ready
// to print or export; its frame count is the design's, or a dozen.
void MainWindow::NewBlankDisc()
{
    if (!MaybeSave())
        return;
    const int frames = Doc->IsEmpty() ? 12 : Doc->Design().FrameCount();
    DiscSettings settings = Doc->Design().settings;
    settings.registrationMarks = true;
    Doc->Reset(BlankDesign(settings, frames), QString());
    Tell(tr("A blank disc of %1: print it, draw on it, then open its scan")
             .arg(Counted(frames, tr("frame"), tr("frames"))));
}

bool MainWindow::OpenScanPath(const QString& path)
{
    if (!MaybeSave())
        return false;
    const ScannedDesign scanned = ReadScannedDesign(this, path, true);
    if (!scanned.ok)
        return false;
    Doc->Reset(scanned.design, QString(), {path});
    Tell(ScanNotice(scanned, path));
    return true;
}

void MainWindow::OpenScan()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a Scan or Photo of a Disc"), QFileInfo(SuggestedPath(Doc->FilePath(), Doc->Sources(), {})).absolutePath(),
        tr("Scans and photos (*.png *.jpg *.jpeg *.tif *.tiff *.pdf)"));
    if (!path.isEmpty())
        OpenScanPath(path);
}

// One dropped PDF is a scan; one dropped picture is a scan when its marks are
// found, and otherwise opened as a picture; anything else opens as usual.
void MainWindow::OpenDropped(const QStringList& paths)
{
    const bool single = paths.size() == 1 && !QFileInfo(paths[0]).isDir();
    if (single && paths[0].endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        OpenScanPath(paths[0]);
        return;
    }
    if (!single || paths[0].endsWith(QStringLiteral(".tessaline"), Qt::CaseInsensitive) ||
        paths[0].endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) {
        OpenPaths(paths);
        return;
    }
    const ScannedDesign scanned = ReadScannedDesign(this, paths[0], false);
    if (scanned.ok) {
        if (!MaybeSave())
            return;
        Doc->Reset(scanned.design, QString(), paths);
        Tell(ScanNotice(scanned, paths[0]));
    } else if (!scanned.cannotBeMade && OpenPaths(paths)) {
        Tell(tr("Opened as a picture: %1").arg(scanned.problem));
    }
}

void MainWindow::Open()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Open a Design or Frames"), QString(),
        tr("Designs and pictures (*.tessaline %1);;Designs (*.tessaline);;Pictures (%1)").arg(PictureFilter));
    OpenPaths(paths);
}

void MainWindow::OpenFolder()
{
    const QString folder = ChooseFolder(this, tr("Open a Folder of Numbered Pictures"),
                                        QFileInfo(SuggestedPath(Doc->FilePath(), Doc->Sources(), {})).absolutePath());
    if (!folder.isEmpty())
        OpenPaths({folder});
}

QString MainWindow::Name() const
{
    return DesignName(Doc->FilePath(), Doc->Sources());
}

QString MainWindow::Suggested(const QString& ending) const
{
    return SuggestedPath(Doc->FilePath(), Doc->Sources(), ending);
}

bool MainWindow::SaveTo(const QString& path)
{
    if (!SaveDesignFile(this, path, Doc->Design()))
        return false; // the design stays open and unsaved
    Doc->SetFilePath(QFileInfo(path).absoluteFilePath());
    Doc->MarkSaved();
    AddRecent(Doc->FilePath());
    UpdateTitle();
    Tell(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool MainWindow::Save()
{
    return Doc->FilePath().isEmpty() ? SaveAs() : SaveTo(Doc->FilePath());
}

bool MainWindow::SaveAs()
{
    const QString path = ChooseSaveFile(this, tr("Save Design"), Suggested(QStringLiteral(".tessaline")),
                                        tr("Designs (*.tessaline)"));
    return !path.isEmpty() && SaveTo(path);
}

bool MainWindow::ExportTo(const QString& path)
{
    if (!ExportDisc(this, path, Doc->Design(), ExportPaper, 300))
        return false;
    Tell(tr("Exported %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool MainWindow::ExportViewTo(const QString& path)
{
    if (!ExportViewGif(this, path, Doc->Design()))
        return false;
    Tell(tr("Exported the view as %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool MainWindow::ExportCameraFilmTo(const QString& path)
{
    if (!::ExportCameraFilmTo(this, Doc->Design(), path))
        return false;
    Tell(tr("Exported the camera film as %1").arg(QFileInfo(path).fileName()));
    return true;
}

void MainWindow::Export()
{
    const QString path = ChooseSaveFile(this, tr("Export Disc"), Suggested(QStringLiteral(".pdf")),
                                        tr("PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)"));
    if (!path.isEmpty())
        ExportTo(path);
}

void MainWindow::ExportCameraFilm()
{
    const QString path = ChooseSaveFile(this, tr("Export Camera Film"), Suggested(QStringLiteral("-camera.gif")),
                                        tr("Animated GIF (*.gif)"));
    if (!path.isEmpty())
        ExportCameraFilmTo(path);
}

void MainWindow::ExportView()
{
    const QString path = ChooseSaveFile(this, tr("Export View"), Suggested(QStringLiteral("-view.gif")), tr("Animated GIF (*.gif)"));
    if (!path.isEmpty())
        ExportViewTo(path);
}

bool MainWindow::MaybeSave()
{
    if (!isWindowModified())
        return true;
    const auto answer = QMessageBox::warning(this, tr("Unsaved Changes"),
                                             tr("The design has changes that are not saved. Save them?"),
                                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                             QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    // Opened once the drop is over, so the dragging program is not kept waiting.
    QMetaObject::invokeMethod(this, [this, paths] { OpenDropped(paths); }, Qt::QueuedConnection);
}

QStringList MainWindow::RecentFiles() const
{
    return QSettings().value(RecentKey).toStringList();
}

void MainWindow::AddRecent(const QString& path)
{
    QStringList recent = RecentFiles();
    recent.removeAll(path);
    recent.prepend(path);
    QSettings().setValue(RecentKey, recent.mid(0, MaxRecentFiles));
}

void MainWindow::FillRecentMenu()
{
    RecentMenu->clear();
    for (const QString& path : RecentFiles())
        RecentMenu->addAction(QFileInfo(path).fileName(), this, [this, path] { OpenPaths({path}); })->setToolTip(path);
    RecentMenu->setEnabled(!RecentMenu->isEmpty());
}
