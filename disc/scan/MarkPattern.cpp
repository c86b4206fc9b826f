#include "disc/scan/MarkPattern.h"
#include "disc/scan/Homography.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

// A page is four or more candidates that a projective map of the pattern puts
// in place: guessed from two of them (a turn and a scale put the rest roughly
// in place, a tilt aside), then fitted to all that fall near, the diameter
// refined, marks far off let go.

namespace {

constexpr int CoarseSteps = 48; // diameters tried when guessing
using Complex = std::complex<double>;

// Diameters from `least` to `most`, evenly on a log scale.
double DiameterAt(int step, int steps, double least = MinDiscDiameterMm, double most = MaxDiscDiameterMm)
{
    return least * std::pow(most / least, double(step) / (steps - 1));
}

Complex AsComplex(QPointF p)
{
    return {p.x(), p.y()};
}

// The ratio of the map's least to its greatest stretch at the disc's centre:
// 1 for a scan, the cosine of the angle for a page seen aslant.
double StretchRatio(const QTransform& toScan)
{
    const QPointF o = toScan.map(QPointF(0, 0));
    const QPointF dx = toScan.map(QPointF(1, 0)) - o, dy = toScan.map(QPointF(0, 1)) - o;
    const double a = QPointF::dotProduct(dx, dx), b = QPointF::dotProduct(dx, dy), c = QPointF::dotProduct(dy, dy);
    const double root = std::sqrt((a - c) * (a - c) + 4 * b * b);
    return std::sqrt(std::max(0.0, (a + c - root) / (a + c + root)));
}

// Whether a map could be a camera's or scanner's view of the page: in front
// of it everywhere, not mirrored, not squashed more than a steep photo does,
// and each mark as large as the map makes it there. Five points fit the
// pattern of some diameter in more than one way; only one way keeps the marks
// alike in size.
bool Plausible(const QTransform& toScan, const QList<MarkCandidate>& marks, const MarkRoles& roles, double diameterMm)
{
    const QList<QPointF> model = MarkPattern(diameterMm);
    for (const QPointF& p : model)
        if (toScan.m13() * p.x() + toScan.m23() * p.y() + toScan.m33() <= 0)
            return false;
    const QPointF o = toScan.map(QPointF(0, 0));
    const QPointF dx = toScan.map(QPointF(1, 0)) - o, dy = toScan.map(QPointF(0, 1)) - o;
    const double area = dx.x() * dy.y() - dx.y() * dy.x();
    if (area <= 0)
        return false;
    if (StretchRatio(toScan) < 0.5) // a page seen at 60 degrees
        return false;
    double least = 1e300, most = 0;
    for (int k = 0; k < RegistrationMarkCount; ++k) {
        if (roles[k] < 0)
            continue;
        const double ratio = marks[roles[k]].side / MarkSideMm / PatternPixelsPerMm(toScan, model[k]);
        least = std::min(least, ratio), most = std::max(most, ratio);
    }
    return least > 0.6 && most < 1.7 && most < 1.2 * least;
}

// The diameter whose pattern fits the marks best. Five marks or more say it
// by how well they fit; four fit any, so there the diameter is the one that
// keeps the marks their own size and the page least aslant (the code then
// says it exactly).
double BestDiameter(const QList<MarkCandidate>& marks, const MarkRoles& roles, double around)
{
    const bool bySize = SeenCount(roles) < 5;
    const auto cost = [&](double d) {
        const auto fit = FitPattern(marks, roles, d);
        if (!fit)
            return 1e300;
        if (!bySize)
            return fit->rmsMm;
        const QList<QPointF> model = MarkPattern(d);
        double sum = 0;
        for (int k = 0; k < RegistrationMarkCount; ++k)
            if (roles[k] >= 0) {
                const double r = std::log(marks[roles[k]].side / MarkSideMm / PatternPixelsPerMm(fit->discToScan, model[k]));
                sum += r * r;
            }
        const double aslant = std::log(std::max(1e-6, StretchRatio(fit->discToScan)));
        return sum + aslant * aslant;
    };
    double best = around, least = cost(around);
    for (const auto& [spread, steps] : {std::pair{MaxDiscDiameterMm / MinDiscDiameterMm, 97}, std::pair{1.05, 21}}) {
        const double from = std::max(MinDiscDiameterMm, best / spread), to = std::min(MaxDiscDiameterMm, best * spread);
        for (int i = 0; i < steps; ++i) {
            const double d = DiameterAt(i, steps, from, to);
            if (const double c = cost(d); c < least)
                least = c, best = d;
        }
    }
    return best;
}

// Each mark sought again where the map puts it, within half a mark.
MarkRoles Rematch(const QList<MarkCandidate>& marks, const QTransform& toScan, double diameterMm)
{
    const QList<QPointF> model = MarkPattern(diameterMm);
    MarkRoles roles;
    roles.fill(-1);
    for (int k = 0; k < RegistrationMarkCount; ++k) {
        const QPointF at = toScan.map(model[k]);
        double nearest = 0.5 * MarkSideMm * PatternPixelsPerMm(toScan, model[k]);
        for (int i = 0; i < int(marks.size()); ++i) {
            const double d = QLineF(at, marks[i].centre).length();
            if (d < nearest && std::find(roles.begin(), roles.end(), i) == roles.end())
                nearest = d, roles[k] = i;
        }
    }
    return roles;
}

// A first guess made good: refitted to every mark near where it puts one, the
// diameter refined, marks far from the fit let go while four remain.
std::optional<PatternGuess> Settle(const QList<MarkCandidate>& marks, MarkRoles roles, double diameterMm)
{
    std::optional<PatternFit> fit;
    // A better diameter puts the marks not yet seen nearer their places: sought again while more are found.
    for (int round = 0; round < 3; ++round) {
        diameterMm = BestDiameter(marks, roles, diameterMm);
        fit = FitPattern(marks, roles, diameterMm);
        if (!fit)
            return std::nullopt;
        const MarkRoles again = Rematch(marks, fit->discToScan, diameterMm);
        if (SeenCount(again) <= SeenCount(roles))
            break;
        roles = again;
    }
    // A mark the diameter guessed from four marks puts a little off its place
    // (a code mark moves with the diameter) is taken when the fit then holds.
    while (SeenCount(roles) < RegistrationMarkCount && SeenCount(roles) >= LeastMarks && fit->largestMm <= MostResidualMm) {
        const QList<QPointF> model = MarkPattern(diameterMm);
        std::optional<PatternFit> bestFit;
        MarkRoles bestRoles = roles;
        double bestDiameter = diameterMm;
        for (int k = 0; k < RegistrationMarkCount; ++k) {
            if (roles[k] >= 0)
                continue;
            const QPointF at = fit->discToScan.map(model[k]);
            const double reach = 3 * MarkSideMm * PatternPixelsPerMm(fit->discToScan, model[k]);
            for (int c = 0; c < int(marks.size()); ++c) {
                if (QLineF(at, marks[c].centre).length() > reach || std::find(roles.begin(), roles.end(), c) != roles.end())
                    continue;
                MarkRoles more = roles;
                more[k] = c;
                const double d = BestDiameter(marks, more, diameterMm);
                const auto f = FitPattern(marks, more, d);
                if (f && f->largestMm <= MostResidualMm && (!bestFit || f->largestMm < bestFit->largestMm))
                    bestFit = f, bestRoles = more, bestDiameter = d;
            }
        }
        if (!bestFit)
            break;
        fit = bestFit, roles = bestRoles, diameterMm = bestDiameter;
    }
    // A mark far off bends the fit towards it: the one whose leaving fits the rest best goes.
    while (fit->largestMm > MostResidualMm && SeenCount(roles) > LeastMarks) {
        std::optional<PatternFit> bestFit;
        MarkRoles bestRoles = roles;
        double bestDiameter = diameterMm;
        for (int k = 0; k < RegistrationMarkCount; ++k) {
            if (roles[k] < 0)
                continue;
            MarkRoles fewer = roles;
            fewer[k] = -1;
            const double d = BestDiameter(marks, fewer, diameterMm);
            const auto f = FitPattern(marks, fewer, d);
            if (f && (!bestFit || f->largestMm < bestFit->largestMm))
                bestFit = f, bestRoles = fewer, bestDiameter = d;
        }
        if (!bestFit)
            return std::nullopt;
        fit = bestFit, roles = bestRoles, diameterMm = bestDiameter;
    }
    if (fit->largestMm > MostResidualMm || !Plausible(fit->discToScan, marks, roles, diameterMm))
        return std::nullopt;
    return PatternGuess{roles, SeenCount(roles), diameterMm, fit->rmsMm, fit->discToScan};
}

bool SimilarSize(const MarkCandidate& a, const MarkCandidate& b)
{
    return std::max(a.side, b.side) < 1.6 * std::min(a.side, b.side);
}

// The marks a turn and a scale put in place when candidates `i` and `j` are
// marks `first` and `second` of the pattern: each the nearest candidate of
// about their size within reach (a tilted photo's marks lie further off the
// further they are from the two).
MarkRoles Predict(const QList<MarkCandidate>& marks, const QList<QPointF>& model, int first, int second, int i, int j)
{
    const Complex ma = AsComplex(model[first]), mb = AsComplex(model[second]);
    const Complex pa = AsComplex(marks[i].centre), pb = AsComplex(marks[j].centre);
    const Complex turn = (pb - pa) / (mb - ma);
    MarkRoles roles;
    roles.fill(-1);
    roles[first] = i, roles[second] = j;
    for (int k = 0; k < RegistrationMarkCount; ++k) {
        if (roles[k] >= 0)
            continue;
        const Complex p = pa + turn * (AsComplex(model[k]) - ma);
        double nearest = std::max(1.5 * marks[i].side, 0.3 * std::min(std::abs(p - pa), std::abs(p - pb)));
        for (int c = 0; c < int(marks.size()); ++c) {
            const double d = std::abs(AsComplex(marks[c].centre) - p);
            if (d < nearest && SimilarSize(marks[c], marks[i]) &&
                std::find(roles.begin(), roles.end(), c) == roles.end())
                nearest = d, roles[k] = c;
        }
    }
    return roles;
}

} // namespace

DiscSettings SettingsWithDiameter(double diameterMm)
{
    DiscSettings s;
    s.diameterMm = diameterMm;
    return s;
}

QList<QPointF> MarkPattern(double diameterMm)
{
    return RegistrationMarkCentres(SettingsWithDiameter(diameterMm));
}

int SeenCount(const MarkRoles& roles)
{
    return int(std::count_if(roles.begin(), roles.end(), [](int r) { return r >= 0; }));
}

double PatternPixelsPerMm(const QTransform& toScan, QPointF at)
{
    const QPointF o = toScan.map(at);
    const QPointF dx = toScan.map(at + QPointF(1, 0)) - o, dy = toScan.map(at + QPointF(0, 1)) - o;
    return std::sqrt(std::abs(dx.x() * dy.y() - dx.y() * dy.x()));
}

std::optional<PatternFit> FitPattern(const QList<MarkCandidate>& marks, const MarkRoles& roles, double diameterMm,
                                     bool affine)
{
    const QList<QPointF> model = MarkPattern(diameterMm);
    QList<QPointF> from, to;
    QList<int> which;
    for (int k = 0; k < RegistrationMarkCount; ++k)
        if (roles[k] >= 0)
            from << model[k], to << marks[roles[k]].centre, which << k;
    const auto h = affine ? FitAffine(from, to) : FitHomography(from, to);
    if (!h)
        return std::nullopt;
    bool invertible = false;
    const QTransform back = h->inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    PatternFit fit{*h};
    double squares = 0;
    for (qsizetype i = 0; i < from.size(); ++i) {
        const QPointF d = back.map(to[i]) - from[i];
        const double distance = std::hypot(d.x(), d.y());
        squares += distance * distance;
        if (distance >= fit.largestMm)
            fit.largestMm = distance, fit.worst = which[i];
    }
    fit.rmsMm = std::sqrt(squares / double(from.size()));
    return fit;
}

std::vector<PatternGuess> GuessPages(const QList<MarkCandidate>& marks)
{
    const int n = int(marks.size());
    std::set<MarkRoles> tried;
    std::vector<PatternGuess> guesses;
    for (int step = 0; step < CoarseSteps; ++step) {
        const double diameter = DiameterAt(step, CoarseSteps);
        const QList<QPointF> model = MarkPattern(diameter);
        for (int first = 0; first < RegistrationMarkCount; ++first)
            for (int second = first + 1; second < RegistrationMarkCount; ++second) {
                const double apartMm = QLineF(model[first], model[second]).length();
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) {
                        if (i == j || !SimilarSize(marks[i], marks[j]))
                            continue;
                        const double perMm = (marks[i].side + marks[j].side) / 2 / MarkSideMm;
                        const double scale = QLineF(marks[i].centre, marks[j].centre).length() / apartMm / perMm;
                        if (scale < 0.6 || scale > 1.7)
                            continue;
                        const MarkRoles roles = Predict(marks, model, first, second, i, j);
                        if (SeenCount(roles) < LeastMarks || !tried.insert(roles).second)
                            continue;
                        if (const auto guess = Settle(marks, roles, diameter))
                            guesses.push_back(*guess);
                    }
            }
    }
    std::stable_sort(guesses.begin(), guesses.end(), [](const PatternGuess& a, const PatternGuess& b) {
        return a.count != b.count ? a.count > b.count : a.errorMm < b.errorMm;
    });
    return guesses;
}
