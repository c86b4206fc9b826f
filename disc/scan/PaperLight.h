#pragma once
// The light over a scanned or photographed page, read from the paper itself:
// on a coarse grid, each cell's bright percentile per channel (the paper's
// colour there), cells covered by drawing or outside the page filled in from
// their neighbours, smoothed, and read between cells bilinearly. Dividing a
// pixel by it takes out the scanner's grey cast, a colour cast and uneven light.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QTransform>

struct PaperWhite {
    float red = 255, green = 255, blue = 255;
};

class PaperLight {
public:
    // `page` is the paper's printed area in disc mm (white where nothing is
    // drawn); `discToScan` maps disc mm to scan pixels. The scan is RGB32.
    PaperLight(const QImage& scan, const QTransform& discToScan, const QRectF& page);

    PaperWhite At(double x, double y) const; // at a scan pixel

private:
    int Columns = 1, Rows = 1;
    double CellPx = 1;
    QList<PaperWhite> Cells; // row by row
};
