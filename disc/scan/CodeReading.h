#pragma once
// The settings code read on a page through a guess of its marks' map: each
// cell's grey against the ink and paper the marks show, and on a page that does
// not lie flat each column where it is seen (CodeAlignment).
#include "disc/paint/SettingsCode.h"
#include "disc/scan/MarkCandidates.h"
#include "disc/scan/MarkPattern.h"
#include "disc/scan/ReducedGrey.h"

#include <QList>
#include <QPointF>
#include <QTransform>
#include <optional>

constexpr double MostBentResidualMm = 2.5; // marks off the plane of a page that does not lie flat

// Where the code's ends lie, as the marks beside them show: which of the two
// is seen (the left when both), its ink and paper, and how far off the fitted
// plane it lies, in disc mm.
struct CodeEnds {
    const MarkCandidate *left, *right;
    bool fromLeft;
    QPointF startMm;
};

CodeEnds EndsOf(const QList<MarkCandidate>& marks, const MarkRoles& roles, const DiscSettings& s,
                const QTransform& discToScan);

// Each cell dark or light: its mean grey against the level halfway from ink
// to paper, as the marks show them (the code's own marks where they are seen),
// each column moved by its offset when there are any.
std::optional<PrintedDisc> ReadCode(const ReducedGrey& grey, const CodeEnds& ends, const DiscSettings& s,
                                    const QTransform& discToScan, const QList<QPointF>& columnOffsetsMm = {});

struct BentRead {
    std::optional<PrintedDisc> disc;
    bool covered = true;  // a stretch of the code has no code's mix of dark and light
    bool another = false; // the code says another diameter, and the marks do not fit it
};

// The code read on a page that may not lie flat, through the guess's map,
// each column where it is seen. A wave stretches the marks' pattern too, so
// the code's own diameter stands when the marks fit it as a bent page's do.
BentRead ReadWhereBent(const ReducedGrey& grey, const QList<MarkCandidate>& marks, const PatternGuess& guess);

// Whether part of the settings code lies beyond the photo's edge, where the guess's map puts it.
bool CodeOutside(const ReducedGrey& grey, const QList<MarkCandidate>& marks, const PatternGuess& guess);
