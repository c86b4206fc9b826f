#include "disc/scan/CodeAlignment.h"
#include "disc/paint/RegistrationMarks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Neighbours = 4;           // columns either side that share a column's window
constexpr double OffsetStepMm = 0.1;    // offsets are tried on this grid
constexpr int NextSteps = 3;            // a column lies within 0.3 mm of the one before
constexpr int FirstSteps = 7;           // the first within 0.7 mm of its mark's offset, short of half a cell
constexpr int StretchColumns = 10;      // the code is judged covered or not a stretch at a time
constexpr double SpotMm = 0.5;          // where it is read, so apart
constexpr double LeastDarkShare = 0.15; // the whitened code is about half dark everywhere

// How clearly a column's window of cells reads as dark or light: 0 every
// cell at the middle grey, 1 each fully ink or paper.
double Clarity(const ReducedGrey& grey, const DiscSettings& s, const QTransform& toScan, int column, QPointF offset,
               double mid, double half)
{
    double clarity = 0;
    int n = 0;
    for (int c = std::max(0, column - Neighbours); c <= std::min(CodeColumns - 1, column + Neighbours); ++c)
        for (int row = 0; row < CodeRows; ++row, ++n) {
            const double level = CodeCellLevel(grey, s, toScan, row * CodeColumns + c, offset);
            clarity += std::min(1.0, std::abs(level - mid) / half);
        }
    return clarity / n;
}

} // namespace

double CodeCellLevel(const ReducedGrey& grey, const DiscSettings& s, const QTransform& toScan, int index, QPointF offset)
{
    const QPointF centre = CodeCellCentre(s, index) + offset;
    double sum = 0;
    for (const QPointF at : {QPointF(0, 0), QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
        sum += grey.Sample(toScan.map(centre + at * CodeCellMm * 0.2) / grey.factor);
    return sum / 5;
}

QList<QPointF> AlignCode(const ReducedGrey& grey, const DiscSettings& s, const QTransform& toScan, bool fromLeft,
                        QPointF start, double ink, double paper)
{
    const double mid = (ink + paper) / 2, half = std::max(1.0, std::abs(paper - ink) / 2);
    QList<QPointF> offsets(CodeColumns);
    QPointF last = start;
    for (int i = 0; i < CodeColumns; ++i) {
        const int column = fromLeft ? i : CodeColumns - 1 - i;
        const int steps = i == 0 ? FirstSteps : NextSteps;
        QPointF best = last;
        double bestScore = -1;
        for (int dy = -steps; dy <= steps; ++dy)
            for (int dx = -steps; dx <= steps; ++dx) {
                const QPointF offset = last + QPointF(dx, dy) * OffsetStepMm;
                // Where the cells read as clearly, the offset nearest the last: a covered stretch does not drift.
                const double score = Clarity(grey, s, toScan, column, offset, mid, half) -
                                     0.002 * (std::abs(dx) + std::abs(dy));
                if (score > bestScore)
                    bestScore = score, best = offset;
            }
        offsets[column] = last = best;
    }
    return offsets;
}

bool CodeLooksCovered(const ReducedGrey& grey, const DiscSettings& s, const QTransform& toScan, double ink, double paper)
{
    const QRectF code = SettingsCodeRect(s);
    const double mid = (ink + paper) / 2;
    for (int first = 0; first < CodeColumns; first += StretchColumns) {
        QList<double> levels;
        for (double y = code.top() + SpotMm / 2; y < code.bottom(); y += SpotMm)
            for (double x = code.left() + (first + 0.5 * SpotMm / CodeCellMm) * CodeCellMm;
                 x < code.left() + std::min(CodeColumns, first + StretchColumns) * CodeCellMm; x += SpotMm)
                levels << grey.Sample(toScan.map(QPointF(x, y)) / grey.factor);
        std::sort(levels.begin(), levels.end());
        const double dark = std::lower_bound(levels.begin(), levels.end(), mid) - levels.begin();
        const double spread = levels[levels.size() * 9 / 10] - levels[levels.size() / 10];
        if (dark < LeastDarkShare * levels.size() || dark > (1 - LeastDarkShare) * levels.size() ||
            spread < 0.5 * std::abs(paper - ink))
            return true;
    }
    return false;
}
