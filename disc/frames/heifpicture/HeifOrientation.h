#pragma once
// Which way up a HEIF photo stands. HEIF turns a picture with its own boxes
// (irot, imir), which libheif applies; a photo without them may still say its
// turn in its EXIF block, as a JPEG does, and is turned as that says.
#include <QByteArray>
#include <QImage>

// Whether the file's meta box holds a turn or a mirror of its own.
bool HasHeifTurn(const QByteArray& file);

// The orientation (1 to 8) in a HEIF Exif block (a 4-byte offset to the TIFF
// header, then the TIFF header and its first directory); 1 when there is none.
int ExifOrientation(const QByteArray& exifBlock);

// Whether that orientation turns the picture a quarter (its size transposed).
bool TurnsAQuarter(int orientation);

// The picture stood up as the orientation asks.
QImage Oriented(QImage picture, int orientation);
