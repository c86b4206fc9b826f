#pragma once
// One page of a PDF as a picture. Poppler does the drawing; it is a large
// library, so it lives in a module loaded only when a PDF is read, and every
// other command starts without it.
#include <QByteArray>
#include <QImage>
#include <QString>

struct RenderedPdfPage {
    QImage image;
    QString problem;   // a reason in a few words, empty when the page was drawn
    int pageCount = 0; // the document's, whenever it could be opened
    QString problemInEnglish = {}; // the same in English whatever the language, for files (a contact sheet)
};

// Page `page` (from 0) at most `maxPixels` pixels, at up to 300 dots per inch.
RenderedPdfPage RenderPdfPage(const QByteArray& pdf, int page, long long maxPixels);

// What the module exports, resolved by name at run time.
using RenderPdfPageFunction = void (*)(const QByteArray& pdf, int page, long long maxPixels, RenderedPdfPage& result);
inline constexpr char RenderPdfPageSymbol[] = "tessaline_render_pdf_page";
