#pragma once
// Disc pages whose settings code reads well but asks for a disc that cannot
// be made, as a crafted or doctored file would: the code of a printed page
// painted over with another. Every way a scan comes in must refuse them with
// the one gate's reason (DiscProblem).
#include "disc/paint/SettingsCode.h"
#include "tests/support/DrawnDisc.h"

#include <QImage>
#include <QList>
#include <QString>

// `page` with its code saying `said` instead; the marks stay where they are.
QImage WithSettingsCode(const PrintedPage& page, const DiscSettings& printed, const PrintedDisc& said);

struct CraftedCode {
    const char* name;  // for test output and file names
    PrintedDisc said;  // on a page printed for the default settings with marks
    const char* field; // what the gate names, in its reason
};

// One absurd value per field the code carries: a hole of -1,000,000 mm, a
// million slits, rates of zero, a picture aspect of 1e-300, a ring of 100,000
// pictures and the rest.
QList<CraftedCode> CraftedCodes();

// What a scan of such a page is refused with, in the window and on the
// command line alike, after the scan's name: the gate's reason as a clause.
QString RefusalOf(const PrintedDisc& said);
