/*
 * Checks a set of scanned pages against the first one, sorts them by piece number and strings
 * their pictures together. A foreign page ends the work at once, while repeated and missing pieces
 * are gathered so that one call names them all.
 */
#include "disc/scan/StripScans.h"

#include <QCoreApplication>

bool OfOneBlank(const PrintedDisc& a, const PrintedDisc& b)
{
    PrintedDisc first = a, second = b;
    // With the piece number levelled in both copies, the comparison covers whatever else the code
    // holds.
    first.piece = second.piece = 0;
    return first == second;
}

JoinedStrip JoinStripPieces(const QList<ScannedStripPiece>& pieces, const DiscSettings& settings)
{
    JoinedStrip joined;
    // No pages give neither a design nor a problem, so the caller must tell this case apart.
    if (pieces.isEmpty())
        return joined;
    const ScannedStripPiece& first = pieces[0];
    for (const ScannedStripPiece& piece : pieces)
        if (!OfOneBlank(piece.page, first.page)) {
            joined.problems << QCoreApplication::translate("StripScans", "%1 is a page of another blank than %2: read "
                                                                         "each blank's pages on their own")
                                   .arg(piece.where, first.where);
            return joined;
        }
    const int count = first.page.pieces;
    QList<const ScannedStripPiece*> byNumber(count, nullptr);
    for (const ScannedStripPiece& piece : pieces) {
        // Pieces count from 1: piece 3 goes to slot 2. A repeated piece leaves the first in place,
        // so it isn't also reported missing.
        const ScannedStripPiece*& place = byNumber[piece.page.piece - 1];
        if (place)
            joined.problems << QCoreApplication::translate("StripScans", "piece %1 of %2 is given twice (%3 and %4): "
                                                                         "give each piece once")
                                   .arg(piece.page.piece).arg(count).arg(place->where, piece.where);
        else
            place = &piece;
    }
    for (int k = 0; k < count; ++k)
        if (!byNumber[k])
            joined.problems << QCoreApplication::translate("StripScans", "piece %1 of %2 is missing: scan it too")
                                   .arg(k + 1).arg(count);
    // Past this point every slot is filled, so the pointers below can be followed.
    if (!joined.problems.isEmpty())
        return joined;
    DiscDesign design;
    design.settings = settings;
    for (const ScannedStripPiece* piece : byNumber)
        design.frames << piece->pictures;
    joined.design = design;
    return joined;
}
