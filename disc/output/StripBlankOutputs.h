#pragma once
// A zoetrope's or praxinoscope's strip blank on paper (StripBlank): one
// portrait page a piece at 100 %, the page's marks as wide as the paper
// allows, and on every page a 50 mm ruler and how the strip is mounted.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"
#include "disc/paint/SettingsCode.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>

class QPainter;

// How wide (in whole mm) the page frame of a strip blank on `paperMm` is.
double StripBlankFrameMm(QSizeF paperMm);

// Why `settings`' toy with `frames` pictures makes no strip blank on `paper`
// (one sentence), or empty.
QString StripBlankPaperProblem(const DiscSettings& settings, int frames, Paper paper);

// The blank's pages, piece 1 first. The settings must have passed StripBlankPaperProblem.
QList<PrintedDisc> StripBlankPages(const DiscSettings& settings, int frames, Paper paper);

// One page painted in mm from the top left of portrait paper of `paperMm` (a printer's or the PDF's).
void PaintStripBlankSheet(QPainter& painter, const PrintedDisc& page, QSizeF paperMm);

QByteArray StripBlankPdf(const DiscSettings& settings, int frames, Paper paper, const QString& title);
