/*
 * Turns the grey levels of the settings code's cells into bits and hands them to ReadSettingsCode.
 * EndsOf takes ink and paper levels from the marks beside the code, and ReadCode sets its
 * thresholds by them, on the plane alone or with an offset for each column. ReadWhereBent chains
 * these for a wavy page: it fits the plane, stops if the code looks covered, aligns the columns,
 * reads, then checks the diameter read against the marks. CodeOutside tells whether the code's
 * corners run off the scan.
 */
#include "disc/scan/CodeReading.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/CodeAlignment.h"

#include <algorithm>
#include <cmath>

namespace {

// The code read on a page that does not lie flat: each column where its cells
// are seen (CodeAlignment); and whether it looks covered, to say why when it
// still does not read.
std::optional<PrintedDisc> ReadBentCode(const ReducedGrey& grey, const QList<MarkCandidate>& marks,
                                        const MarkRoles& roles, const DiscSettings& s, const QTransform& discToScan,
                                        bool& covered)
{
    const CodeEnds ends = EndsOf(marks, roles, s, discToScan);
    // One level for the whole code here, the mean of both ends; ReadCode grades it from column to
    // column.
    const double ink = (ends.left->ink + ends.right->ink) / 2, paper = (ends.left->paper + ends.right->paper) / 2;
    covered = CodeLooksCovered(grey, s, discToScan, ink, paper);
    if (covered) // nothing to align; and most guesses that are not pages end here, cheaply
        return std::nullopt;
    return ReadCode(grey, ends, s, discToScan, AlignCode(grey, s, discToScan, ends.fromLeft, ends.startMm, ink, paper));
}

} // namespace

// At least one role must be filled, as the search for a seen mark has no other stop. The result
// points into `marks`, which must outlive it.
CodeEnds EndsOf(const QList<MarkCandidate>& marks, const MarkRoles& roles, const DiscSettings& s,
                const QTransform& discToScan)
{
    int anySeen = 0;
    while (roles[anySeen] < 0)
        ++anySeen;
    const int leftSeen = roles[CodeLeft] >= 0 ? roles[CodeLeft] : roles[CodeRight] >= 0 ? roles[CodeRight] : roles[anySeen];
    const int rightSeen = roles[CodeRight] >= 0 ? roles[CodeRight] : leftSeen;
    // The walk starts at the right only when that end's mark is seen and the left's is not.
    CodeEnds ends{&marks[leftSeen], &marks[rightSeen], roles[CodeLeft] >= 0 || roles[CodeRight] < 0, {}};
    const int end = roles[CodeLeft] >= 0 ? CodeLeft : CodeRight;
    bool invertible = false;
    const QTransform back = discToScan.inverted(&invertible);
    // With neither end's mark seen, or a map that cannot be inverted, the start offset stays zero:
    // the plane's own place.
    if (roles[end] >= 0 && invertible)
        ends.startMm = back.map(marks[roles[end]].centre) - RegistrationMarkCentres(s)[end];
    return ends;
}

std::optional<PrintedDisc> ReadCode(const ReducedGrey& grey, const CodeEnds& ends, const DiscSettings& s,
                                    const QTransform& discToScan, const QList<QPointF>& columnOffsetsMm)
{
    const MarkCandidate &left = *ends.left, &right = *ends.right;
    const int cells = SettingsCodeCapacity();
    QList<double> levels;
    for (int i = 0; i < cells; ++i)
        levels << CodeCellLevel(grey, s, discToScan, i,
                                columnOffsetsMm.isEmpty() ? QPointF() : columnOffsetsMm[i % CodeColumns]);
    QList<bool> bits;
    for (int i = 0; i < cells; ++i) {
        // Uneven light shifts the threshold along the code: with ink 40 and paper 200 at the left,
        // 80 and 220 at the right, halfway along it is (60 + 210) / 2 = 135.
        const double t = (i % CodeColumns + 0.5) / CodeColumns;
        const double ink = left.ink * (1 - t) + right.ink * t, paper = left.paper * (1 - t) + right.paper * t;
        bits << (levels[i] < (ink + paper) / 2);
    }
    if (auto disc = ReadSettingsCode(bits))
        return disc;
    // Second try, for marks whose levels do not suit the code: the median needs no mark, but
    // counts on about half the cells being dark.
    QList<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[cells / 2];
    for (int i = 0; i < cells; ++i)
        bits[i] = levels[i] < median;
    return ReadSettingsCode(bits);
}

bool CodeOutside(const ReducedGrey& grey, const QList<MarkCandidate>& marks, const PatternGuess& guess)
{
    const auto fit = guess.count >= 5 ? std::optional(PatternFit{guess.discToScan})
                                      : FitPattern(marks, guess.roles, guess.diameterMm);
    // False also when no plane can be fitted, so it does not prove the code is inside.
    if (!fit)
        return false;
    const QRectF scan(0, 0, double(grey.width) * grey.factor, double(grey.height) * grey.factor);
    const QRectF code = SettingsCodeRect(SettingsWithDiameter(guess.diameterMm));
    for (const QPointF corner : {code.topLeft(), code.topRight(), code.bottomLeft(), code.bottomRight()})
        if (!scan.contains(fit->discToScan.map(corner)))
            return true;
    return false;
}


BentRead ReadWhereBent(const ReducedGrey& grey, const QList<MarkCandidate>& marks, const PatternGuess& guess)
{
    BentRead read;
    const auto fit = guess.count >= 5 ? std::optional(PatternFit{guess.discToScan})
                                      : FitPattern(marks, guess.roles, guess.diameterMm);
    if (!fit)
        return read;
    read.disc = ReadBentCode(grey, marks, guess.roles, SettingsWithDiameter(guess.diameterMm), fit->discToScan,
                             read.covered);
    // A diameter over 3% off the guess is tested on the marks: for a guess of 100, a code saying
    // 103 passes (3 against 3.09), 104 is refitted (4 against 3.12). If the marks do not fit that
    // size, the disc is dropped and `another` set.
    if (read.disc && std::fabs(read.disc->settings.diameterMm - guess.diameterMm) > 0.03 * read.disc->settings.diameterMm) {
        const auto stated = FitPattern(marks, guess.roles, read.disc->settings.diameterMm);
        if (!stated || stated->largestMm > MostBentResidualMm)
            read.disc.reset(), read.another = true;
    }
    return read;
}
