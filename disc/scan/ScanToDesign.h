#pragma once
// A scan or photo of a printed disc page back to a design: each sector's
// picture box cut out upright, in frame order, sampled straight from the scan
// at about its own resolution; paper white made white (the light over the
// page divided out) and, on a page printed with them, the non-photo-blue
// drawing guides dropped.
#include "disc/design/DiscDesign.h"
#include "disc/scan/FindDisc.h"

#include <QImage>

struct ScanQuality;

// The settings come from the page's code, with the guides and marks off.
// `quality`, when given, is measured on the way (ScanQuality).
DiscDesign ScanToDesign(const QImage& scan, const FoundDisc& found, ScanQuality* quality = nullptr);
