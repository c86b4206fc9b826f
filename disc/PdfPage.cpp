/*
 * Draws the first page of a PDF through a library looked up while the program runs, so the program
 * can start without it. The entry point asks the loader for the module's function and either lets
 * it fill the page or returns a null image with a problem text. One search serves all calls, its
 * outcome kept in the loader's static variables.
 */
#include "disc/PdfPage.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

// Installed beside the program (bin/../lib/tessaline), or where the build put it.
QStringList ModuleFolders()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QStringList folders{QFileInfo(program).absolutePath() + QStringLiteral("/../lib/tessaline")};
#ifdef TESSALINE_BUILD_MODULE_DIR
    folders << QStringLiteral(TESSALINE_BUILD_MODULE_DIR);
#endif
    return folders;
}

RenderFirstPdfPageFunction LoadModule(QString& problem)
{
    static RenderFirstPdfPageFunction function = nullptr;
    static QString loadProblem;
    static bool tried = false;
    // A failed search is remembered too, so a module installed later is found only after a
    // restart.
    if (!tried) {
        tried = true;
        for (const QString& folder : ModuleFolders()) {
            QLibrary module(folder + QStringLiteral("/tessaline_pdfpage"));
            if (!module.load()) {
                loadProblem = module.errorString();
                continue;
            }
            // QLibrary's destructor does not unload, so the function outlives `module`.
            function = reinterpret_cast<RenderFirstPdfPageFunction>(module.resolve(RenderFirstPdfPageSymbol));
            if (function)
                break;
            loadProblem = module.errorString();
        }
    }
    problem = loadProblem;
    return function;
}

} // namespace

RenderedPdfPage RenderFirstPdfPage(const QByteArray& pdf, long long maxPixels)
{
    QString problem;
    const RenderFirstPdfPageFunction render = LoadModule(problem);
    if (!render)
        return {QImage(), QStringLiteral("PDF scans cannot be read: this installation lacks its PDF module (%1).")
                              .arg(problem)};
    RenderedPdfPage page;
    render(pdf, maxPixels, page);
    return page;
}
