#pragma once
// Picture files made to order, byte by byte: headers that claim far more than
// they hold, JPEGs cut short or carrying more after their end, EXIF turns.
// Used by the tests, the benchmarks and the fuzzers' seeds; they need Qt only.
#include <QByteArray>
#include <QImage>
#include <QSize>

// A JPEG header of a few dozen bytes claiming `size`: a frame header, one
// scan of a few bytes and the end mark.
QByteArray JpegClaiming(QSize size, bool progressive, int components = 1);
// A minimal TIFF (8-bit grey, uncompressed) claiming `size`, in strips of
// `rowsPerStrip` rows, or in tiles of `tile` when it is given.
QByteArray TiffClaiming(QSize size, int rowsPerStrip, QSize tile = QSize());
// A PNG of one pixel whose header claims `size`.
QByteArray PngClaiming(QSize size);
// A GIF with a canvas of `canvas` and one frame claiming `frame`.
QByteArray GifWithFrame(QSize canvas, QSize frame);

// A PDF of one page, 200 inches a side, drawing a JPEG claiming `size`.
QByteArray PdfWithImageClaiming(QSize size);

// A real JPEG of `picture` at quality 90.
QByteArray JpegOf(const QImage& picture);
// The same JPEG with an EXIF segment saying how it is to be turned (1-8).
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation);
// A phone's "motion photo": the JPEG, then a movie after its end.
QByteArray MotionPhoto(const QByteArray& jpeg);
