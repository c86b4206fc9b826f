/*
 * Draws a PDF page through a function looked up at run time in a separately loaded library. The
 * first call loads it and keeps the outcome, function or problem, for the process, so a failed
 * load is not tried again.
 */
#include "disc/scan/PdfPage.h"
#include "disc/frames/RunTimeModule.h"
#include "language/EnglishForFiles.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

struct Module {
    RenderPdfPageFunction function = nullptr;
    QString problem;
};

Module Load()
{
    Module loaded;
    // Destroying a QLibrary does not unload its library, so the function pointer stays valid after
    // this returns.
    QLibrary module(RunTimeModulePath(QStringLiteral("tessaline_pdfpage")));
    if (!module.load())
        loaded.problem = module.errorString();
    else if (!(loaded.function = reinterpret_cast<RenderPdfPageFunction>(module.resolve(RenderPdfPageSymbol))))
        loaded.problem = module.errorString();
    return loaded;
}

// Loaded once for the process; a static's first use is thread-safe, so
// threads that read PDFs at once load it once.
const Module& LoadedModule()
{
    static const Module module = Load();
    return module;
}

} // namespace

RenderedPdfPage RenderPdfPage(const QByteArray& pdf, int page, long long maxPixels)
{
    const Module& module = LoadedModule();
    if (!module.function) {
        // A callable, not a string, since the sentence is built twice: once here and once inside
        // InEnglish.
        const auto lacking = [&] {
            return QCoreApplication::translate("PdfPage",
                                               "PDF scans cannot be read: this installation lacks its PDF module (%1).")
                .arg(module.problem);
        };
        return {QImage(), lacking(), 0, InEnglish(lacking)};
    }
    RenderedPdfPage result;
    module.function(pdf, page, maxPixels, result);
    return result;
}
