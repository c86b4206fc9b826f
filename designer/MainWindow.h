#pragma once
// The Disc Designer's window: the disc (or a drum's strips), the view through
// the slits, the drum's view and the camera's film, a video's trim bar under them, the settings' dock (SettingsTabs), a line under the view
// for what the last command told; its menus (WindowMenus), file commands
// (FileCommands) and drops (DroppedFiles) are wired in here.
#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <utility>

class CameraViewer;
class DesignDocument;
class DiscView;
class DrawingPane;
class DrumViewer;
class FileCommands;
class QAction;
class QDockWidget;
class QImage;
class QLabel;
class QTabWidget;
class RangeControl;
class SettingsPanel;
class SettingsTabs;
class StartPage;
class QStackedWidget;
class WindowLayout;
class ZoomPane;
class SlitViewer;
class TimingHelper;
class ToldLine;
class TrimBar;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    DesignDocument* Document() const { return Doc; }
    DiscView* Disc() const { return DiscPicture; }
    SlitViewer* Viewer() const { return View; }
    CameraViewer* Camera() const { return Film; }
    DrumViewer* DrumView() const { return Drum; }
    QTabWidget* ViewModes() const { return Modes; }
    DrawingPane* Drawing() const { return DrawingArea; }
    QTabWidget* DiscTabs() const { return DiscOrDrawing; } // beside the view: the disc, and the drawing of its pictures
    // The status bar's word on what the design makes: "Disc", "Zoetrope: 15 pictures on a 200 mm drum".
    QString ToyWords() const;
    // The main area's tabs: the disc and its view are the first; a new kind of
    // work (a drawing, say) adds its own tab here, and its File action beside New.
    QTabWidget* MainArea() const { return Main; }
    SettingsTabs* SettingsPlace() const { return Tabs; }
    SettingsPanel* Settings() const { return Panel; }
    StartPage* Starts() const { return Start; } // in the disc's place while there is no design
    ZoomPane* DiscZoom() const { return DiscPane; }
    QAction* PlayAction() const { return PlayView; } // the view's play and pause
    TimingHelper* Timing() const { return Helper; }
    RangeControl* FrameRange() const { return Range; }
    TrimBar* Trim() const { return ClipBar; } // shown while the design's frames came from a video

    // The commands behind the menus, with the file already chosen (the menus
    // ask for it first). Each returns false after showing why it failed.
    bool OpenPaths(const QStringList& paths);
    // A scan or photo of a disc page with registration marks, as a new design.
    bool OpenScanPath(const QString& path);
    // Files dropped on the window or named on the command line: one picture
    // that is a disc page of ours opens as its scan, anything else as usual.
    void OpenDropped(const QStringList& paths);
    bool SaveTo(const QString& path);
    bool ExportTo(const QString& path);
    bool ExportViewTo(const QString& path);
    bool ExportCameraFilmTo(const QString& path);
    QStringList RecentFiles() const;

    // What the last open, save or export told, kept under the view while the
    // design is as it told of (ToldLine).
    QString Notice() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void DesignChanged();
    void ShowPictures();
    void ShowStroking(int picture, const QImage& soFar);
    void UpdateTitle();
    void Tell(const QString& message);  // in the status bar and, to stay, under the view
    void ResetLayout();                 // the first size and panes again
    void SetPlaying(bool playing);      // the view (and the drum's, the film) plays or stands
    void ShowFocused(QWidget* focused); // a dock's field that takes the focus is scrolled into view

    DesignDocument* Doc;
    FileCommands* Files;
    DiscView* DiscPicture;
    SlitViewer* View;
    CameraViewer* Film;
    DrumViewer* Drum;
    QTabWidget* Modes;
    DrawingPane* DrawingArea;
    QTabWidget* DiscOrDrawing;
    QElapsedTimer LiveView; // since the view last showed a stroke being drawn
    QLabel* ToyLine;
    QLabel* ViewDescription;
    ToldLine* NoticeLine;
    QTabWidget* Main;
    QStackedWidget* DesignOrStart;
    StartPage* Start;
    ZoomPane* DiscPane;
    QDockWidget* SettingsDock;
    QAction* PlayView;
    std::unique_ptr<WindowLayout> Layout;
    SettingsTabs* Tabs;
    SettingsPanel* Panel;
    TimingHelper* Helper;
    RangeControl* Range;
    TrimBar* ClipBar;
    QDockWidget* TrimPlace; // the trim bar's, at the bottom
    QList<QAction*> NeedDesign; // disabled while there is nothing to save, export or print
    // The application's focus signal outlives this window's own parts: it is cut
    // before they are taken down, which moves the focus as they go.
    QMetaObject::Connection FocusFollower;
};
