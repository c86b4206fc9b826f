#pragma once
// Opening what the designer works with, and saving it, off the window's thread
// (BackgroundWork), each failure shown to the user naming the file and the
// reason; nothing here throws past its caller's handler.
#include "designer/VideoCut.h"
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"

#include <QStringList>

class QWidget;

struct LoadedDesign {
    bool ok = false;
    bool cancelled = false;
    DiscDesign design;
    int sourceFrameCount = 0; // frames in the imported animation
    QString path; // the design file, empty for imported frames
    QList<int> sourceDelaysMs; // how long each source frame plays; empty without timing
    std::optional<VideoClip> clip; // the video the frames came from
};

// A design file, or frames from an animation, pictures or a folder (an
// animation longer than the disc takes gets AutomaticFrameCount). Errors are
// shown; ok is false. Only a design that can be made is returned.
LoadedDesign LoadDesign(QWidget* parent, const QStringList& paths);

// A scan or photo of a disc page drawn on (a blank) or printed with registration
// marks: a new design of its pictures. `problem` names the file and the reason;
// it is shown when `showProblem` (a drop falls back to opening a picture), and
// always for a page of ours whose settings code asks for a disc that cannot be made.
struct ScannedDesign {
    bool ok = false;
    DiscDesign design;
    double largestResidualMm = 0; // how well the marks fitted
    QList<int> hiddenMarks;       // the marks not seen (RegistrationMarkCentres' order)
    int discCount = 1;            // discs seen in the scan; the design is the first read, from the left
    int unreadCount = 0;          // of them, those that could not be read
    int pageCount = 1;            // the file's pages (a pile in one PDF or TIFF); the design is of its first
    QStringList warnings;         // what was poor in the scan (ScanWarnings)
    QString problem;
    bool cannotBeMade = false; // the page's code was read, and refused
    QStringList stripPages;    // a strip blank's pages read, by name; empty for a disc's scan
};
ScannedDesign ReadScannedDesign(QWidget* parent, const QString& path, bool showProblem);
// The same of several files, or of a file whose page is a strip blank's: every
// page of them is a strip blank's page, joined into the toy's design.
ScannedDesign ReadScannedDesign(QWidget* parent, const QStringList& paths, bool showProblem);
// What the window's notice line says of a scan opened: its pictures, how well
// the marks fitted, the marks that were hidden, how many discs it holds, and
// what was poor in it.
QString ScanNotice(const ScannedDesign& scanned, const QString& path);

// Returns false after showing why it failed; the old file stays whole.
// A design that cannot be made is not written: the reason is shown.
bool SaveDesignFile(QWidget* parent, const QString& path, const DiscDesign& design);
