#pragma once
// PDF pages as pictures (pdftoppm), and lengths measured on them.
#include <QImage>
#include <QString>

QImage RasterisePdfPage(const QString& pdf, int dpi, int page = 1);

// From the first to the last ink on one row, in millimetres: a disc's
// diameter on the row through its centre.
double InkSpanMm(const QImage& page, int row, int dpi);
