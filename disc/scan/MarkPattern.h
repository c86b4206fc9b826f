#pragma once
// The registration marks' pattern (RegistrationMarkCentres) fitted to the
// mark candidates seen in a scan: which candidate is which mark, the disc's
// diameter as the marks say it, and the map from the disc to the scan. The
// pattern is known for each diameter and has no symmetry; any four of its six
// marks fix a page.
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/MarkCandidates.h"

#include <QList>
#include <QPointF>
#include <QTransform>
#include <array>
#include <optional>
#include <vector>

enum PatternMark { TopLeft, TopRight, BottomLeft, BottomRight, CodeLeft, CodeRight };

constexpr int LeastMarks = 4;        // a projective map needs four points
constexpr double MostResidualMm = 1; // true scans and photos fit within hundredths

using MarkRoles = std::array<int, RegistrationMarkCount>; // the candidate seen as each mark; -1: not seen

struct PatternGuess {
    MarkRoles roles{};
    int count = 0;
    double diameterMm = 0; // exact with five marks or more; near it with four
    double errorMm = 0;    // root mean square of the marks' distances from the fit
    QTransform discToScan;
};

struct PatternFit {
    QTransform discToScan;
    double largestMm = 0, rmsMm = 0;
    int worst = -1; // the mark furthest from the fit
};

DiscSettings SettingsWithDiameter(double diameterMm);
QList<QPointF> MarkPattern(double diameterMm);
int SeenCount(const MarkRoles& roles);
// Scan pixels per disc millimetre at a point of the disc.
double PatternPixelsPerMm(const QTransform& toScan, QPointF at);

// The pattern for `diameterMm` mapped onto the candidates `roles` names:
// projectively, or (`affine`) as a flatbed scan maps it, which four marks
// nearly in a line cannot pin down projectively.
std::optional<PatternFit> FitPattern(const QList<MarkCandidate>& marks, const MarkRoles& roles, double diameterMm,
                                     bool affine = false);

// Every way four or more candidates fit the pattern as a plausible view of a
// page, the most marks and the closest fit first.
std::vector<PatternGuess> GuessPages(const QList<MarkCandidate>& marks);
