#pragma once
// Registration marks seen in a scan: nested components (dark, light, dark)
// of an adaptive threshold on the reduced grey copy, checked for the marks'
// proportions, their centres refined on the scan's own pixels.
#include "disc/scan/ReducedGrey.h"

#include <QImage>
#include <QList>
#include <QPointF>

struct MarkCandidate {
    QPointF centre;   // scan pixels, pixel centres at +0.5
    double side = 0;  // the mark's size, scan pixels (square root of its area)
    double ink = 0;   // grey level of its core
    double paper = 0; // grey level of its light ring
};

// At most `most` candidates, the most mark-like first.
QList<MarkCandidate> FindMarkCandidates(const ReducedGrey& grey, const QImage& scan, int most);
