/*
 * Fills run by run instead of pixel by pixel: a point taken from the list is widened to the whole
 * run in its row, the run is painted, and matching runs in the rows above and below are queued by
 * one point each.
 */
#include "designer/canvas/FloodFill.h"

#include <QList>
#include <cstdlib>

namespace {

// Antialiased edges of a line count as the line, so the fill does not leak a halo through them.
bool Near(QRgb a, QRgb b)
{
    // The limit is on the sum over the four channels: three channels off by 16 make 48 and match,
    // three off by 17 make 51 and do not.
    constexpr int tolerance = 48;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
               std::abs(qAlpha(a) - qAlpha(b)) <=
           tolerance;
}

} // namespace

QRect FloodFill(QImage& picture, QPoint seed, QColor colour)
{
    if (!picture.rect().contains(seed))
        return {};
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb target = picture.pixel(seed), fill = qPremultiply(colour.rgba());
    if (target == fill)
        return {};
    const int w = picture.width(), h = picture.height();
    // Colour alone cannot tell what is already filled, as the new colour may itself be near the
    // target; without these marks such pixels would be filled again and again.
    QList<uchar> done(qsizetype(w) * h, 0);
    QList<QPoint> todo{seed};
    QRect changed;
    auto line = [&](int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); };
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        QRgb* row = line(p.y());
        uchar* seen = done.data() + qsizetype(p.y()) * w;
        if (seen[p.x()] || !Near(row[p.x()], target))
            continue;
        int left = p.x(), right = p.x();
        while (left > 0 && !seen[left - 1] && Near(row[left - 1], target))
            --left;
        while (right < w - 1 && !seen[right + 1] && Near(row[right + 1], target))
            ++right;
        for (int x = left; x <= right; ++x) {
            row[x] = fill;
            seen[x] = 1;
        }
        changed |= QRect(left, p.y(), right - left + 1, 1);
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= h)
                continue;
            const QRgb* next = line(y);
            const uchar* nextSeen = done.data() + qsizetype(y) * w;
            // Queues only the leftmost pixel of each run under this one: matches at 2 to 4 and at
            // 7 queue 2 and 7.
            for (int x = left; x <= right; ++x)
                if (!nextSeen[x] && Near(next[x], target) && (x == left || !Near(next[x - 1], target) || nextSeen[x - 1]))
                    todo << QPoint(x, y);
        }
    }
    return changed;
}
