#pragma once
// Finds a disc page of ours in a scan or a photograph: its registration marks,
// the projective map from the disc to the scan, and the settings printed in
// its code. Any rotation, 150 to 600 dpi, photos tilted up to 30 degrees.
// Works on a reduced grey copy; never keeps a full-resolution copy.
// Our own code rather than OpenCV (about a hundred Debian packages) or a QR
// reader: the marks give the page's geometry, so the settings code is read by
// sampling its cells through the fitted map, and the whole finder is a few
// hundred lines of Qt.
#include "disc/paint/SettingsCode.h"

#include <QImage>
#include <QString>
#include <QTransform>
#include <optional>

struct FoundDisc {
    PrintedDisc disc;
    QTransform discToScan;          // projective: disc mm -> scan pixels
    double largestResidualMm = 0;   // how far the worst mark lies from the fit, on the disc
};

struct FindDiscResult {
    std::optional<FoundDisc> found;
    QString problem; // one lowercase clause when nothing was found, e.g. "no registration marks found"
    bool cannotBeMade = false; // a page of ours whose code asks for a disc that cannot be made (DiscProblem)
};

FindDiscResult FindDisc(const QImage& scan);
