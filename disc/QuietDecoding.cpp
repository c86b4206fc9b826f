/*
 * Holds back decoder messages on the current thread while an object lives, and keeps the text of
 * the first. A Qt message handler, installed once for the process, passes on what is not held
 * back; libtiff's handlers are swapped at construction and put back at destruction. Both routes
 * share the same per-thread flag and text.
 */
#include "disc/QuietDecoding.h"

#include <QtGlobal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace {

thread_local bool quiet = false;
thread_local QString firstWarning;
QtMessageHandler forward = nullptr;

void KeepBackWhileQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Critical and fatal messages get through even while quiet.
    if (quiet && type != QtCriticalMsg && type != QtFatalMsg) {
        if (firstWarning.isEmpty())
            firstWarning = message;
        return;
    }
    if (forward)
        forward(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// libtiff, loaded by Qt's TIFF plug-in, writes its warnings to stderr itself
// unless given handlers; it is reached by name so that nothing else loads it.
using TiffHandler = void (*)(const char* module, const char* format, va_list);
using SetTiffHandler = TiffHandler (*)(TiffHandler);

void KeepTiffMessage(const char*, const char* format, va_list arguments)
{
    if (!quiet || !firstWarning.isEmpty())
        return;
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    firstWarning = QString::fromLocal8Bit(text);
}

struct TiffHandlers {
    SetTiffHandler setWarning = nullptr, setError = nullptr;
    TiffHandler warning = nullptr, error = nullptr;
};

TiffHandlers QuietTiff()
{
    TiffHandlers kept;
    // RTLD_NOLOAD gives a handle only if the library is already in the process; otherwise `kept`
    // stays empty and there is nothing to restore.
    void* tiff = dlopen("libtiff.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!tiff)
        return kept;
    kept.setWarning = reinterpret_cast<SetTiffHandler>(dlsym(tiff, "TIFFSetWarningHandler"));
    kept.setError = reinterpret_cast<SetTiffHandler>(dlsym(tiff, "TIFFSetErrorHandler"));
    dlclose(tiff); // still loaded by the plug-in
    if (kept.setWarning && kept.setError) {
        // Each setter returns the handler it replaces, which is what the destructor needs.
        kept.warning = kept.setWarning(KeepTiffMessage);
        kept.error = kept.setError(KeepTiffMessage);
    }
    return kept;
}

thread_local TiffHandlers tiffHandlers;

} // namespace

QuietDecoding::QuietDecoding()
{
    static std::once_flag installed;
    std::call_once(installed, [] { forward = qInstallMessageHandler(KeepBackWhileQuiet); });
    quiet = true;
    firstWarning.clear();
    tiffHandlers = QuietTiff();
}

QuietDecoding::~QuietDecoding()
{
    // The setters are tested, not the kept handlers: null is a valid former handler and must be
    // put back as well.
    if (tiffHandlers.setWarning && tiffHandlers.setError) {
        tiffHandlers.setWarning(tiffHandlers.warning);
        tiffHandlers.setError(tiffHandlers.error);
    }
    quiet = false;
}

QString QuietDecoding::FirstWarning() const
{
    return firstWarning;
}
