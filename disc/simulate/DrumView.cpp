#include "disc/simulate/DrumView.h"
#include "disc/design/Angles.h"
#include "disc/paint/PainterDiscCanvas.h"
#include "disc/paint/ZoetropePainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QRgb DrumInside = qRgb(40, 40, 40);
// A praxinoscope's view is taken this many times a picture, as it changes continuously.
constexpr int PraxinoscopeStepsPerPicture = 4;
// The strip is kept at most this many pixels, however long the drum.
constexpr double MaxStripPixels = 16e6;

struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The distances along `dir` (a unit vector) from `from` to the circle of `radius`
// round the centre, nearer first; none when the line misses it.
std::optional<std::pair<double, double>> CircleCrossings(Vec from, Vec dir, double radius)
{
    const double b = Dot(from, dir), c = Dot(from, from) - radius * radius;
    const double discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    const double root = std::sqrt(discriminant);
    return std::pair(-b - root, -b + root);
}

// `angle` brought within half a `period` of 0.
double Centred(double angle, double period)
{
    return angle - period * std::round(angle / period);
}

QImage PaintedStrip(const ZoetropeSettings& settings, const QList<QImage>& frames, double pixelsPerMm)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, int(frames.size()));
    QImage strip(std::max(1, int(std::lround(z.circumferenceMm * pixelsPerMm))),
                 std::max(1, int(std::lround(z.pictureHeightMm * pixelsPerMm))), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerMm, pixelsPerMm);
    PainterDiscCanvas canvas(painter);
    canvas.DrawCutLayer = false;
    PaintZoetrope(canvas, settings, frames);
    return strip;
}

// Averages each row over `width` pixels, wrapping round the drum.
void BlurAlongStrip(QImage& strip, int width)
{
    if (width <= 1)
        return;
    const int length = strip.width(), half = width / 2;
    std::vector<QRgb> row(static_cast<size_t>(length));
    for (int y = 0; y < strip.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        std::copy(line, line + length, row.begin());
        long sum[3] = {0, 0, 0};
        for (int i = -half; i < width - half; ++i) {
            const QRgb c = row[size_t(((i % length) + length) % length)];
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
        }
        for (int x = 0; x < length; ++x) {
            line[x] = qRgb(int(sum[0] / width), int(sum[1] / width), int(sum[2] / width));
            const QRgb out = row[size_t((((x - half) % length) + length) % length)];
            const QRgb in = row[size_t((((x - half + width) % length) + length) % length)];
            sum[0] += qRed(in) - qRed(out), sum[1] += qGreen(in) - qGreen(out), sum[2] += qBlue(in) - qBlue(out);
        }
    }
}

} // namespace

DrumViewSimulation::DrumViewSimulation(const ZoetropeSettings& settings, const QList<QImage>& frames,
                                       double turnsPerSecond, int width)
    : Toy(settings.toy), Frames(std::max(1, int(frames.size()))),
      StepsPerPicture(settings.toy == DrumToy::Praxinoscope ? PraxinoscopeStepsPerPicture : 1),
      TurnsPerSecond(turnsPerSecond)
{
    const ZoetropeStrips z = ComputeZoetrope(settings, Frames);
    RadiusMm = settings.drumDiameterMm / 2;
    EyeMm = EyeDistanceInDiameters * settings.drumDiameterMm;
    PictureHeightMm = z.pictureHeightMm;
    CircumferenceMm = z.circumferenceMm;
    FrameWidthMm = z.frameWidthMm;
    MirrorApothemMm = RadiusMm / 2;

    // Two and a half pictures across: the one in front and its neighbours.
    double halfField = 0, depthOfPictures = 0;
    if (Toy == DrumToy::Zoetrope) {
        halfField = std::atan(1.25 * FrameWidthMm / (2 * EyeMm + 2 * RadiusMm));
        depthOfPictures = EyeMm + 2 * RadiusMm;
    } else {
        halfField = std::atan(1.25 * z.mirrorFaceMm / (EyeMm + MirrorApothemMm));
        depthOfPictures = EyeMm + RadiusMm; // the pictures' reflections stand at the axis
    }
    halfField = std::min(halfField, 0.6);
    width = std::max(width, 16);
    FocalPixels = width / 2.0 / std::tan(halfField);
    const int bandPixels = int(std::lround(PictureHeightMm * FocalPixels / depthOfPictures));
    const int height = std::clamp(int(std::lround(bandPixels * 1.25 / 2)) * 2, 16, 2 * width);
    ViewSize = QSize(width, height);

    StripPixelsPerMm = 2 * FocalPixels / depthOfPictures;
    StripPixelsPerMm = std::min(StripPixelsPerMm, std::sqrt(MaxStripPixels / (CircumferenceMm * PictureHeightMm)));
    Strip = PaintedStrip(settings, frames, StripPixelsPerMm);
    // While a slit is open the far wall moves by the slit's width.
    if (Toy == DrumToy::Zoetrope)
        BlurAlongStrip(Strip, int(std::lround(z.slitWidthMm * StripPixelsPerMm)));
}

std::optional<DrumViewSimulation::Sight> DrumViewSimulation::Trace(double direction, double turn) const
{
    return Toy == DrumToy::Zoetrope ? ThroughSlits(direction, turn) : InMirrors(direction, turn);
}

// `turn`: how far the drum has turned when the slit in front stands on the line of sight ahead.
std::optional<DrumViewSimulation::Sight> DrumViewSimulation::ThroughSlits(double direction, double turn) const
{
    const Vec eye{0, -(RadiusMm + EyeMm)}, dir{std::sin(direction), std::cos(direction)};
    const auto crossings = CircleCrossings(eye, dir, RadiusMm);
    if (!crossings)
        return std::nullopt;
    const Vec nearWall = eye + crossings->first * dir, farWall = eye + crossings->second * dir;
    // The slit nearest in time that lets this line through: slits stand 2 pi / N apart.
    const double nearAngle = std::atan2(nearWall.y, nearWall.x);
    const double turned = turn + Centred(nearAngle + Pi / 2, 2 * Pi / Frames);
    // What is at the far wall's angle now stood `turned` further back at the start;
    // the strip runs clockwise, its first picture's middle across from the eye.
    const double material = std::atan2(farWall.y, farWall.x) - turned;
    return Sight{FrameWidthMm / 2 + RadiusMm * (Pi / 2 - material), crossings->second * dir.y};
}

std::optional<DrumViewSimulation::Sight> DrumViewSimulation::InMirrors(double direction, double turn) const
{
    const Vec eye{0, -(RadiusMm + EyeMm)}, dir{std::sin(direction), std::cos(direction)};
    // Where the line enters the prism: the last of the faces it crosses going in.
    double entry = -1;
    Vec normal{0, 0};
    for (int face = 0; face < Frames; ++face) {
        const double facing = -Pi / 2 + face * 2 * Pi / Frames + turn;
        const Vec n{std::cos(facing), std::sin(facing)};
        const double towards = Dot(n, dir);
        if (towards >= 0)
            continue;
        const double at = (MirrorApothemMm - Dot(n, eye)) / towards;
        if (at > entry)
            entry = at, normal = n;
    }
    const Vec hit = eye + entry * dir;
    for (int face = 0; face < Frames; ++face) {
        const double facing = -Pi / 2 + face * 2 * Pi / Frames + turn;
        if (Dot(Vec{std::cos(facing), std::sin(facing)}, hit) > MirrorApothemMm * (1 + 1e-9))
            return std::nullopt;
    }
    const Vec reflected = dir + (-2 * Dot(normal, dir)) * normal;
    const auto crossings = CircleCrossings(hit, reflected, RadiusMm);
    if (!crossings)
        return std::nullopt;
    const Vec wall = hit + crossings->second * reflected;
    // The first picture's middle faces the eye's mirror at the start, on the near side.
    const double material = std::atan2(wall.y, wall.x) - turn;
    return Sight{FrameWidthMm / 2 + RadiusMm * (-Pi / 2 - material), (entry + crossings->second) * dir.y};
}

void DrumViewSimulation::RenderGlimpse(int glimpse, QImage& target) const
{
    const int steps = GlimpsesPerTurn();
    const int wrapped = ((glimpse % steps) + steps) % steps;
    const double turn = 2 * Pi * wrapped / steps;
    const int width = ViewSize.width(), height = ViewSize.height();
    for (int x = 0; x < width; ++x) {
        const double direction = std::atan((x + 0.5 - width / 2.0) / FocalPixels);
        const auto sight = Trace(direction, turn);
        double along = 0;
        if (sight) {
            along = std::fmod(sight->stripMm, CircumferenceMm);
            along = (along < 0 ? along + CircumferenceMm : along) * StripPixelsPerMm;
        }
        const int column = std::clamp(int(along), 0, Strip.width() - 1);
        for (int y = 0; y < height; ++y) {
            QRgb colour = DrumInside;
            if (sight) {
                const double mmBelowMiddle = (y + 0.5 - height / 2.0) / FocalPixels * sight->depthMm;
                const double down = (mmBelowMiddle + PictureHeightMm / 2) * StripPixelsPerMm;
                if (down >= 0 && down < Strip.height())
                    colour = reinterpret_cast<const QRgb*>(Strip.constScanLine(int(down)))[column];
            }
            reinterpret_cast<QRgb*>(target.scanLine(y))[x] = colour;
        }
    }
}

QImage DrumViewSimulation::Glimpse(int glimpse) const
{
    QImage view(ViewSize, QImage::Format_RGB32);
    RenderGlimpse(glimpse, view);
    return view;
}
