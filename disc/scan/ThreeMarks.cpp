/*
 * Fits the mark pattern to three found marks at a range of disc diameters and in every assignment
 * of roles, keeping the fits whose scale agrees with the marks' size. The fits near the best are
 * then tried from the closest on against the settings code in the grey picture, and the first that
 * finds it decides. The list must hold exactly three marks, as the means and sums divide by 3.
 */
#include "disc/scan/ThreeMarks.h"
#include "disc/scan/CodeAlignment.h"
#include "disc/scan/MarkPattern.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr int DiametersTried = 192; // a fine log scale of the diameters a disc can have
using Complex = std::complex<double>;

Complex AsComplex(QPointF p)
{
    return {p.x(), p.y()};
}

} // namespace

QList<int> HiddenOfThree(const QList<MarkCandidate>& marks, const ReducedGrey& grey)
{
    struct Way {
        double errorMm = 0;
        QList<int> hidden;
        double diameterMm = 0;
        QTransform discToScan; // the turn and scale
    };
    std::vector<Way> ways;
    for (int step = 0; step < DiametersTried; ++step) {
        // Steps grow by a constant ratio, from the smallest diameter at step 0 to the largest at
        // step 191.
        const double diameter = MinDiscDiameterMm * std::pow(MaxDiscDiameterMm / MinDiscDiameterMm, double(step) / (DiametersTried - 1));
        const QList<QPointF> model = MarkPattern(diameter);
        for (int a = 0; a < RegistrationMarkCount; ++a)
            for (int b = 0; b < RegistrationMarkCount; ++b)
                for (int c = 0; c < RegistrationMarkCount; ++c) {
                    // The three roles must differ; with six marks that leaves 6 x 5 x 4 = 120
                    // ordered choices per diameter.
                    if (a == b || a == c || b == c)
                        continue;
                    const std::array<int, 3> role{a, b, c};
                    Complex mMean, pMean;
                    for (int k = 0; k < 3; ++k)
                        mMean += AsComplex(model[role[k]]) / 3.0, pMean += AsComplex(marks[k].centre) / 3.0;
                    Complex cross;
                    double spread = 0;
                    for (int k = 0; k < 3; ++k) {
                        const Complex m = AsComplex(model[role[k]]) - mMean;
                        cross += (AsComplex(marks[k].centre) - pMean) * std::conj(m);
                        spread += std::norm(m);
                    }
                    // The least-squares turn and scale in one complex number: its argument is the
                    // rotation, its length the scan's pixels per mm. A mirrored pattern can't be
                    // expressed this way, so it only fits badly.
                    const Complex turn = cross / spread;
                    const double perMm = std::abs(turn);
                    // The scale must also explain each mark's own size: a side measuring under 0.8
                    // or over 1.3 times the printed one rules the way out.
                    if (std::any_of(marks.begin(), marks.end(), [&](const MarkCandidate& m) {
                            return m.side / MarkSideMm / perMm < 0.8 || m.side / MarkSideMm / perMm > 1.3;
                        }))
                        continue;
                    double squares = 0;
                    for (int k = 0; k < 3; ++k)
                        squares += std::norm(pMean + turn * (AsComplex(model[role[k]]) - mMean) - AsComplex(marks[k].centre));
                    // The same fit as a matrix from disc mm to the scan; the shift carries the
                    // pattern's mean onto the marks' mean.
                    const QTransform map(turn.real(), turn.imag(), -turn.imag(), turn.real(),
                                         pMean.real() - (turn * mMean).real(), pMean.imag() - (turn * mMean).imag());
                    Way way{std::sqrt(squares / 3) / perMm, {}, diameter, map};
                    for (int k = 0; k < RegistrationMarkCount; ++k)
                        if (k != a && k != b && k != c)
                            way.hidden << k;
                    ways.push_back(way);
                }
    }
    double best = 3; // mm: a tilted photo's marks lie this far off a turn and a scale
    for (const Way& way : ways)
        best = std::min(best, way.errorMm);
    std::vector<Way> close;
    // The limit follows the best fit: a best of 0.5 mm admits errors below 3 mm, and since best
    // never exceeds 3, none of 8 mm or more gets in.
    for (const Way& way : ways)
        if (way.errorMm < 2 * best + 2)
            close.push_back(way);
    double ink = 0, paper = 0;
    for (const MarkCandidate& mark : marks)
        ink += mark.ink / 3, paper += mark.paper / 3;
    // The closest way that finds the code where it puts it is the page's.
    std::sort(close.begin(), close.end(), [](const Way& a, const Way& b) { return a.errorMm < b.errorMm; });
    for (const Way& way : close)
        if (!CodeLooksCovered(grey, SettingsWithDiameter(way.diameterMm), way.discToScan, ink, paper))
            return way.hidden;
    // Starts from all six marks and strikes out those that some close way sees, leaving what the
    // ways agree on, possibly nothing.
    QList<int> hidden{TopLeft, TopRight, BottomLeft, BottomRight, CodeLeft, CodeRight};
    for (const Way& way : close)
        hidden.removeIf([&](int k) { return !way.hidden.contains(k); });
    // Without a close way nothing was struck out, and the full six would wrongly be named.
    return close.empty() ? QList<int>() : hidden;
}
