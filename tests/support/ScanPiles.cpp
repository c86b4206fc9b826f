/*
 * Writes several images into one PDF or one multi-page TIFF, a page for each, sized from its
 * pixels and the given dpi. GoogleTest's fatal assertions leave the function at the first failure,
 * so a file may then be left incomplete.
 */
#include "tests/support/ScanPiles.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <memory>
#include <tiffio.h>

void WritePdfPile(const QString& path, const QList<QImage>& pages, double dpi)
{
    // The painter begins with the first page, so an empty pile would never start a document.
    ASSERT_FALSE(pages.isEmpty());
    QPdfWriter writer(path);
    writer.setResolution(int(dpi));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    for (int k = 0; k < pages.size(); ++k) {
        const QSizeF mm = QSizeF(pages[k].size()) / dpi * 25.4;
        // The size applies to the page begun next, so it is set before begin() or newPage(). 1240
        // pixels at 150 dpi make about 210 mm; ExactMatch keeps that from being snapped to a
        // nearby standard size.
        writer.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        if (k == 0)
            ASSERT_TRUE(painter.begin(&writer));
        else
            ASSERT_TRUE(writer.newPage());
        painter.drawImage(QRectF(0, 0, writer.width(), writer.height()), pages[k]);
    }
    painter.end();
}

void WriteTiffPile(const QString& path, const QList<QImage>& pages, double dpi)
{
    // Held by a smart pointer so that the file is closed on an assertion's early return too.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.toLocal8Bit().constData(), "w"), TIFFClose);
    ASSERT_TRUE(tiff);
    for (const QImage& page : pages) {
        const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
        TIFF* t = tiff.get();
        // TIFFSetField takes variable arguments and cannot convert them, so each value is cast to
        // the type its tag expects.
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()));
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
        TIFFSetField(t, TIFFTAG_XRESOLUTION, float(dpi));
        TIFFSetField(t, TIFFTAG_YRESOLUTION, float(dpi));
        TIFFSetField(t, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
        for (int y = 0; y < rgb.height(); ++y)
            ASSERT_EQ(TIFFWriteScanline(t, const_cast<uchar*>(rgb.constScanLine(y)), uint32_t(y), 0), 1);
        // Ends this page's directory; the tags set on the next round belong to a new one.
        ASSERT_TRUE(TIFFWriteDirectory(t));
    }
}
