#pragma once
// The File menu's commands for one window's design: new, open (designs,
// pictures, folders, scans and drops), save, export, print and recent files.
// Each asks before unsaved changes could be lost and returns false after
// showing why it failed; what it did is told through Told.
#include "disc/output/PageLayout.h"

#include <QObject>
#include <QStringList>

class DesignDocument;
class QWidget;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs are shown over `window`.
    FileCommands(QWidget* window, DesignDocument* document);

    // With the file already chosen (the menus ask for it first).
    bool OpenPaths(const QStringList& paths);
    // A scan or photo of a disc page with registration marks, as a new design.
    bool OpenScanPath(const QString& path);
    // Several scans at once: a strip blank's pages, in any order, as the toy's design.
    bool OpenScanPaths(const QStringList& paths);
    // Files dropped on the window or named on the command line: one picture
    // that is a disc page of ours opens as its scan, anything else as usual.
    void OpenDropped(const QStringList& paths);
    bool SaveTo(const QString& path);
    bool ExportTo(const QString& path);
    bool ExportViewTo(const QString& path);
    bool ExportCameraFilmTo(const QString& path);
    QStringList RecentFiles() const;

    // The menus' commands, asking for a file where they need one.
    void NewDesign();
    void NewBlankDisc(); // with a zoetrope or praxinoscope chosen, NewBlankStrip
    void NewBlankStrip(); // a zoetrope's or praxinoscope's strip blank, exported as a PDF to print
    void NewDrawing(); // a dozen blank pictures to draw on, shown on the canvas
    void Open();
    void OpenFolder();
    void OpenScan();
    bool Save();
    bool SaveAs();
    void Export();
    void ExportView();
    void ExportPictures(); // the pictures alone as an animated GIF
    void ExportCameraFilm();
    void Print(bool preview);
    bool MaybeSave(); // Save / Discard / Cancel for unsaved changes; false when cancelled

signals:
    void Told(const QString& message); // what an open, save or export did, in a line
    void Saved(); // the design is in its file now, under its name
    void DrawingStarted(); // a new drawing is made: the canvas is where to go

private:
    QString Name() const;                          // the design's name for files and print jobs
    QString Suggested(const QString& ending) const; // a file beside the design, "ball" + ending
    void AddRecent(const QString& path);

    QWidget* Window;
    DesignDocument* Doc;
    Paper ExportPaper = Paper::A4;
};
