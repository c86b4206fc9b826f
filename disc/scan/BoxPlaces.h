#pragma once
// Where every picture box of a found page lies on the scan, and how sure that
// is. On a page printed with guides each box is placed by its own
// (BoxAlignment); a box whose guides cannot be seen (drawn over, say) keeps
// the plane's place, as sure as its neighbours' show the plane to be there.
// A page whose boxes are bent beyond what one flat box's place can follow
// does not lie flat; a box the photo's edge cuts through is said.
#include "disc/scan/PrintedBoxes.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTransform>

struct BoxPlace {
    PrintedBox box;
    QTransform boxToScan;    // box frame (mm) -> scan pixels, where the box was printed
    double uncertainMm = 0;  // how far a point of the box may be off that
    bool cut = false;        // part of the box lies outside the scan
};

struct PagePlaces {
    QList<BoxPlace> boxes;   // PrintedBoxes' order
    bool liesFlat = true;
    double lineSpreadMm = 0; // the guides' profile's width over the page (blur and line), 0 when unseen
};

// Any format of scan; `discToScan` the marks' plane.
PagePlaces PlaceBoxes(const QImage& scan, const PrintedDisc& disc, const QTransform& discToScan);

// A box by name: "box 3", or "box 3 of ring 2" in a disc of rings.
QString BoxName(const PrintedBox& box);

// How far beyond which a box's place is said, and a page too bent to place refused.
constexpr double MostUncertainMm = 0.5;
constexpr double MostBentMm = 1;
