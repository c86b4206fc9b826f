// The module behind RenderPdfPage: one page of a PDF drawn by poppler.
#include "disc/scan/PdfPage.h"

#include <QCoreApplication>
#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr double MaxDpi = 300; // finer than any drawing needs to come back

// Poppler reports a damaged file on stderr by default; the caller says it in one line instead.
void Quiet(const QString&, const QVariant&) {}

// The reason in the person's language and, for files, in English as written here;
// `page` (from 0) fills its %1.
void Refuse(RenderedPdfPage& result, const char* source, int page = -1)
{
    const auto filled = [page](const QString& text) { return page < 0 ? text : text.arg(page + 1); };
    result.problem = filled(QCoreApplication::translate("PdfPageModule", source));
    result.problemInEnglish = filled(QString::fromUtf8(source));
}

void Render(const QByteArray& pdf, int number, long long maxPixels, RenderedPdfPage& result)
{
    Poppler::setDebugErrorFunction(Quiet, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "the PDF file is damaged or not a PDF."));
        return;
    }
    if (document->isLocked()) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "the PDF file is protected by a password."));
        return;
    }
    result.pageCount = document->numPages();
    if (result.pageCount < 1) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "the PDF file has no pages."));
        return;
    }
    if (number < 0 || number >= result.pageCount) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "the PDF file has no page %1."), number);
        return;
    }
    const std::unique_ptr<Poppler::Page> page = document->page(number);
    const QSizeF inches = page ? page->pageSizeF() / 72.0 : QSizeF();
    if (!page || !(inches.width() > 0) || !(inches.height() > 0)) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "its page %1 cannot be read."), number);
        return;
    }
    const double dpi = std::min(MaxDpi, std::sqrt(double(maxPixels) / (inches.width() * inches.height())));
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setPaperColor(Qt::white);
    result.image = page->renderToImage(dpi, dpi);
    if (result.image.isNull()) {
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "its page %1 cannot be drawn."), number);
        return;
    }
    // The page's own size is the paper's, so the drawing's resolution is the page's (a scanner's PDF).
    result.image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    result.image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
}

} // namespace

extern "C" Q_DECL_EXPORT void tessaline_render_pdf_page(const QByteArray& pdf, int page, long long maxPixels,
                                                        RenderedPdfPage& result)
{
    try {
        Render(pdf, page, maxPixels, result);
    } catch (const std::bad_alloc&) {
        result.image = QImage();
        Refuse(result, QT_TRANSLATE_NOOP("PdfPageModule", "there is not enough memory to draw its page %1."), page);
    }
}
