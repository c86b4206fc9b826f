#include "disc/scan/MarkCandidates.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// A pixel this much below its surroundings' mean is ink. Both levels are
// tried: a blurred photo fills a mark's light ring at the first, and on a
// photo of several pages one page's marks may show at only one of them.
constexpr std::array<double, 2> Darker{0.18, 0.4};

// Which pixels are ink: darker than the mean of a window about an eighth of
// the image across (Bradley's threshold), so that uneven light does not
// matter. The window's sums slide down the columns and along each row, so
// that no image-sized table is needed.
// The mean of a pixel and its 8 neighbours: grain and JPEG blocks do not
// break a mark's thin rings.
double Smoothed(const ReducedGrey& g, int x, int y)
{
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            sum += g.At(std::clamp(x + dx, 0, g.width - 1), std::clamp(y + dy, 0, g.height - 1));
    return sum / 9.0;
}

std::vector<unsigned char> Threshold(const ReducedGrey& g, double darker)
{
    const int w = g.width, h = g.height;
    const int r = std::max(8, std::max(w, h) / 16);
    std::vector<quint32> columns(size_t(w), 0); // each column's sum over the window's rows
    const auto addRow = [&](int y, int sign) {
        for (int x = 0; x < w; ++x)
            columns[size_t(x)] += quint32(sign * g.At(x, y));
    };
    for (int y = 0; y < std::min(h, r); ++y)
        addRow(y, 1);
    std::vector<unsigned char> dark(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        if (y + r < h)
            addRow(y + r, 1);
        if (y - r - 1 >= 0)
            addRow(y - r - 1, -1);
        const int rows = std::min(h, y + r + 1) - std::max(0, y - r);
        quint64 sum = 0;
        for (int x = 0; x < std::min(w, r); ++x)
            sum += columns[size_t(x)];
        for (int x = 0; x < w; ++x) {
            if (x + r < w)
                sum += columns[size_t(x + r)];
            if (x - r - 1 >= 0)
                sum -= columns[size_t(x - r - 1)];
            const int across = std::min(w, x + r + 1) - std::max(0, x - r);
            dark[size_t(y) * size_t(w) + size_t(x)] = Smoothed(g, x, y) * across * rows < double(sum) * (1 - darker);
        }
    }
    return dark;
}

int Find(std::vector<int>& parent, int i)
{
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

void Unite(std::vector<int>& parent, int a, int b)
{
    a = Find(parent, a), b = Find(parent, b);
    if (a != b)
        parent[size_t(std::max(a, b))] = std::min(a, b);
}

// Ink joins its 8 neighbours, paper its 4, so that each closed ring of ink
// holds a paper component of its own. Returns compact labels from 0.
std::vector<int> Label(const std::vector<unsigned char>& dark, int w, int h, int& count)
{
    std::vector<int> parent(dark.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            const bool ink = dark[size_t(i)];
            if (x > 0 && dark[size_t(i - 1)] == ink)
                Unite(parent, i, i - 1);
            if (y > 0 && dark[size_t(i - w)] == ink)
                Unite(parent, i, i - w);
            if (ink && y > 0 && x > 0 && dark[size_t(i - w - 1)])
                Unite(parent, i, i - w - 1);
            if (ink && y > 0 && x + 1 < w && dark[size_t(i - w + 1)])
                Unite(parent, i, i - w + 1);
        }
    // Every link points to a smaller index, so one pass in order turns the
    // links into labels in place: a pixel takes the label its parent already has.
    count = 0;
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = parent[i] == int(i) ? count++ : parent[size_t(parent[i])];
    return parent;
}

struct Component {
    bool ink = false, border = false;
    long long area = 0;
    double sumX = 0, sumY = 0, sumGrey = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    std::array<int, 3> touching{-1, -1, -1}; // components of the other colour next to it
    bool touchesMore = false;

    void Touch(int other)
    {
        for (int& t : touching) {
            if (t == other)
                return;
            if (t < 0) {
                t = other;
                return;
            }
        }
        touchesMore = true;
    }
    int TouchingCount() const { return touchesMore ? 4 : int(std::count_if(touching.begin(), touching.end(), [](int t) { return t >= 0; })); }
    QPointF Centroid() const { return QPointF(sumX / double(area) + 0.5, sumY / double(area) + 0.5); }
};

std::vector<Component> Measure(const ReducedGrey& g, const std::vector<unsigned char>& dark,
                               const std::vector<int>& label, int count)
{
    const int w = g.width, h = g.height;
    std::vector<Component> parts(static_cast<size_t>(count));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            Component& c = parts[size_t(label[i])];
            c.ink = dark[i];
            ++c.area;
            c.sumX += x, c.sumY += y, c.sumGrey += g.At(x, y);
            c.left = std::min(c.left, x), c.right = std::max(c.right, x);
            c.top = std::min(c.top, y), c.bottom = std::max(c.bottom, y);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                c.border = true;
            for (const size_t j : {x + 1 < w ? i + 1 : i, y + 1 < h ? i + size_t(w) : i})
                if (label[j] != label[i] && dark[j] != dark[i]) {
                    c.Touch(label[j]);
                    parts[size_t(label[j])].Touch(label[i]);
                }
        }
    return parts;
}

bool Inside(const Component& inner, const Component& outer)
{
    return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top && inner.bottom < outer.bottom;
}

struct Nest {
    int ring, gap, core;
    double score; // 0 for a perfect mark's proportions
};

// A core of ink alone in a hole of paper that lies in a ring of ink, in the
// proportions of a mark (areas 24 : 16 : 9, give or take what blur and the
// threshold make of them).
std::optional<Nest> AsMark(const std::vector<Component>& parts, int core)
{
    const Component& c = parts[size_t(core)];
    if (!c.ink || c.area < 4 || c.TouchingCount() != 1)
        return std::nullopt;
    const int gap = c.touching[0];
    const Component& b = parts[size_t(gap)];
    if (b.border || b.TouchingCount() != 2)
        return std::nullopt;
    const int ring = b.touching[0] == core ? b.touching[1] : b.touching[0];
    const Component& a = parts[size_t(ring)];
    if (!Inside(c, b) || !Inside(b, a))
        return std::nullopt;
    const double ringShare = double(a.area) / double(c.area), gapShare = double(b.area) / double(c.area);
    if (ringShare < 1.0 || ringShare > 6 || gapShare < 0.5 || gapShare > 4.5)
        return std::nullopt;
    const double filled = double(a.area + b.area + c.area);
    const double box = double(a.right - a.left + 1) * (a.bottom - a.top + 1);
    if (filled / box < 0.4)
        return std::nullopt;
    const QPointF offset = a.Centroid() - c.Centroid();
    if (std::hypot(offset.x(), offset.y()) > 0.15 * std::sqrt(filled))
        return std::nullopt;
    const double score = std::fabs(std::log(ringShare / (24.0 / 9))) + std::fabs(std::log(gapShare / (16.0 / 9)));
    return Nest{ring, gap, core, score};
}

// The centre as the centroid of darkness over the mark and a pixel around it,
// on the scan's own pixels: paper weighs nothing, ink one.
QPointF Refine(const ReducedGrey& g, const QImage& scan, const std::vector<int>& label, const std::vector<Component>& parts,
               const Nest& nest)
{
    const Component& a = parts[size_t(nest.ring)];
    const double paper = parts[size_t(nest.gap)].sumGrey / double(parts[size_t(nest.gap)].area);
    const double ink = parts[size_t(nest.core)].sumGrey / double(parts[size_t(nest.core)].area);
    const int k = g.factor;
    const auto ofMark = [&](int u, int v) {
        for (int dv = -1; dv <= 1; ++dv)
            for (int du = -1; du <= 1; ++du) {
                const int uu = u + du, vv = v + dv;
                if (uu < 0 || vv < 0 || uu >= g.width || vv >= g.height)
                    continue;
                const int l = label[size_t(vv) * size_t(g.width) + size_t(uu)];
                if (l == nest.ring || l == nest.gap || l == nest.core)
                    return true;
            }
        return false;
    };
    const int left = std::max(0, (a.left - 1) * k), right = std::min(g.width * k, (a.right + 2) * k);
    const int top = std::max(0, (a.top - 1) * k), bottom = std::min(g.height * k, (a.bottom + 2) * k);
    std::vector<unsigned char> line(size_t(std::max(0, right - left)));
    double sum = 0, sumX = 0, sumY = 0;
    for (int y = top; y < bottom; ++y) {
        GreyLine(scan, y, left, right - left, line.data());
        for (int x = left; x < right; ++x) {
            if (!ofMark(x / k, y / k))
                continue;
            const double weight = std::clamp((paper - line[size_t(x - left)]) / std::max(1.0, paper - ink), 0.0, 1.0);
            sum += weight, sumX += weight * (x + 0.5), sumY += weight * (y + 0.5);
        }
    }
    if (sum <= 0)
        return a.Centroid() * k;
    return QPointF(sumX / sum, sumY / sum);
}

} // namespace

namespace {

QList<MarkCandidate> MarksAt(const ReducedGrey& grey, const QImage& scan, int most, double darker)
{
    const std::vector<unsigned char> dark = Threshold(grey, darker);
    int count = 0;
    const std::vector<int> label = Label(dark, grey.width, grey.height, count);
    const std::vector<Component> parts = Measure(grey, dark, label, count);
    std::vector<Nest> nests;
    for (int i = 0; i < count; ++i)
        if (const auto nest = AsMark(parts, i))
            nests.push_back(*nest);
    std::sort(nests.begin(), nests.end(), [](const Nest& x, const Nest& y) { return x.score < y.score; });
    if (int(nests.size()) > most)
        nests.resize(size_t(most));
    QList<MarkCandidate> marks;
    for (const Nest& nest : nests) {
        const Component &a = parts[size_t(nest.ring)], &b = parts[size_t(nest.gap)], &c = parts[size_t(nest.core)];
        MarkCandidate mark;
        mark.centre = Refine(grey, scan, label, parts, nest);
        mark.side = std::sqrt(double(a.area + b.area + c.area)) * grey.factor;
        mark.ink = c.sumGrey / double(c.area);
        mark.paper = b.sumGrey / double(b.area);
        marks << mark;
    }
    return marks;
}

} // namespace

QList<MarkCandidate> FindMarkCandidates(const ReducedGrey& grey, const QImage& scan, int most)
{
    if (grey.width < 8 || grey.height < 8)
        return {};
    QList<MarkCandidate> marks;
    for (const double darker : Darker) {
        for (const MarkCandidate& mark : MarksAt(grey, scan, most, darker)) {
            const bool seen = std::any_of(marks.begin(), marks.end(), [&](const MarkCandidate& m) {
                return QLineF(m.centre, mark.centre).length() < m.side / 2;
            });
            if (!seen && marks.size() < most)
                marks << mark;
        }
    }
    return marks;
}
