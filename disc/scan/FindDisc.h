#pragma once
// Finds the disc pages of ours in a scan or a photograph: their registration
// marks, the projective map from each disc to the scan, and the settings
// printed in its code. Any rotation, 150 to 600 dpi, photos tilted up to 30
// degrees; any four of a page's six marks are enough, and several pages in
// one photo are each found. Works on a reduced grey copy; never keeps a
// full-resolution copy.
// Our own code rather than OpenCV (about a hundred Debian packages) or a QR
// reader: the marks give the page's geometry, so the settings code is read by
// sampling its cells through the fitted map, and the whole finder is a few
// hundred lines of Qt.
#include "disc/paint/SettingsCode.h"
#include "disc/scan/BoxPlaces.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTransform>
#include <optional>

struct FoundDisc {
    PrintedDisc disc;
    QTransform discToScan;          // projective: disc mm -> scan pixels
    double largestResidualMm = 0;   // how far the worst mark lies from the fit, on the disc
    QList<int> hiddenMarks;         // marks not seen, in RegistrationMarkCentres' order (at most two)
    PagePlaces places;              // where each box lies, and how sure that is (BoxPlaces)
};

struct FindDiscResult {
    std::optional<FoundDisc> found;
    QString problem; // one lowercase clause when nothing was found, e.g. "no registration marks found"
    QString problemInEnglish;  // the same in English whatever the language, for files (a batch's contact sheet)
    bool cannotBeMade = false; // a page of ours whose code asks for a disc that cannot be made (DiscProblem)
    bool codeCutOff = false;   // its settings code lies beyond the photo's edge
    int marksSeen = 0;         // of the page's six registration marks
};

// Every page seen, left to right: found, or (its marks seen) with the reason
// it cannot be read. When no page is seen, one entry says why.
QList<FindDiscResult> FindDiscs(const QImage& scan);
// The first page FindDiscs finds; when none reads, the problem of the page
// with the most marks seen.
FindDiscResult FindDisc(const QImage& scan);

// "the top-left square is hidden", "the top-left square and the square right
// of the code are hidden"; empty for none.
QString HiddenMarksWords(const QList<int>& marks);
