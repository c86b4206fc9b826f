#pragma once
// Every output of a disc, at exact physical size, through the one painting
// routine: PDF pages of a paper size, SVG for cutters, PNG at a resolution,
// the simulated view as an animated GIF.
#include "disc/design/DiscDesign.h"
#include "disc/design/Limits.h"
#include "disc/output/PageLayout.h"

#include <QByteArray>

QByteArray DiscPdf(const DiscDesign& design, Paper paper, const QString& title);
QByteArray DiscSvg(const DiscDesign& design, const QString& title);
// The disc alone on a transparent square, `dpi` dots per inch (in the header too);
// with registration marks, the marked extent on white.
QImage DiscImage(const DiscDesign& design, int dpi);
QByteArray DiscPng(const DiscDesign& design, int dpi);
// One turn of the disc as seen through the slits, `side` pixels square, in true time.
QByteArray ViewGif(const DiscDesign& design, int side);

// PNGs larger than MaxDiscPixels are refused before memory is taken.
long long DiscImagePixels(double diameterMm, int dpi);
// The same for everything these settings paint (the registration marks too, when on).
long long DiscImagePixels(const DiscSettings& settings, int dpi);
