#pragma once
// The settings a printed disc page carries for a program to read back: our
// own compact binary code (a version, every setting at the precision the
// design file keeps, the frame count, the pictures' aspect, on a disc of
// rings each ring's count, aspect and place, on a strip blank's page the toy,
// its drum and which piece of the strip it is, a CRC-32), printed
// as a grid of dark and light cells beside the registration marks. A misread
// is refused, never read as other settings.
#include "disc/paint/PrintedDisc.h"

#include <QList>
#include <optional>

// The printed code's grid of cells.
constexpr int CodeColumns = 80;
constexpr int CodeRows = 7;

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
