#include "designer/canvas/PictureShape.h"
#include "disc/design/DiscGeometry.h"
#include "disc/design/DiscProblem.h"
#include "disc/design/Limits.h"
#include "disc/paint/BlankDisc.h"

#include <algorithm>
#include <cmath>

namespace {

// The box a picture fills, in mm; empty when the settings cannot be made.
QSizeF BoxMm(const DiscSettings& settings, int frames)
{
    if (settings.toy != Toy::Disc) {
        if (!ZoetropeProblem(DrumOf(settings), frames).isEmpty())
            return {};
        const ZoetropeStrips strips = ComputeZoetrope(DrumOf(settings), frames);
        return {strips.frameWidthMm, strips.pictureHeightMm};
    }
    const double aspect = BlankPictureAspect(settings, frames);
    if (!DiscProblem(settings, frames, aspect).isEmpty())
        return {};
    return ComputeGeometry(settings, frames).PlaceFor(aspect).size;
}

} // namespace

QSize DrawingPictureSize(const DiscSettings& settings, int frames)
{
    const QSizeF mm = BoxMm(settings, frames);
    if (mm.isEmpty())
        return {KeptPictureSide / 2, KeptPictureSide / 2};
    const QSizeF wanted = mm / 25.4 * DrawingDpi;
    const double longest = std::max(wanted.width(), wanted.height());
    const double cap = std::min(KeptPictureSide, DiscPictureSide(frames));
    const double scale = longest > cap ? cap / longest : 1;
    return {std::max(1, int(std::lround(wanted.width() * scale))), std::max(1, int(std::lround(wanted.height() * scale)))};
}

DiscDesign BlankDrawing(const DiscSettings& settings, int frames)
{
    DiscDesign design;
    design.settings = settings;
    design.settings.drawingGuides = false; // the pictures are drawn here, not on paper
    design.settings.registrationMarks = false;
    // Pictures of their own, not one shared: the design's sequence keeps each, to be drawn on alone.
    for (int i = 0; i < frames; ++i) {
        QImage blank(DrawingPictureSize(settings, frames), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        design.frames << blank;
    }
    return design;
}
