#pragma once
// How well a scan that was read will serve, beyond the marks' fit: the scale
// the printer printed the page at, the resolution the pictures were read at,
// and the light over the page. Said as warnings after a scan comes back, so
// that a teacher learns what to do better next time.
#include "disc/scan/FindDisc.h"
#include "disc/scan/PaperLight.h"
#include "disc/scan/PrintedBoxes.h"

#include <QImage>
#include <QStringList>

struct ScanQuality {
    double printScale = 0;      // the page as printed against its own size; 0 when the scan cannot say (a photo)
    double leastPictureDpi = 0; // pixels per inch of the disc in the box read most coarsely
    int boxes = 0;
    int boxesInShadow = 0;      // boxes in much less light than the best-lit one
    double paperLevel = 255;    // the paper's brightness over the boxes (the median), 0..255
    bool grey = false;          // scanned or photographed in grey: the blue guides cannot be told from pencil
    // Boxes whose place is unsure beyond MostUncertainMm, and how far off they may be;
    // named only when said, so that they can be said in any language.
    QList<std::pair<PrintedBox, double>> uncertainBoxes;
    QList<PrintedBox> cutBoxes; // boxes the photo's edge cuts through
};

constexpr double ScaleTolerance = 0.015; // a printer within 1.5 % of 100 % printed it as it is
constexpr double SharpPictureDpi = 150;  // pictures read more coarsely print blurred
constexpr double DarkPaperLevel = 90;    // paper darker than this is a dark photo: its noise shows
constexpr double ShadowLight = 0.55;     // a box in less than this share of the best light is in shadow

// Measured over the found disc's boxes, where `places` puts them; `light` is the paper's light over the scan.
ScanQuality MeasureScanQuality(const QImage& scan, const FoundDisc& found, const PagePlaces& places,
                               const PaperLight& light);

// What to say of it, one clause each: "printed at 94 %", "pictures at 90 dpi:
// photograph closer for sharp prints", "the photo is dark: photograph in more
// light", "3 boxes were in shadow: photograph the page in even light", "box 3
// may be 1.5 mm off: photograph the page sharper, or send the photo
// uncompressed", "box 11 is cut by the photo's edge: photograph the whole
// page", "scanned in grey: ..."; empty when all is well.
QStringList ScanWarnings(const ScanQuality& quality);
