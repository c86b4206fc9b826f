#include "disc/frames/VideoCrop.h"
#include "disc/frames/VideoThumbnails.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A thumbnail pixel whose grey changes by less than this more than most
// pixels change between one thumbnail and the next is taken as still: what
// most pixels do is the clip's noise (or its grain), not something moving.
constexpr int StillLevel = 24;
// Of what changes, pixels changing by less than this part of the most any
// pixel changes are the edges of a moving shadow, not the motion itself.
constexpr double MovingPart = 1.0 / 3;
// Moving pixels this part of the whole at each side are passed over, so a
// speck of noise far away does not widen the square.
constexpr double StrayPart = 0.005;
// The square reaches this part of the motion's larger side beyond it on every side.
constexpr double MarginPart = 0.1;
// No square found is smaller than this, so a flicker is not cropped to a few pixels.
constexpr int LeastSide = 16;

// Per pixel, the most its grey changes from one thumbnail to the next.
std::vector<int> MostChange(const std::vector<QByteArray>& thumbnails, qsizetype pixels)
{
    std::vector<int> most(size_t(pixels), 0);
    for (size_t t = 1; t < thumbnails.size(); ++t) {
        const auto* a = reinterpret_cast<const uchar*>(thumbnails[t - 1].constData());
        const auto* b = reinterpret_cast<const uchar*>(thumbnails[t].constData());
        for (qsizetype i = 0; i < pixels; ++i)
            most[size_t(i)] = std::max(most[size_t(i)], std::abs(int(a[i]) - int(b[i])));
    }
    return most;
}

// Each pixel's change averaged with its neighbours': grain changes pixels
// one by one, a moving thing changes them together.
std::vector<int> Smoothed(const std::vector<int>& change, QSize size)
{
    const int width = size.width(), height = size.height();
    std::vector<int> smoothed(change.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0, count = 0;
            for (int v = std::max(0, y - 1); v <= std::min(height - 1, y + 1); ++v)
                for (int u = std::max(0, x - 1); u <= std::min(width - 1, x + 1); ++u, ++count)
                    sum += change[size_t(v) * size_t(width) + size_t(u)];
            smoothed[size_t(y) * size_t(width) + size_t(x)] = sum / count;
        }
    return smoothed;
}

// The first and one past the last index of `counts` holding moving pixels,
// passing over `stray` of them at each end.
std::pair<int, int> Span(const std::vector<qint64>& counts, qint64 stray)
{
    int first = 0, last = int(counts.size());
    for (qint64 passed = 0; first + 1 < last && passed + counts[size_t(first)] <= stray; ++first)
        passed += counts[size_t(first)];
    for (qint64 passed = 0; last - 1 > first && passed + counts[size_t(last - 1)] <= stray; --last)
        passed += counts[size_t(last - 1)];
    return {first, last};
}

} // namespace

std::optional<CropRequest> ParseCrop(const QString& text)
{
    if (text == u"auto")
        return CropRequest{CropKind::Auto, {}};
    if (text == u"center" || text == u"centre")
        return CropRequest{CropKind::Center, {}};
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})\\+([0-9]{1,5})\\+([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QRect rectangle(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                          match.captured(2).toInt());
    if (rectangle.isEmpty())
        return std::nullopt;
    return CropRequest{CropKind::Rectangle, rectangle};
}

QString RectangleText(const QRect& rectangle)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rectangle.width()).arg(rectangle.height()).arg(rectangle.x())
        .arg(rectangle.y());
}

QString CropText(const CropChoice& crop)
{
    //: The rectangle as the option writes it: 640x480+0+0.
    QString text = QCoreApplication::translate("VideoCrop", "cropped to %1");
    if (crop.kind == CropKind::Auto && !crop.still)
        text = QCoreApplication::translate("VideoCrop", "cropped to %1, round what moves");
    else if (crop.kind == CropKind::Auto)
        text = QCoreApplication::translate("VideoCrop", "cropped to %1, the centre square, as nothing moves");
    else if (crop.kind == CropKind::Center)
        text = QCoreApplication::translate("VideoCrop", "cropped to %1, the centre square");
    return text.arg(RectangleText(crop.rectangle));
}

QRect CenterSquare(QSize size)
{
    const int side = std::max(0, std::min(size.width(), size.height()));
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

std::optional<QRect> MotionSquare(const std::vector<QByteArray>& thumbnails, QSize thumbnailSize, QSize picture)
{
    const qsizetype pixels = qsizetype(thumbnailSize.width()) * thumbnailSize.height();
    if (thumbnails.size() < 2 || pixels <= 0 || picture.isEmpty() ||
        std::any_of(thumbnails.begin(), thumbnails.end(), [&](const QByteArray& t) { return t.size() != pixels; }))
        return std::nullopt;
    const std::vector<int> most = Smoothed(MostChange(thumbnails, pixels), thumbnailSize);
    std::vector<int> sorted = most;
    const auto middle = sorted.begin() + qsizetype(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const int level = std::max(*middle + StillLevel,
                               int(std::ceil(*std::max_element(most.begin(), most.end()) * MovingPart)));
    std::vector<qint64> columns(size_t(thumbnailSize.width()), 0), rows(size_t(thumbnailSize.height()), 0);
    qint64 moving = 0;
    for (qsizetype i = 0; i < pixels; ++i)
        if (most[size_t(i)] >= level) {
            ++columns[size_t(i % thumbnailSize.width())];
            ++rows[size_t(i / thumbnailSize.width())];
            ++moving;
        }
    if (moving == 0)
        return std::nullopt;
    const auto stray = qint64(moving * StrayPart);
    const auto [left, right] = Span(columns, stray);
    const auto [top, bottom] = Span(rows, stray);
    // Thumbnail pixels to the picture's: each covers this much of it.
    const double across = double(picture.width()) / thumbnailSize.width();
    const double down = double(picture.height()) / thumbnailSize.height();
    const double width = (right - left) * across, height = (bottom - top) * down;
    const int largestSide = std::min(picture.width(), picture.height());
    const int side = std::clamp(int(std::lround(std::max(width, height) * (1 + 2 * MarginPart))),
                                std::min(LeastSide, largestSide), largestSide);
    const double middleX = (left + right) / 2.0 * across, middleY = (top + bottom) / 2.0 * down;
    const int x = std::clamp(int(std::lround(middleX - side / 2.0)), 0, picture.width() - side);
    const int y = std::clamp(int(std::lround(middleY - side / 2.0)), 0, picture.height() - side);
    return QRect(x, y, side, side);
}

namespace {

// The square round what moves in frames [first, last], or nullopt when nothing does.
std::optional<QRect> FindMotionSquare(const QString& path, const VideoFacts& facts, int first, int last,
                                      const CropProgress& progress, CropSearch& search)
{
    const int frames = std::max(1, last - first + 1);
    const int count = std::min(frames, MaxCropThumbnails);
    QList<double> seconds;
    for (int i = 0; i < count; ++i) // evenly over the stretch, its first and last frames among them
        seconds << (first + (count > 1 ? double(i) * (frames - 1) / (count - 1) : 0) + 0.5) / facts.framesPerSecond;
    const ThumbnailPass pass = DecodeGreyThumbnails(path, seconds, CropThumbnailSide, progress);
    search.problem = pass.problem;
    search.stopped = pass.stopped;
    if (!search.problem.isEmpty() || search.stopped)
        return std::nullopt;
    return MotionSquare(pass.thumbnails, pass.size, facts.size);
}

} // namespace

CropSearch ChooseVideoCrop(const QString& path, const VideoFacts& facts, int first, int last,
                           const CropRequest& request, const CropProgress& progress)
{
    CropSearch search;
    CropChoice& crop = search.crop;
    crop.kind = request.kind;
    const QRect picture(QPoint(0, 0), facts.size);
    switch (request.kind) {
    case CropKind::None:
        crop.rectangle = picture;
        break;
    case CropKind::Rectangle:
        crop.rectangle = request.rectangle;
        if (request.rectangle.isEmpty() || !picture.contains(request.rectangle))
            search.problem = QCoreApplication::translate("VideoCrop", "the crop %1 lies outside the picture, which is "
                                                                      "%2x%3.")
                                 .arg(RectangleText(request.rectangle)).arg(facts.size.width())
                                 .arg(facts.size.height());
        break;
    case CropKind::Center:
        crop.rectangle = CenterSquare(facts.size);
        break;
    case CropKind::Auto:
        const std::optional<QRect> found = FindMotionSquare(path, facts, first, last, progress, search);
        crop.still = !found;
        crop.rectangle = found.value_or(CenterSquare(facts.size));
        break;
    }
    return search;
}
