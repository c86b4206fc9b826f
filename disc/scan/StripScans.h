#pragma once
// The pages of a strip blank read back (StripBlank), given in any order, put
// together into the toy's design: each piece's pictures in its place, piece by
// piece. A piece missing, one given twice, or pages of different blanks are
// said, each in one clause (as tessaline-render prints them), and no design is made of them.
#include "disc/design/DiscDesign.h"
#include "disc/paint/SettingsCode.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ScannedStripPiece {
    PrintedDisc page;       // its code (IsStripPiece)
    QList<QImage> pictures; // its boxes' pictures, from its left (ScanToDesign)
    QString where;          // the scan (and page) it came from, for the messages
};

struct JoinedStrip {
    std::optional<DiscDesign> design;
    QStringList problems; // one clause each, when there is no design
};

// The pieces must be of one blank. `design` holds every picture, frame 1 first,
// with the toy's settings as ScanToDesign gives them.
JoinedStrip JoinStripPieces(const QList<ScannedStripPiece>& pieces, const DiscSettings& settings);

// Two pages are of one blank when their codes say the same but for the piece.
bool OfOneBlank(const PrintedDisc& a, const PrintedDisc& b);
