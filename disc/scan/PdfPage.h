#pragma once
// The first page of a PDF as a picture. Poppler does the drawing; it is a large
// library, so it lives in a module loaded only when a PDF is read, and every
// other command starts without it.
#include <QByteArray>
#include <QImage>
#include <QString>

struct RenderedPdfPage {
    QImage image;
    QString problem; // a reason in a few words, empty when the page was drawn
};

// At most `maxPixels` pixels, at up to 300 dots per inch.
RenderedPdfPage RenderFirstPdfPage(const QByteArray& pdf, long long maxPixels);

// What the module exports, resolved by name at run time.
using RenderFirstPdfPageFunction = void (*)(const QByteArray& pdf, long long maxPixels, RenderedPdfPage& page);
inline constexpr char RenderFirstPdfPageSymbol[] = "tessaline_render_first_pdf_page";
