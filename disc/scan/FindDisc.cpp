#include "disc/scan/FindDisc.h"
#include "disc/design/DiscProblem.h"
#include "disc/paint/RegistrationMarks.h"
#include "disc/scan/CodeReading.h"
#include "disc/scan/MarkPattern.h"
#include "disc/scan/ThreeMarks.h"
#include "disc/scan/ReducedGrey.h"
#include "language/EnglishForFiles.h"
#include "disc/paint/PrintedDiscRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

// The pages are the pattern's guesses (MarkPattern) whose code reads, the
// most marks first; the code, checked by its CRC, says whether a guess was a
// page and, when only four marks are seen, which diameter it has.

namespace {

constexpr int FindingSide = 2000;    // long side of the reduced copy
constexpr int MostCandidates = 30;   // three pages' marks and a dozen lookalikes
constexpr int MostGuessesRead = 24;  // guesses whose code is read, at most

// "A disc has 1 to 360 slits." after a colon: "A disc has 1 to 360 slits". Its
// first letter stays as it is, since German writes a noun with a capital there.
QString Clause(QString sentence)
{
    if (sentence.endsWith(u'.'))
        sentence.chop(1);
    return sentence;
}

// The problem said to a person, and in English for files (a batch's contact sheet).
template <class Say> void SetProblem(FindDiscResult& result, const Say& problem)
{
    result.problem = problem();
    result.problemInEnglish = InEnglish(problem);
}

QString NotFitting(double largestMm)
{
    return QCoreApplication::translate("FindDisc", "the marks do not fit a disc page (largest residual %1 mm)")
        .arg(largestMm, 0, 'f', 1);
}

QString NotFlat()
{
    return QCoreApplication::translate("FindDisc",
                                       "the page does not lie flat: smooth the page and photograph it again");
}

QList<int> Hidden(const MarkRoles& roles)
{
    QList<int> hidden;
    for (int k = 0; k < RegistrationMarkCount; ++k)
        if (roles[k] < 0)
            hidden << k;
    return hidden;
}

// A problem with the hidden marks named, as the thing to set right first.
QString WithHidden(const QString& problem, const MarkRoles& roles)
{
    const QList<int> hidden = Hidden(roles);
    return hidden.isEmpty() ? problem
                            : QCoreApplication::translate("FindDisc", "%1; %2: photograph the whole page",
                                                          "a problem; the hidden marks")
                                  .arg(problem, HiddenMarksWords(hidden));
}

// A candidate near where a hidden mark belongs is that mark out of place: the
// page is not ours, or not flat. Its distance from its place, or 0.
double MisplacedMm(const QList<MarkCandidate>& marks, const MarkRoles& roles, const QTransform& toScan, double diameterMm)
{
    const QList<QPointF> model = MarkPattern(diameterMm);
    bool invertible = false;
    const QTransform back = toScan.inverted(&invertible);
    if (!invertible)
        return 0;
    for (const int k : Hidden(roles))
        for (int c = 0; c < int(marks.size()); ++c) {
            const QPointF d = back.map(marks[c].centre) - model[k];
            const double mm = std::hypot(d.x(), d.y());
            const double size = marks[c].side / MarkSideMm / PatternPixelsPerMm(toScan, model[k]);
            if (mm < 2 * MarkSideMm && size > 0.7 && size < 1.4)
                return mm;
        }
    return 0;
}

// The code read through a guess's map. With five marks or more the diameter
// is the fit's; with four it is sought by reading the code at diameters near
// the guess's until one reads and says that diameter.
FindDiscResult ReadPage(const ReducedGrey& grey, const QList<MarkCandidate>& marks, const PatternGuess& guess)
{
    FindDiscResult result;
    std::optional<PrintedDisc> disc;
    bool affine = false;  // the map that read the code was affine
    bool another = false; // a code was read that said another diameter than the marks'
    const int steps = guess.count >= 5 ? 1 : 121;
    for (int i = 0; i < steps * 2 && !disc; ++i) {
        // Outwards from the guess: 0, +1, -1, +2, -2..., projectively, then affinely.
        affine = i >= steps;
        const int j = i % steps, offset = (j + 1) / 2 * (j % 2 ? 1 : -1);
        const double d = guess.diameterMm * std::pow(1.006, offset);
        const auto fit = guess.count >= 5 && !affine ? std::optional(PatternFit{guess.discToScan})
                                                     : FitPattern(marks, guess.roles, d, affine);
        if (!fit || fit->largestMm > MostResidualMm)
            continue;
        const DiscSettings settings = SettingsWithDiameter(d);
        disc = ReadCode(grey, EndsOf(marks, guess.roles, settings, fit->discToScan), settings, fit->discToScan);
        if (disc && !PrintedDiscProblem(*disc).isEmpty())
            break;
        if (disc && std::fabs(disc->settings.diameterMm - d) > 0.03 * disc->settings.diameterMm)
            disc.reset(), another = true;
    }
    BentRead bent;
    if (!disc && !another) { // the page may not lie flat: each column of the code where it is seen
        bent = ReadWhereBent(grey, marks, guess);
        disc = bent.disc, another = bent.another, affine = false;
    }
    if (!disc) {
        if (CodeOutside(grey, marks, guess)) {
            result.codeCutOff = true;
            SetProblem(result, [&] {
                return Hidden(guess.roles).isEmpty()
                           ? QCoreApplication::translate(
                                 "FindDisc",
                                 "the settings code is cut off by the photo's edge: photograph the whole page")
                           : WithHidden(QCoreApplication::translate("FindDisc",
                                                                    "the settings code is cut off by the photo's edge"),
                                        guess.roles);
            });
        } else if (another)
            SetProblem(result, [&] {
                return WithHidden(QCoreApplication::translate("FindDisc", "this is not a disc page of ours"),
                                  guess.roles);
            });
        else if (bent.covered)
            SetProblem(result, [&] {
                return WithHidden(QCoreApplication::translate("FindDisc", "the settings code cannot be read"),
                                  guess.roles);
            });
        else { // a mark the wave moved off the plane is not hidden, only out of place
            const bool misplaced = MisplacedMm(marks, guess.roles, guess.discToScan, guess.diameterMm) > 0;
            SetProblem(result, [&] { return misplaced ? NotFlat() : WithHidden(NotFlat(), guess.roles); });
        }
        return result;
    }
    if (!PrintedDiscProblem(*disc).isEmpty()) {
        SetProblem(result, [&] {
            return QCoreApplication::translate("FindDisc", "its settings code asks for a disc that cannot be made: %1")
                .arg(Clause(PrintedDiscProblem(*disc)));
        });
        result.cannotBeMade = true;
        return result;
    }
    const auto fit = FitPattern(marks, guess.roles, disc->settings.diameterMm, affine);
    if (!fit || fit->largestMm > (bent.disc ? MostBentResidualMm : MostResidualMm)) {
        SetProblem(result, [&] {
            return !fit        ? QCoreApplication::translate("FindDisc", "the marks do not fit a disc page")
                   : bent.disc ? NotFlat()
                               : NotFitting(fit->largestMm);
        });
        return result;
    }
    if (const double off = MisplacedMm(marks, guess.roles, fit->discToScan, disc->settings.diameterMm); off > 0) {
        SetProblem(result, [&] { return NotFitting(off); });
        return result;
    }
    result.found = FoundDisc{*disc, fit->discToScan, fit->largestMm, Hidden(guess.roles), {}};
    return result;
}

// Too few marks for a page, said with what to do; `hidden`: those hidden when three are seen.
QString TooFew(const QList<MarkCandidate>& marks, const QList<int>& hidden)
{
    if (marks.isEmpty())
        return QCoreApplication::translate(
            "FindDisc", "no registration marks found: print the page with them (tessaline-render --blank, or --marks "
                        "with a disc; in the designer, New Blank Disc, or Print with its registration marks)");
    if (marks.size() >= LeastMarks)
        return QCoreApplication::translate("FindDisc", "the marks do not fit a disc page");
    if (hidden.isEmpty())
        return QCoreApplication::translate(
                   "FindDisc",
                   "only %1 of the %2 registration marks found: photograph the whole page, with its six squares")
            .arg(marks.size())
            .arg(RegistrationMarkCount);
    return QCoreApplication::translate("FindDisc",
                                       "only %1 of the %2 registration marks found: %3; photograph the whole page")
        .arg(QString::number(marks.size()), QString::number(RegistrationMarkCount), HiddenMarksWords(hidden));
}

const char* MarkName(int mark)
{
    static const char* const names[RegistrationMarkCount] = {
        QT_TRANSLATE_NOOP("FindDisc", "the top-left square"),
        QT_TRANSLATE_NOOP("FindDisc", "the top-right square"),
        QT_TRANSLATE_NOOP("FindDisc", "the bottom-left square"),
        QT_TRANSLATE_NOOP("FindDisc", "the bottom-right square"),
        QT_TRANSLATE_NOOP("FindDisc", "the square left of the code"),
        QT_TRANSLATE_NOOP("FindDisc", "the square right of the code")};
    return names[mark];
}

} // namespace

QString HiddenMarksWords(const QList<int>& marks)
{
    QStringList names;
    for (const int mark : marks)
        if (mark >= 0 && mark < RegistrationMarkCount)
            names << QCoreApplication::translate("FindDisc", MarkName(mark));
    if (names.size() == 1)
        return QCoreApplication::translate("FindDisc", "%1 is hidden", "a registration mark").arg(names[0]);
    if (names.size() == 2)
        return QCoreApplication::translate("FindDisc", "%1 and %2 are hidden", "two registration marks")
            .arg(names[0], names[1]);
    if (names.size() > 2) {
        const QString last = names.takeLast(), beforeLast = names.takeLast();
        return QCoreApplication::translate("FindDisc", "%1, %2 and %3 are hidden", "three registration marks or more")
            .arg(names.join(QCoreApplication::translate("FindDisc", ", ", "between registration marks in a list")),
                 beforeLast, last);
    }
    return QString();
}

QList<FindDiscResult> FindDiscs(const QImage& scan)
{
    const ReducedGrey grey = ReduceToGrey(scan, FindingSide);
    const QList<MarkCandidate> marks = FindMarkCandidates(grey, scan, MostCandidates);
    const std::vector<PatternGuess> guesses = marks.size() >= LeastMarks ? GuessPages(marks) : std::vector<PatternGuess>();
    struct Page {
        double x = 0; // where it lies across the scan, to put the pages in order
        FindDiscResult result;
    };
    QList<Page> pages;
    QList<bool> used(marks.size(), false);
    const auto usesAny = [&](const PatternGuess& guess) {
        return std::any_of(guess.roles.begin(), guess.roles.end(), [&](int r) { return r >= 0 && used[r]; });
    };
    const auto use = [&](const PatternGuess& guess, const FindDiscResult& result) {
        for (const int r : guess.roles)
            if (r >= 0)
                used[r] = true;
        pages << Page{guess.discToScan.map(QPointF(0, 0)).x(), result};
    };
    // Marks in place whose code did not read: a page, said as one, unless a page that read takes them.
    std::vector<std::pair<PatternGuess, FindDiscResult>> unread;
    int read = 0;
    for (const PatternGuess& guess : guesses) {
        if (usesAny(guess))
            continue;
        if (++read > MostGuessesRead)
            break;
        FindDiscResult result = ReadPage(grey, marks, guess);
        result.marksSeen = guess.count;
        if (result.found) { // the boxes placed by their own guides; too bent to place, the page is refused
            result.found->places = PlaceBoxes(scan, result.found->disc, result.found->discToScan);
            if (!result.found->places.liesFlat) {
                result.found.reset(), SetProblem(result, NotFlat), use(guess, result); // said once, not for each guess
                continue;
            }
        }
        if (!result.found && !result.cannotBeMade) {
            unread.emplace_back(guess, result);
            continue;
        }
        use(guess, result);
        if (result.found) { // squares drawn on the page are not another page's marks
            bool invertible = false;
            const QTransform back = result.found->discToScan.inverted(&invertible);
            const QRectF extent = MarkedExtent(result.found->disc.settings);
            for (int c = 0; c < int(marks.size()); ++c)
                used[c] = used[c] || (invertible && extent.contains(back.map(marks[c].centre)));
        }
    }
    // Marks that fit a page several ways (four corners: four turns) are said by the way
    // whose code lies beyond the photo's edge: a code in view would have read.
    std::stable_sort(unread.begin(), unread.end(), [](const auto& a, const auto& b) {
        return a.first.count > b.first.count ||
               (a.first.count == b.first.count && a.second.codeCutOff && !b.second.codeCutOff);
    });
    for (const auto& [guess, result] : unread)
        if (!usesAny(guess))
            use(guess, result);
    if (pages.isEmpty()) {
        FindDiscResult none;
        const QList<int> hidden = marks.size() == 3 ? HiddenOfThree(marks, grey) : QList<int>();
        SetProblem(none, [&] { return TooFew(marks, hidden); });
        return {none};
    }
    std::stable_sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) { return a.x < b.x; });
    QList<FindDiscResult> results;
    for (const Page& page : pages)
        results << page.result;
    return results;
}

FindDiscResult FindDisc(const QImage& scan)
{
    const QList<FindDiscResult> results = FindDiscs(scan);
    for (const FindDiscResult& result : results)
        if (result.found)
            return result;
    return *std::max_element(results.begin(), results.end(), [](const FindDiscResult& a, const FindDiscResult& b) {
        return a.marksSeen < b.marksSeen;
    });
}
