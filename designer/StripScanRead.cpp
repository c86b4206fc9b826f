/*
 * Reads strip pieces from every page of the given files and joins them into one design.
 * ReadStripPages loads the pages one by one, and ReadPage adds what it finds to two lists, pieces
 * and settings, that grow in step. Problems are gathered over all pages, and the joining happens
 * only when there are none.
 */
#include "designer/StripScanRead.h"
#include "disc/scan/FindDisc.h"
#include "disc/scan/ScanFile.h"
#include "disc/scan/ScanQuality.h"
#include "disc/scan/ScanToDesign.h"
#include "disc/scan/StripScans.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

// A file's page by name: photo.jpg, or pile.pdf page 2.
QString PageName(const QString& path, int page, int pages)
{
    const QString name = QFileInfo(path).fileName();
    // Pages count from 0 in the code and from 1 in the name, so page 1 of a three-page pile.pdf is
    // "pile.pdf page 2".
    return pages == 1 ? name
                      : QCoreApplication::translate("StripScanRead", "%1 page %2").arg(name).arg(page + 1);
}

// The problem of one page that is no strip piece, or empty when it is one (kept in `pieces`).
QString ReadPage(const QImage& image, const QString& name, QList<ScannedStripPiece>& pieces, QList<DiscSettings>& settings,
                 StripPagesRead& read)
{
    // One image may hold several finds. The first that is no strip piece ends the page; pieces
    // already added from it stay in the lists, but the problem returned keeps them from being
    // joined.
    for (const FindDiscResult& result : FindDiscs(image)) {
        if (!result.found)
            return QStringLiteral("%1: %2").arg(name, result.problem);
        if (!result.found->disc.IsStripPiece())
            return QCoreApplication::translate("StripScanRead", "%1 is a disc's page, not a strip blank's: open it on "
                                                                "its own").arg(name);
        ScanQuality quality;
        const DiscDesign piece = ScanToDesign(image, *result.found, &quality);
        pieces << ScannedStripPiece{result.found->disc, piece.frames, name};
        settings << piece.settings;
        // The largest over all pieces of all pages, not of the last one read.
        read.largestResidualMm = std::max(read.largestResidualMm, result.found->largestResidualMm);
        for (const QString& warning : ScanWarnings(quality))
            read.warnings << QStringLiteral("%1: %2").arg(name, warning);
        if (!result.found->hiddenMarks.isEmpty())
            read.warnings << QStringLiteral("%1: %2").arg(name, HiddenMarksWords(result.found->hiddenMarks));
    }
    return QString();
}

} // namespace

StripPagesRead ReadStripPages(const QStringList& paths, const std::function<bool()>& cancelled)
{
    StripPagesRead read;
    QList<ScannedStripPiece> pieces;
    QList<DiscSettings> settings;
    QStringList problems;
    for (const QString& path : paths) {
        // The count starts at 1 so that the first page is loaded at all; that load then tells the
        // real number.
        for (int page = 0, pages = 1; page < pages; ++page) {
            const LoadedScan scan = LoadScan(path, cancelled, page);
            // Asked after the load, before its result is used. What returns then has no design and
            // no problem text, so an empty problem alone does not mean success.
            if (cancelled && cancelled())
                return read;
            // At most 500 pages of a file are read: one of 600 stops after page 500.
            pages = std::min(scan.pageCount, 500);
            // A page that cannot be loaded does not end the run, so the user learns of all the bad
            // pages at once.
            if (scan.image.isNull()) {
                problems << scan.problem;
                continue;
            }
            const QString name = PageName(path, page, scan.pageCount);
            read.pages << name;
            if (const QString problem = ReadPage(scan.image, name, pieces, settings, read); !problem.isEmpty())
                problems << problem;
        }
    }
    // One bad page holds back the whole strip. The test for pieces also guards settings[0], the
    // first piece's settings, which the join is given.
    if (problems.isEmpty() && !pieces.isEmpty()) {
        const JoinedStrip joined = JoinStripPieces(pieces, settings[0]);
        read.design = joined.design;
        problems = joined.problems;
    }
    read.problem = problems.join(u'\n');
    return read;
}
