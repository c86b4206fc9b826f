#pragma once
// Three mark candidates are too few for a page, but a turn and a scale of the
// marks' pattern (MarkPattern) say which of its six they can be, and so which
// marks to name as hidden when asking for the whole page. Where several ways
// fit (the diameter is free), the settings code tells them apart: only the
// true way finds it where it puts it.
#include "disc/scan/MarkCandidates.h"
#include "disc/scan/ReducedGrey.h"

#include <QList>

// Which marks three candidates are not: those the closest way of seeing them
// (a turn and a scale of the pattern) that finds the code where it puts it
// leaves hidden; when no way finds it, the marks hidden in every close way;
// empty when none fits.
QList<int> HiddenOfThree(const QList<MarkCandidate>& marks, const ReducedGrey& grey);
