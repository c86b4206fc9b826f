#pragma once
// A pile of pages scanned into one file, as a scanner's feeder writes it: a PDF
// of one page for each picture (each page the picture's size at `dpi`), or a
// multi-page TIFF (through libtiff, one directory for each picture).
#include <QImage>
#include <QList>
#include <QString>

void WritePdfPile(const QString& path, const QList<QImage>& pages, double dpi);
void WriteTiffPile(const QString& path, const QList<QImage>& pages, double dpi);
