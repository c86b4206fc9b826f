#include "disc/scan/PaperLight.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Paper is read in cells about this wide (small enough to follow the soft
// edge of a hand's shadow), each from at most this many samples.
constexpr double CellMm = 4;
constexpr int SamplesPerCellSide = 32;
// A cell with any channel this much darker than the paper around it is
// drawn or coloured on, not paper (a light blue sky is as light as paper in
// green and blue, but not in red). Paper is sought up to this many cells off.
constexpr float CoveredBelow = 0.85f;
constexpr int DipReach = 3;

// Scan pixels per millimetre on the disc, near its centre.
double PixelsPerMm(const QTransform& discToScan)
{
    const QPointF o = discToScan.map(QPointF(0, 0));
    const QPointF dx = discToScan.map(QPointF(1, 0)) - o, dy = discToScan.map(QPointF(0, 1)) - o;
    return std::sqrt(std::abs(dx.x() * dy.y() - dx.y() * dy.x()));
}

// The 90th percentile of each channel over a sparse grid of the cell's pixels.
PaperWhite BrightPercentile(const QImage& scan, QRect cell)
{
    std::array<std::array<int, 256>, 3> histograms{};
    const int step = std::max(1, cell.width() / SamplesPerCellSide);
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); y += step) {
        const QRgb* line = reinterpret_cast<const QRgb*>(scan.constScanLine(y));
        for (int x = cell.left(); x <= cell.right(); x += step, ++count) {
            ++histograms[0][qRed(line[x])];
            ++histograms[1][qGreen(line[x])];
            ++histograms[2][qBlue(line[x])];
        }
    }
    std::array<float, 3> value{};
    for (int c = 0; c < 3; ++c) {
        int below = 0, v = 0;
        while (v < 255 && (below += histograms[c][v]) < count * 9 / 10)
            ++v;
        value[c] = float(std::max(v, 1));
    }
    return {value[0], value[1], value[2]};
}

} // namespace

PaperLight::PaperLight(const QImage& scan, const QTransform& discToScan, const QRectF& page)
{
    CellPx = std::max(8.0, CellMm * PixelsPerMm(discToScan));
    Columns = std::max(1, int(std::ceil(scan.width() / CellPx)));
    Rows = std::max(1, int(std::ceil(scan.height() / CellPx)));
    const QTransform scanToDisc = discToScan.inverted();
    QList<PaperWhite> cells(Columns * Rows);
    QList<bool> paper(Columns * Rows, false);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const QRect cell = QRect(int(c * CellPx), int(r * CellPx), int(CellPx) + 1, int(CellPx) + 1)
                                   .intersected(scan.rect());
            paper[r * Columns + c] = !cell.isEmpty() && page.contains(scanToDisc.map(QPointF(cell.center())));
            if (paper[r * Columns + c])
                cells[r * Columns + c] = BrightPercentile(scan, cell);
        }
    // A cell much darker in any channel than the paper on both sides of it, in
    // some direction, is drawn on. Light that changes smoothly (a lamp to one
    // side, a hand's soft shadow) is as dark on one side as it is light on
    // the other, and stays paper; a drawing is a dip.
    QList<bool> known = paper;
    const auto cell = [&](int r, int c) -> const PaperWhite* {
        return r >= 0 && c >= 0 && r < Rows && c < Columns && paper[r * Columns + c] ? &cells[r * Columns + c] : nullptr;
    };
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            if (!paper[r * Columns + c])
                continue;
            PaperWhite around{0, 0, 0};
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {1, 1}, {1, -1}})
                for (int d = 1; d <= DipReach; ++d) {
                    const PaperWhite *a = cell(r - d * dr, c - d * dc), *b = cell(r + d * dr, c + d * dc);
                    if (!a || !b)
                        continue;
                    around = {std::max(around.red, (a->red + b->red) / 2), std::max(around.green, (a->green + b->green) / 2),
                              std::max(around.blue, (a->blue + b->blue) / 2)};
                }
            const PaperWhite& w = cells[r * Columns + c];
            if (w.red < CoveredBelow * around.red || w.green < CoveredBelow * around.green ||
                w.blue < CoveredBelow * around.blue)
                known[r * Columns + c] = false;
        }
    // The unknown cells take their known neighbours' mean, ring by ring.
    bool anyKnown = known.contains(true), filling = anyKnown;
    while (filling) {
        filling = false;
        QList<bool> nowKnown = known;
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c) {
                if (known[r * Columns + c])
                    continue;
                PaperWhite sum{0, 0, 0};
                int n = 0;
                for (int rr = std::max(0, r - 1); rr <= std::min(Rows - 1, r + 1); ++rr)
                    for (int cc = std::max(0, c - 1); cc <= std::min(Columns - 1, c + 1); ++cc)
                        if (known[rr * Columns + cc]) {
                            const PaperWhite& w = cells[rr * Columns + cc];
                            sum = {sum.red + w.red, sum.green + w.green, sum.blue + w.blue};
                            ++n;
                        }
                if (n > 0) {
                    cells[r * Columns + c] = {sum.red / n, sum.green / n, sum.blue / n};
                    nowKnown[r * Columns + c] = true;
                }
                filling = true;
            }
        known = nowKnown;
    }
    if (!anyKnown)
        cells.fill(PaperWhite{});
    // Smoothed once, so that the light between cells runs without steps.
    Cells = cells;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            PaperWhite sum{0, 0, 0};
            int n = 0;
            for (int rr = std::max(0, r - 1); rr <= std::min(Rows - 1, r + 1); ++rr)
                for (int cc = std::max(0, c - 1); cc <= std::min(Columns - 1, c + 1); ++cc) {
                    const PaperWhite& w = cells[rr * Columns + cc];
                    sum = {sum.red + w.red, sum.green + w.green, sum.blue + w.blue};
                    ++n;
                }
            Cells[r * Columns + c] = {sum.red / n, sum.green / n, sum.blue / n};
        }
}

PaperWhite PaperLight::At(double x, double y) const
{
    const double u = std::clamp(x / CellPx - 0.5, 0.0, double(Columns - 1));
    const double v = std::clamp(y / CellPx - 0.5, 0.0, double(Rows - 1));
    const int c = std::min(int(u), Columns - 2 < 0 ? 0 : Columns - 2), r = std::min(int(v), Rows - 2 < 0 ? 0 : Rows - 2);
    const int c1 = std::min(c + 1, Columns - 1), r1 = std::min(r + 1, Rows - 1);
    const float fu = float(u - c), fv = float(v - r);
    const auto mix = [&](auto channel) {
        const float top = channel(Cells[r * Columns + c]) * (1 - fu) + channel(Cells[r * Columns + c1]) * fu;
        const float bottom = channel(Cells[r1 * Columns + c]) * (1 - fu) + channel(Cells[r1 * Columns + c1]) * fu;
        return top * (1 - fv) + bottom * fv;
    };
    return {mix([](const PaperWhite& w) { return w.red; }), mix([](const PaperWhite& w) { return w.green; }),
            mix([](const PaperWhite& w) { return w.blue; })};
}
