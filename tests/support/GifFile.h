#pragma once
// An animated GIF read back with giflib, frame by frame as the file says it.
#include <QByteArray>
#include <QImage>
#include <QList>

struct GifFile {
    QList<QImage> frames;  // each decoded through its colour map, Format_ARGB32
    QList<int> delaysCs;
    int globalColours = 0; // entries of the file's one colour map
    int localColourMaps = 0;
};

// Throws std::runtime_error when giflib refuses the bytes.
GifFile ReadGif(const QByteArray& bytes);

// The mean and largest difference of any channel between two images of one size.
struct ColourError {
    double mean = 0;
    int largest = 0;
};
ColourError CompareColours(const QImage& a, const QImage& b);
