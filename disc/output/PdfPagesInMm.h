#pragma once
// A PDF made in memory, page by page, each painted in millimetres from its
// top left at 1200 dots per inch, and marked to print unscaled.
#include <QByteArray>
#include <QPageLayout>
#include <functional>

class QPainter;

// `pages` pages, page i laid out as layoutOf(i) (paper and orientation, no
// margins) and painted by paint(painter, i, its size in mm). Throws Exception
// when the PDF cannot be started.
QByteArray PaintPdfInMm(const QString& title, int pages, const std::function<QPageLayout(int)>& layoutOf,
                        const std::function<void(QPainter&, int, QSizeF)>& paint);
