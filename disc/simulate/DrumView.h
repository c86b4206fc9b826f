#pragma once
// What the eye sees of a spinning zoetrope or praxinoscope, traced ray by ray
// in the plane of the pictures (the eye level with them, half a drum's width
// in front of the drum, as the pre-widening takes it).
//
// A zoetrope: each line of sight passes through the near wall, where it is
// open only while a slit goes by, and meets the pictures on the far wall.
// Persistence of vision joins what each line saw at its own slit's passing,
// so one glimpse is the view as the slit nearest in time to each line lets it
// through: the figure narrowed by the slits' motion and blurred by their width.
// A praxinoscope: each line meets the prism of mirrors in the middle and is
// reflected onto the pictures on the near wall's inside; the eye looks over
// the wall, and what passes beside the prism (the far wall, whirling) is left
// dark. Its view changes continuously, so it is taken several times a picture.
//
// The drum turns counter-clockwise seen from above, the way that brings the
// strip's pictures into view in their order.
#include "disc/design/Zoetrope.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <optional>

class DrumViewSimulation {
public:
    // A view `width` pixels wide of a drum with `frames` (the painted strip's
    // pictures) turning `turnsPerSecond`.
    DrumViewSimulation(const ZoetropeSettings& settings, const QList<QImage>& frames, double turnsPerSecond,
                       int width);

    // The view repeats after one turn of the drum.
    int GlimpsesPerTurn() const { return Frames * StepsPerPicture; }
    double PicturesPerSecond() const { return Frames * TurnsPerSecond; }
    double TurnsPerSecondOfDrum() const { return TurnsPerSecond; }
    QSize Size() const { return ViewSize; }

    // The view at glimpse `glimpse` (any integer; it wraps) into `target`,
    // which must be a Size() Format_RGB32 image.
    void RenderGlimpse(int glimpse, QImage& target) const;
    QImage Glimpse(int glimpse) const;

private:
    struct Sight {
        double stripMm = 0; // along the pictures' strip from its start
        double depthMm = 0; // the distance seen along the view's axis
    };
    std::optional<Sight> Trace(double direction, double turn) const;
    std::optional<Sight> ThroughSlits(double direction, double turn) const;
    std::optional<Sight> InMirrors(double direction, double turn) const;

    DrumToy Toy;
    int Frames;
    int StepsPerPicture;
    double TurnsPerSecond;
    double RadiusMm, EyeMm, PictureHeightMm, CircumferenceMm, FrameWidthMm, MirrorApothemMm;
    QSize ViewSize;
    double FocalPixels;
    double StripPixelsPerMm;
    QImage Strip; // the pictures' strip as printed, blurred by the slits' width for a zoetrope
};
