/*
 * Renders one PDF page to an image with pdftoppm and measures ink along a pixel row.
 */
#include "tests/support/PdfPages.h"

#include <QProcess>

QImage RasterisePdfPage(const QString& pdf, int dpi, int page)
{
    QProcess process;
    // With -singlefile the output name carries no page number, so the name read below is known
    // beforehand.
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                               QString::number(page), "-png", "-singlefile", pdf, pdf + "-page"});
    process.waitForFinished(60000);
    return QImage(pdf + "-page.png").convertToFormat(QImage::Format_RGB32);
}

double InkSpanMm(const QImage& page, int row, int dpi)
{
    int left = -1, right = -1;
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, row)) < 200)
            (left < 0 ? left : right) = x;
    // Both end pixels count: ink from column 100 to 1517 at 300 dpi is 1418 pixels, or 120.06 mm.
    return left < 0 || right < 0 ? 0 : (right - left + 1) * 25.4 / dpi;
}
