#pragma once
// Scans and photographs made from a rendered page, for tests: turned by any
// angle, at a resolution, tilted (perspective), blurred, noisy, unevenly lit,
// with a hand's shadow over part of it, dark, printed scaled, not lying flat (a
// wave), through a phone's lens (barrel distortion, grain in each colour of
// its own), JPEG-compressed, on a table, cut by the picture's edge.
// A scan seen straight on (no tilt) records its dpi, as a scanner's file does.
// Deterministic for a seed.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QTransform>

struct ScanLook {
    QString name;                     // for test output
    double degrees = 0;               // the page turned on the glass or table, clockwise
    double dpi = 300;                 // pixels per inch on the page (before tilt)
    double tiltDegrees = 0;           // a photo taken at an angle: 0 is straight above
    double tiltTowardsDegrees = 0;    // the direction of the tilt in the image
    double blurPx = 0;                // box blur radius, in scan pixels
    double noise = 0;                 // standard deviation, grey levels 0..255
    bool colourNoise = false;         // each channel its own grain, as a phone's sensor has (else one for all)
    // A phone lens's barrel distortion: a point at the picture's corner drawn
    // this share of its distance nearer the middle (0.01: 1 %), less nearer it.
    double barrel = 0;
    double lightFalloff = 0;          // 0..1: the far side this much darker (uneven light)
    double shadow = 0;                // 0..1: a hand's soft shadow this much darker over part of the page
    double exposure = 1;              // 0..1: the whole photo this bright (a dark room)
    double printScale = 1;            // the page's content printed at this scale about its middle ("fit to page")
    // A page lifted from the desk, seen from above: each point moved across the
    // wave by waveMm x sin(2 pi t / wavelengthMm), t its distance along the
    // wave (travelling at waveDegrees, clockwise from the page's x axis); mm at the page's scale.
    double waveMm = 0;
    double wavelengthMm = 100;
    double waveDegrees = 0;
    // The wave only within this distance of `waveCentre` (a fraction of the
    // page), dying away over its outer fifth: a page bulging under the disc
    // while its corners and code lie flat. 0: the whole page.
    double waveRadiusMm = 0;
    QPointF waveCentre{0.5, 0.5};
    int jpegQuality = -1;             // -1: none
    QColor background = Qt::white;    // scanner lid or table
    double marginMm = 10;             // background around the page
    // The picture cut this share of its width off its right side (a photo
    // taken too close): what was there is gone, not a margin.
    double cutRight = 0;
    quint32 seed = 1;
};

struct SyntheticScan {
    QImage image;          // RGB32
    QTransform pageToScan; // page pixels of the rendered page -> scan pixels (projective; before any wave)
};

// `page` was rendered at `pageDpi`; the scan looks as `look` says.
SyntheticScan MakeScan(const QImage& page, double pageDpi, const ScanLook& look);

// Typical cases: flatbed scans at 150 to 300 dpi at several angles (upside
// down included; bench/ has 600 dpi), and phone photos tilted up to 30 degrees with uneven light,
// blur, noise and JPEG compression.
QList<ScanLook> FlatbedScans();
QList<ScanLook> PhonePhotos();
