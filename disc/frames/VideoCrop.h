#pragma once
// A video's crop: a rectangle of the clip's upright pixels that its pictures
// are cut to before they are scaled, so a figure keeps its detail. Given as a
// rectangle, as the largest centred square, or found: a square round what
// moves, from the differences between grey thumbnails of the kept stretch.
#include "disc/frames/VideoFrames.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

enum class CropKind { None, Auto, Center, Rectangle };

struct CropRequest {
    CropKind kind = CropKind::None;
    QRect rectangle; // for CropKind::Rectangle, in the clip's upright pixels
    bool IsNone() const { return kind == CropKind::None; }
};

// "auto", "center" (or "centre"), or "WxH+X+Y"; nullopt for anything else,
// an empty rectangle included.
std::optional<CropRequest> ParseCrop(const QString& text);

// The crop settled for one clip.
struct CropChoice {
    QRect rectangle;              // in the clip's upright pixels, inside the picture
    CropKind kind = CropKind::None; // what was asked for
    bool still = false;           // auto found nothing moving and took the centre square
};

// "cropped to 720x720+280+0, round what moves"
QString CropText(const CropChoice& crop);
// "720x720+280+0"
QString RectangleText(const QRect& rectangle);

// The largest square in the middle of a picture of `size`.
QRect CenterSquare(QSize size);

// Thumbnails found for auto: at most this many, this many pixels on their longer side.
inline constexpr int MaxCropThumbnails = 60;
inline constexpr int CropThumbnailSide = 160;

// The square round what moves among `thumbnails` (grey, row by row, each
// `thumbnailSize`), with a margin, in the pixels of a picture of `picture`
// and inside it; nullopt when nothing moves.
std::optional<QRect> MotionSquare(const std::vector<QByteArray>& thumbnails, QSize thumbnailSize, QSize picture);

// Called as thumbnails are decoded: (done, total); returning false stops.
using CropProgress = std::function<bool(int done, int total)>;

struct CropSearch {
    CropChoice crop;
    QString problem; // one reason when the crop cannot be made (outside the picture, a bad clip)
    bool stopped = false;
};

// The crop `request` asks of frames [first, last] (counted from 0) of the
// clip at `path`: a rectangle is checked against the picture, auto decodes
// thumbnails of that stretch.
CropSearch ChooseVideoCrop(const QString& path, const VideoFacts& facts, int first, int last,
                           const CropRequest& request, const CropProgress& progress = {});
