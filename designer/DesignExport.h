#pragma once
// A design written out as a disc (PDF, SVG, PNG), a drum's strips (PDF pieces,
// SVG) or the view's animation (GIF), off the window's thread; each returns
// false after showing why it failed, and the old file stays whole. A design
// that cannot be made is not written: the reason is shown.
#include "disc/design/DiscDesign.h"
#include "disc/output/PageLayout.h"

class QWidget;

bool ExportDisc(QWidget* parent, const QString& path, const DiscDesign& design, Paper paper, int dpi);
bool ExportViewGif(QWidget* parent, const QString& path, const DiscDesign& design);
