#include "designer/MainWindow.h"
#include "designer/numbers/ShownNumber.h"
#include "designer/DesignDocument.h"
#include "designer/DrawingWiring.h"
#include "designer/DroppedFiles.h"
#include "designer/FileCommands.h"
#include "designer/ToldLine.h"
#include "designer/settings/RangeControl.h"
#include "designer/settings/SettingsPanel.h"
#include "designer/settings/SettingsTabs.h"
#include "designer/settings/TimingHelper.h"
#include "designer/trim/TrimBar.h"
#include "designer/views/CameraViewer.h"
#include "designer/views/DiscView.h"
#include "designer/views/DrumViewer.h"
#include "designer/views/SlitViewer.h"
#include "designer/StartPage.h"
#include "designer/ViewMenu.h"
#include "designer/WheelGuard.h"
#include "designer/WindowLayout.h"
#include "designer/WindowMenus.h"
#include "designer/ZoomPane.h"
#include "designer/canvas/DrawingCanvas.h"
#include "designer/canvas/DrawingPane.h"
#include "disc/design/DiscProblem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), Doc(new DesignDocument(this))
{
    DiscPicture = new DiscView;
    View = new SlitViewer;
    ViewDescription = new QLabel;
    ViewDescription->setWordWrap(true);
    NoticeLine = new ToldLine(Doc, statusBar());
    auto* viewColumn = new QWidget;
    auto* viewLayout = new QVBoxLayout(viewColumn);
    Film = new CameraViewer;
    Drum = new DrumViewer;
    Modes = new QTabWidget;
    auto* modes = Modes;
    modes->addTab(View, tr("In the mirror")); // short, so that both tabs fit the pane on a laptop
    modes->addTab(Drum, tr("In the drum"));
    modes->addTab(WithSpeedError(Film), tr("On a turntable"));
    viewLayout->addWidget(modes, 1);
    viewLayout->addWidget(NoticeLine);
    viewLayout->addWidget(ViewDescription);
    DrawingArea = new DrawingPane;
    // The drawing beside the view, so that the disc plays as it is drawn.
    DiscOrDrawing = new QTabWidget;
    DiscPane = new ZoomPane(DiscPicture);
    DiscOrDrawing->addTab(DiscPane, tr("Disc"));
    // It scrolls, so that its tools never make the window taller than a laptop's screen.
    auto* drawingScroll = new QScrollArea;
    drawingScroll->setWidget(DrawingArea);
    drawingScroll->setWidgetResizable(true);
    drawingScroll->setFrameShape(QFrame::NoFrame);
    DiscOrDrawing->addTab(drawingScroll, tr("Drawing"));
    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("discAndView"));
    splitter->addWidget(DiscOrDrawing);
    splitter->addWidget(viewColumn);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({560, 420});
    ClipBar = new TrimBar(Doc);
    Files = new FileCommands(this, Doc);
    // While there is no design, the ways to start stand in the disc's place.
    Start = new StartPage(Files);
    DesignOrStart = new QStackedWidget;
    DesignOrStart->addWidget(Start);
    DesignOrStart->addWidget(splitter);
    // The main area's tabs: the disc and its view first; other work (a drawing)
    // gets a tab beside it, and the tab bar shows once there are two.
    Main = new QTabWidget;
    Main->setObjectName(QStringLiteral("mainArea"));
    Main->setDocumentMode(true);
    Main->setTabBarAutoHide(true);
    // Tab would hand the focus to the hidden tab bar and stop there; once shown, the bar takes it itself.
    Main->setFocusPolicy(Qt::NoFocus);
    Main->addTab(DesignOrStart, tr("Disc and View"));
    setCentralWidget(Main);

    Tabs = new SettingsTabs(Doc, this);
    Panel = Tabs->Panel;
    Helper = Tabs->Timing;
    Range = Tabs->Range;
    auto* settingsDock = new QDockWidget(tr("Settings"));
    settingsDock->setObjectName(QStringLiteral("settings"));
    settingsDock->setWidget(Tabs);
    addDockWidget(Qt::RightDockWidgetArea, settingsDock);
    SettingsDock = settingsDock;
    resizeDocks({settingsDock}, {Tabs->WholeSize().width()}, Qt::Horizontal);
    // A video's trim bar runs the window's whole width under the disc, the view and the settings.
    TrimPlace = new QDockWidget(tr("Trim"));
    TrimPlace->setObjectName(QStringLiteral("trim"));
    TrimPlace->setWidget(ClipBar);
    TrimPlace->setFeatures(QDockWidget::NoDockWidgetFeatures);
    TrimPlace->setTitleBarWidget(new QWidget);
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, TrimPlace);

    connect(Files, &FileCommands::Told, this, &MainWindow::Tell);
    connect(Files, &FileCommands::Saved, this, &MainWindow::UpdateTitle);
    connect(ClipBar, &TrimBar::Told, this, &MainWindow::Tell);
    ConnectDrawing(DrawingArea, Doc, [this](const QString& message) { Tell(message); });
    connect(DrawingArea, &DrawingPane::Stroking, this, &MainWindow::ShowStroking);
    connect(Files, &FileCommands::DrawingStarted, this, [this, drawingScroll] {
        Main->setCurrentIndex(0);
        DiscOrDrawing->setCurrentWidget(drawingScroll);
        DrawingArea->Canvas()->ShowPicture(0);
        DrawingArea->Canvas()->setFocus();
    });
    const MenuActions actions = AddMenus(this, Files, Doc);
    NeedDesign = actions.needDesign;
    PlayView = new QAction(this);
    connect(PlayView, &QAction::triggered, this, [this] { SetPlaying(View->IsPaused()); });
    SetPlaying(true);
    AddToolBar(this, actions, PlayView);
    FillViewMenu(actions.view, {settingsDock, findChild<QToolBar*>(QStringLiteral("mainToolBar")), viewColumn,
                                DiscPane, PlayView, [this] { ResetLayout(); }});
    ToyLine = new QLabel;
    statusBar()->addPermanentWidget(ToyLine); // there from the start, so that the first size makes room for it
    TakeDroppedFiles(this, [this](const QStringList& paths) { OpenDropped(paths); });
    connect(Doc, &DesignDocument::Changed, this, &MainWindow::DesignChanged);
    connect(Doc, &DesignDocument::PicturesDrawn, this, &MainWindow::ShowPictures);
    connect(Doc, &DesignDocument::FilePathChanged, this, &MainWindow::UpdateTitle);
    connect(Doc->UndoStack(), &QUndoStack::cleanChanged, this, &MainWindow::UpdateTitle);
    DesignChanged();
    UpdateTitle();
    FocusFollower = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocused(now); });
    KeepWheelForFocusedFields(this);
    Layout = std::make_unique<WindowLayout>(this, QList<QSplitter*>{splitter});
    Layout->Restore();
    DesignChanged(); // a pane the last layout hid that the design needs, the trim bar, shows again
}

void MainWindow::ResetLayout()
{
    Layout->Reset();
    resizeDocks({SettingsDock}, {Tabs->WholeSize().width()}, Qt::Horizontal);
    DiscPane->Fit();
    DesignChanged();
}

void MainWindow::SetPlaying(bool playing)
{
    for (PlaybackView* view : std::initializer_list<PlaybackView*>{View, Drum, Film})
        view->SetPaused(!playing);
    PlayView->setText(playing ? tr("Pause the View") : tr("Play the View"));
    PlayView->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

MainWindow::~MainWindow()
{
    disconnect(FocusFollower);
    // The window hides on its way out after this, and a field that loses the focus
    // then commits what was typed in it; the stack is cleared as the document goes.
    // Neither may reach this half-destroyed window.
    for (QObject* sender : {static_cast<QObject*>(Doc), static_cast<QObject*>(Doc->UndoStack()),
                            static_cast<QObject*>(Files), static_cast<QObject*>(ClipBar)})
        disconnect(sender, nullptr, this, nullptr);
}

void MainWindow::ShowFocused(QWidget* focused)
{
    // The signal comes from the whole application: focused is null when no widget has the focus,
    // and widgets in dialogs belong to another window.
    if (!focused || window() != focused->window())
        return;
    // Walks up to the nearest scroll area and brings the control into view there with a margin of
    // 8 pixels, so that moving by keyboard does not land on a hidden control. Controls outside a
    // scroll area are left alone.
    for (QWidget* parent = focused->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            area->ensureWidgetVisible(focused, 8, 8);
            return;
        }
}

void MainWindow::Tell(const QString& message)
{
    NoticeLine->Tell(message);
}

QString MainWindow::Notice() const
{
    return NoticeLine->text();
}

void MainWindow::DesignChanged()
{
    const DiscDesign& design = Doc->Design();
    const bool drum = design.settings.toy != Toy::Disc;
    // A drum has its own view; a disc its view through the slits and its film.
    Modes->setTabVisible(0, !drum);
    Modes->setTabVisible(1, drum);
    Modes->setTabVisible(2, !drum);
    // A disc without slits is seen only as a camera films it: the mirror has nothing to show.
    if (!drum && Modes->currentIndex() == 0 && !Doc->IsEmpty() && SlitCount(design.settings, design.FrameCount()) == 0)
        Modes->setCurrentIndex(2);
    ShowPictures();
    const QString problem = Doc->Problem();
    const QString playing = drum ? Drum->Description()
                            : SlitCount(design.settings, design.FrameCount()) > 0 ? View->Description()
                                                                                  : Film->Description();
    ViewDescription->setText(problem.isEmpty() ? playing
                                               : tr("This %1 cannot be made: %2").arg(ToyWord(design.settings.toy), problem));
    ToyLine->setText(ToyWords());
    // A drum's pieces are strips, not a disc.
    DiscOrDrawing->setTabText(0, design.settings.toy == Toy::Disc ? tr("Disc") : tr("Strips"));
    UpdateTitle();
    for (QAction* action : NeedDesign)
        action->setEnabled(!Doc->IsEmpty());
    TrimPlace->setVisible(Doc->Clip().has_value());
    DesignOrStart->setCurrentIndex(Doc->IsEmpty() ? 0 : 1);
    PlayView->setEnabled(!Doc->IsEmpty());
}

// While a stroke is drawn the view plays it, ten times a second at most (each
// time it makes its simulation again); the stroke's end reaches every pane.
void MainWindow::ShowStroking(int picture, const QImage& soFar)
{
    if (LiveView.isValid() && LiveView.elapsed() < 100)
        return;
    LiveView.start();
    DiscDesign live = Doc->Design();
    if (picture < 0 || picture >= live.FrameCount())
        return;
    live.frames[picture] = soFar;
    if (live.settings.toy == Toy::Disc)
        View->SetDesign(live);
    else
        Drum->SetDesign(live);
}

// The panes that show the pictures: after every change, and alone after a stroke.
void MainWindow::ShowPictures()
{
    const DiscDesign& design = Doc->Design();
    const bool drum = design.settings.toy != Toy::Disc;
    DiscPicture->SetDesign(design);
    DrawingArea->SetPictures(design.frames);
    View->SetDesign(drum ? DiscDesign() : design);
    Drum->SetDesign(drum ? design : DiscDesign());
    Film->SetDesign(drum ? DiscDesign() : design);
}

QString MainWindow::ToyWords() const
{
    const DiscDesign& design = Doc->Design();
    const Toy toy = design.settings.toy;
    if (Doc->IsEmpty())
        return QString();
    if (toy == Toy::Disc)
        return design.RingCount() > 1 ? tr("Disc of %1 rings").arg(design.RingCount()) : tr("Disc");
    return (toy == Toy::Zoetrope ? tr("Zoetrope: %n picture(s) on a %1 mm drum", nullptr, design.FrameCount())
                                 : tr("Praxinoscope: %n picture(s) on a %1 mm drum", nullptr, design.FrameCount()))
        .arg(ShownNumber(design.settings.drum.drumDiameterMm, 'g', 5));
}

void MainWindow::UpdateTitle()
{
    setWindowFilePath(Doc->FilePath().isEmpty() ? tr("Untitled") : Doc->FilePath());
    // Qt's title from the file path, with what the design makes when it is not a disc.
    const Toy toy = Doc->Design().settings.toy;
    setWindowTitle(toy == Toy::Disc ? QString()
                                    : tr("%1[*] (%2)").arg(QFileInfo(windowFilePath()).fileName(), ToyWord(toy)));
    setWindowModified(Doc->HasUnsavedWork());
}

bool MainWindow::OpenPaths(const QStringList& paths)
{
    return Files->OpenPaths(paths);
}

bool MainWindow::OpenScanPath(const QString& path)
{
    return Files->OpenScanPath(path);
}

void MainWindow::OpenDropped(const QStringList& paths)
{
    Files->OpenDropped(paths);
}

bool MainWindow::SaveTo(const QString& path)
{
    return Files->SaveTo(path);
}

bool MainWindow::ExportTo(const QString& path)
{
    return Files->ExportTo(path);
}

bool MainWindow::ExportViewTo(const QString& path)
{
    return Files->ExportViewTo(path);
}

bool MainWindow::ExportCameraFilmTo(const QString& path)
{
    return Files->ExportCameraFilmTo(path);
}

QStringList MainWindow::RecentFiles() const
{
    return Files->RecentFiles();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (Files->MaybeSave()) {
        Layout->Save();
        event->accept();
    } else
        event->ignore();
}
