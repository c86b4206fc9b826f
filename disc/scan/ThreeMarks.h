#pragma once
// Three mark candidates are too few for a page, but a turn and a scale of the
// marks' pattern (MarkPattern) say which of its six they can be, and so which
// marks to name as hidden when asking for the whole page.
#include "disc/scan/MarkCandidates.h"

#include <QList>

// Which marks three candidates are not: the marks hidden in every way of
// seeing them that a turn and a scale of the pattern fit closely (with the
// diameter free, more than one way may fit); empty when none fits.
QList<int> HiddenOfThree(const QList<MarkCandidate>& marks);
