#pragma once
// The settings a printed disc page carries for a program to read back: our
// own compact binary code (a version, every setting at the precision the
// design file keeps, the frame count, the pictures' aspect, on a disc of
// rings each ring's count, aspect and place, on a strip blank's page the toy,
// its drum and which piece of the strip it is, a CRC-32), printed
// as a grid of dark and light cells beside the registration marks. A misread
// is refused, never read as other settings.
#include "disc/design/DiscDesign.h"
#include "disc/design/RingGeometry.h"

#include <QList>
#include <optional>

// A ring of pictures inside a printed disc's first.
struct PrintedRing {
    int frames = 1;
    double pictureAspect = 1;
    RingSize size;

    bool operator==(const PrintedRing&) const = default;
};

// What a printed page says of its disc.
struct PrintedDisc {
    DiscSettings settings;
    int frames = 1;
    double pictureAspect = 1; // width / height of the pictures (DiscGeometry::PlaceFor)
    RingSize size;            // where the first ring lies (automatic unless given)
    QList<PrintedRing> innerRings; // the rings inside the first, outermost first
    // A page of a zoetrope's or praxinoscope's strip blank (settings.toy and
    // settings.drum say which): piece `piece` of `pieces`, from 1. A disc's: 0 of 0.
    int piece = 0, pieces = 0;

    bool IsStripPiece() const { return pieces > 0; }
    bool operator==(const PrintedDisc&) const = default;
};

// The code's bits, SettingsCodeCapacity() of them, ready to print cell by
// cell (already whitened and repeated: print them as they come).
QList<bool> SettingsCodeBits(const PrintedDisc& disc);
// The disc these bits say, or nothing when no copy in them passes its check.
// What it says is read as printed: whether such a disc can be made is
// DiscProblem's to say, as for every other way a design comes in.
std::optional<PrintedDisc> ReadSettingsCode(const QList<bool>& bits);

// How many cells the printed code has, and whether a disc's code fits them
// (at most a few rings' counts and places do).
int SettingsCodeCapacity();
bool SettingsCodeFits(const PrintedDisc& disc);

// What a design's page would say: its settings, frame count and the first
// picture's aspect (1 when it has none), and the same of every ring.
PrintedDisc PrintedDiscOf(const DiscDesign& design);

// Every ring's shape, the first's first, for placing the rings (PlaceRings).
QList<RingShape> PrintedRingShapes(const PrintedDisc& disc);
// Why the disc a page says cannot be made (DiscProblem, and RingsProblem for
// rings; a strip piece's drum and place in its strip), in one sentence; empty when it can.
QString PrintedDiscProblem(const PrintedDisc& disc);
