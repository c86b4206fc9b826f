#pragma once
// A design printed at 100 %: the disc's pages or a drum's strips.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"

#include <QString>

class QPrinter;
class QWidget;

// The print dialog (or preview), then every page at 100 %; the job is called `name`.
// The dialog offers registration marks, so that the printed disc can be scanned back.
// Returns what was printed and where, to tell; empty when nothing was (cancelled, or
// an error, which was shown).
QString PrintDisc(QWidget* parent, const DiscDesign& design, const QString& name, bool preview);

// Paints every page of the disc onto a printer that has begun (any QPagedPaintDevice).
void PrintPages(QPrinter& printer, const DiscDesign& design);
