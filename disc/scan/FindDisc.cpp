#include "disc/scan/FindDisc.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/Homography.h"
#include "disc/scan/MarkCandidates.h"
#include "disc/scan/ReducedGrey.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

// The marks' order (RegistrationMarkCentres): four corners of the disc's
// square, then the code strip's left and right ends. The corners alone fix
// a projective map up to the square's size; the code marks then say the
// diameter (their distance from the square's centre line, in its units) and,
// lying below the square, which way up the page is.

namespace {

constexpr int FindingSide = 2000;   // long side of the reduced copy
constexpr int MostCandidates = 16;
constexpr double MostResidualMm = 1; // true scans and photos fit within hundredths
const QString MarkWords = QStringLiteral("registration marks");

enum Mark { TopLeft, TopRight, BottomLeft, BottomRight, CodeLeft, CodeRight };

struct Hypothesis {
    std::array<int, 6> found{-1, -1, -1, -1, -1, -1}; // candidate for each mark, -1: not seen
    double diameterMm = 0;
    int count = 0;
    double error = 0; // squared distances, normalised units
};

DiscSettings WithDiameter(double diameterMm)
{
    DiscSettings s;
    s.diameterMm = diameterMm;
    return s;
}

// How far the code marks lie from the square's centre line, in half the
// square's side, for diameters from the least to the most.
struct AcrossTable {
    std::array<double, 512> diameters{}, across{};
    AcrossTable()
    {
        for (size_t i = 0; i < diameters.size(); ++i) {
            diameters[i] = MinDiscDiameterMm * std::pow(MaxDiscDiameterMm / MinDiscDiameterMm, double(i) / (diameters.size() - 1));
            const QList<QPointF> m = RegistrationMarkCentres(WithDiameter(diameters[i]));
            across[i] = m[CodeRight].x() / m[TopRight].x();
        }
    }
};

// The diameter whose code marks lie at `across`; 0 when none does.
double DiameterFor(double across)
{
    static const AcrossTable table;
    // `across` falls as the diameter grows.
    if (!(across <= table.across.front() * 1.05 && across >= table.across.back() * 0.95))
        return 0;
    for (size_t i = 1; i < table.across.size(); ++i)
        if (table.across[i] <= across) {
            const double t = (table.across[i - 1] - across) / (table.across[i - 1] - table.across[i]);
            return table.diameters[i - 1] + std::clamp(t, 0.0, 1.0) * (table.diameters[i] - table.diameters[i - 1]);
        }
    return table.diameters.back();
}

// Where a code mark lies for a diameter, in the square's units.
QPointF CodeMarkAt(double diameterMm, Mark mark)
{
    const QList<QPointF> m = RegistrationMarkCentres(WithDiameter(diameterMm));
    return m[mark] / m[TopRight].x();
}

bool ClockwiseConvex(const QPolygonF& quad)
{
    for (int i = 0; i < 4; ++i) {
        const QPointF a = quad[i], b = quad[(i + 1) % 4], c = quad[(i + 2) % 4];
        const QPointF u = b - a, v = c - b;
        if (u.x() * v.y() - u.y() * v.x() <= 0)
            return false;
    }
    return true;
}

// The candidates for the corners given, and the code marks sought below them.
std::optional<Hypothesis> Try(const QList<MarkCandidate>& marks, const std::array<int, 4>& corners)
{
    QPolygonF quad;
    for (const int i : corners)
        quad << marks[i].centre;
    if (!ClockwiseConvex(quad))
        return std::nullopt;
    const double side = std::sqrt(std::fabs(quad.boundingRect().width() * quad.boundingRect().height()));
    double smallest = 1e300, largest = 0;
    for (const int i : corners)
        smallest = std::min(smallest, marks[i].side), largest = std::max(largest, marks[i].side);
    if (largest > 2 * smallest || side < 2 * smallest)
        return std::nullopt;
    const QPolygonF square{QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)};
    QTransform toScan;
    if (!QTransform::quadToQuad(square, quad, toScan))
        return std::nullopt;
    bool invertible = false;
    const QTransform toSquare = toScan.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // The code marks: below the square, one each side of its centre line.
    QList<int> lefts{-1}, rights{-1};
    QList<QPointF> inSquare;
    for (int i = 0; i < int(marks.size()); ++i) {
        inSquare << toSquare.map(marks[i].centre);
        if (std::find(corners.begin(), corners.end(), i) != corners.end() || inSquare[i].y() <= 1)
            continue;
        (inSquare[i].x() < 0 ? lefts : rights) << i;
    }
    Hypothesis best;
    for (const int left : lefts)
        for (const int right : rights) {
            if (left < 0 && right < 0)
                continue;
            const QPointF l = left >= 0 ? inSquare[left] : QPointF();
            const QPointF r = right >= 0 ? inSquare[right] : QPointF();
            const double across = left >= 0 && right >= 0 ? (r.x() - l.x()) / 2 : left >= 0 ? -l.x() : r.x();
            const double diameter = DiameterFor(across);
            if (diameter <= 0)
                continue;
            Hypothesis h;
            h.diameterMm = diameter;
            const double tolerance = 0.6 * smallest / side * 2; // a bit over half a mark, square units
            bool fits = true;
            for (const auto& [index, at, mark] : {std::tuple{left, l, CodeLeft}, std::tuple{right, r, CodeRight}}) {
                if (index < 0)
                    continue;
                const QPointF expected = CodeMarkAt(diameter, mark);
                const double d = std::hypot(at.x() - expected.x(), at.y() - expected.y());
                fits = fits && d < tolerance;
                h.error += d * d;
                h.found[mark] = index;
            }
            if (!fits)
                continue;
            h.count = 4 + (left >= 0) + (right >= 0);
            if (h.count > best.count || (h.count == best.count && h.error < best.error))
                best = h;
        }
    if (best.count == 0)
        return std::nullopt;
    for (int k = 0; k < 4; ++k)
        best.found[k] = corners[k];
    return best;
}

std::optional<Hypothesis> BestHypothesis(const QList<MarkCandidate>& marks)
{
    std::optional<Hypothesis> best;
    const int n = int(marks.size());
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            for (int c = 0; c < n; ++c)
                for (int d = 0; d < n; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    // The square's corners in turn: top left, top right, bottom right, bottom left.
                    const auto h = Try(marks, {a, b, c, d});
                    if (h && (!best || h->count > best->count || (h->count == best->count && h->error < best->error)))
                        best = h;
                }
    if (best) { // Try() saw the corners in turn round the square; the marks' order is TL, TR, BL, BR
        std::swap(best->found[BottomLeft], best->found[BottomRight]);
    }
    return best;
}

struct Fit {
    QTransform discToScan;
    double largestResidualMm = 0;
};

std::optional<Fit> FitMarks(const QList<MarkCandidate>& marks, const std::array<int, 6>& found, const DiscSettings& s)
{
    const QList<QPointF> model = RegistrationMarkCentres(s);
    QList<QPointF> from, to;
    for (int k = 0; k < RegistrationMarkCount; ++k)
        if (found[k] >= 0)
            from << model[k], to << marks[found[k]].centre;
    const auto h = FitHomography(from, to);
    if (!h)
        return std::nullopt;
    bool invertible = false;
    const QTransform back = h->inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    Fit fit{*h, 0};
    for (qsizetype i = 0; i < from.size(); ++i) {
        const QPointF d = back.map(to[i]) - from[i];
        fit.largestResidualMm = std::max(fit.largestResidualMm, std::hypot(d.x(), d.y()));
    }
    return fit;
}

// Each cell dark or light: its mean grey against the level halfway from
// ink to paper, as the code marks at its two ends show them.
std::optional<PrintedDisc> ReadCode(const ReducedGrey& grey, const QList<MarkCandidate>& marks,
                                    const std::array<int, 6>& found, const DiscSettings& s, const QTransform& discToScan)
{
    const MarkCandidate& left = marks[found[CodeLeft] >= 0 ? found[CodeLeft] : found[CodeRight]];
    const MarkCandidate& right = marks[found[CodeRight] >= 0 ? found[CodeRight] : found[CodeLeft]];
    const int cells = SettingsCodeCapacity();
    QList<double> levels;
    for (int i = 0; i < cells; ++i) {
        const QPointF centre = CodeCellCentre(s, i);
        double sum = 0;
        for (const QPointF offset : {QPointF(0, 0), QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
            sum += grey.Sample(discToScan.map(centre + offset * CodeCellMm * 0.2) / grey.factor);
        levels << sum / 5;
    }
    QList<bool> bits;
    for (int i = 0; i < cells; ++i) {
        const double t = (i % CodeColumns + 0.5) / CodeColumns;
        const double ink = left.ink * (1 - t) + right.ink * t, paper = left.paper * (1 - t) + right.paper * t;
        bits << (levels[i] < (ink + paper) / 2);
    }
    if (auto disc = ReadSettingsCode(bits))
        return disc;
    QList<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[cells / 2];
    for (int i = 0; i < cells; ++i)
        bits[i] = levels[i] < median;
    return ReadSettingsCode(bits);
}

// "A disc has 1 to 360 slits." as a clause: "a disc has 1 to 360 slits".
QString Clause(QString sentence)
{
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

QString Only(int count)
{
    return QStringLiteral("only %1 of the %2 %3 found").arg(count).arg(RegistrationMarkCount).arg(MarkWords);
}

QString NotFitting(const std::optional<Fit>& fit)
{
    if (!fit)
        return QStringLiteral("the marks do not fit a disc page");
    return QStringLiteral("the marks do not fit a disc page (largest residual %1 mm)").arg(fit->largestResidualMm, 0, 'f', 1);
}

} // namespace

FindDiscResult FindDisc(const QImage& scan)
{
    FindDiscResult result;
    const ReducedGrey grey = ReduceToGrey(scan, FindingSide);
    const QList<MarkCandidate> marks = FindMarkCandidates(grey, scan, MostCandidates);
    if (marks.isEmpty()) {
        result.problem = QStringLiteral("no %1 found").arg(MarkWords);
        return result;
    }
    const std::optional<Hypothesis> best = marks.size() >= 4 ? BestHypothesis(marks) : std::nullopt;
    if (!best) {
        result.problem = marks.size() < RegistrationMarkCount ? Only(int(marks.size()))
                                                              : QStringLiteral("the marks do not fit a disc page");
        return result;
    }
    // With a mark missing, a failed fit or code most likely comes of the lookalike
    // that stood in for it: the missing mark is the thing to tell.
    const bool someMissing = marks.size() < RegistrationMarkCount;
    auto fit = FitMarks(marks, best->found, WithDiameter(best->diameterMm));
    if (!fit || fit->largestResidualMm > MostResidualMm) {
        result.problem = someMissing ? Only(int(marks.size())) : NotFitting(fit);
        return result;
    }
    const auto disc = ReadCode(grey, marks, best->found, WithDiameter(best->diameterMm), fit->discToScan);
    if (!disc) {
        result.problem = someMissing ? Only(int(marks.size())) : QStringLiteral("the settings code cannot be read");
        return result;
    }
    if (const QString problem = DiscProblem(disc->settings, disc->frames, disc->pictureAspect); !problem.isEmpty()) {
        result.problem = QStringLiteral("its settings code asks for a disc that cannot be made: %1").arg(Clause(problem));
        result.cannotBeMade = true;
        return result;
    }
    if (std::fabs(disc->settings.diameterMm - best->diameterMm) > 0.03 * disc->settings.diameterMm) {
        result.problem = QStringLiteral("this is not a disc page of ours");
        return result;
    }
    fit = FitMarks(marks, best->found, disc->settings);
    if (!fit || fit->largestResidualMm > MostResidualMm) {
        result.problem = NotFitting(fit);
        return result;
    }
    result.found = FoundDisc{*disc, fit->discToScan, fit->largestResidualMm};
    return result;
}
