#pragma once
// A strip blank printed as a real PDF (each page drawn by pdftoppm), then
// drawn on as a person would, through the engine's own boxes: in frame k's
// box a dark red dot at DrawnDotPlace and the frame number in black.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"
#include "disc/paint/SettingsCode.h"

#include <QImage>
#include <QList>
#include <QTransform>

struct PrintedStripPage {
    QImage image;          // RGB32
    double dpi = 0;
    QTransform pageToImage; // the page's mm (StripBlank) -> image pixels
    PrintedDisc page;       // what its code says
};

// Every page of the blank's PDF on `paper`, at `dpi`, drawn on when `drawn`.
QList<PrintedStripPage> PrintStripBlank(const DiscSettings& settings, int frames, Paper paper, double dpi,
                                        bool drawn = true);
